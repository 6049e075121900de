#pragma once

#include <QString>
#include <QUrl>

/// @brief Opens an address outside the app (web page, mailto:). When no program takes it,
/// the shell is told ("adresseNonOuverte") and shows the address for the user to copy.
namespace OuvrirAdresse {
void ouvrir(const QUrl &url);
/// What the user is shown of an address: a mail address without "mailto:", else the link.
QString texteVisible(const QUrl &url);
} // namespace OuvrirAdresse
