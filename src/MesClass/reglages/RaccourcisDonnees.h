#pragma once

class MainPages;
class QWidget;

/// @brief The desktop's keyboard shortcuts for the user's data: Ctrl+Maj+E exports them,
/// Ctrl+Maj+I imports a backup, from whatever page is on top, as the information page's
/// buttons do.
namespace RaccourcisDonnees {
void installer(QWidget *fenetre, MainPages *app);
} // namespace RaccourcisDonnees
