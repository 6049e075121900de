#include "platform/QtSafeArea.h"

#include <QWindow>

QtSafeArea::QtSafeArea(QObject *parent) : SafeArea(parent) {}

void QtSafeArea::setWindow(QWindow *window)
{
    if (m_window == window)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    if (window)
        connect(window, &QWindow::safeAreaMarginsChanged, this, &SafeArea::marginsChanged);
#endif
    m_window = window;
    emit marginsChanged();
}

QMargins QtSafeArea::margins() const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    if (m_window)
        return m_window->safeAreaMargins();
#endif
    return {};
}
