#pragma once

#include "platform/SafeArea.h"

#include <QPointer>

class QWindow;

/// @brief The margins the window reports (QWindow::safeAreaMargins, from Qt 6.9). Older Qt
/// versions do not report them to applications: the margins are then none.
class QtSafeArea final : public SafeArea
{
    Q_OBJECT
public:
    explicit QtSafeArea(QObject *parent = nullptr);

    QMargins margins() const override;
    /// The window whose margins count; follows the changes it reports.
    void setWindow(QWindow *window);

private:
    QPointer<QWindow> m_window;
};
