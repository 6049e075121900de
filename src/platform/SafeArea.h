#pragma once

#include <QMargins>
#include <QObject>

/// @brief The edges of the screen the app must keep its title bar and buttons off: a notch,
/// rounded corners, the system's own bars drawn over the window. In pixels of the window.
class SafeArea : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QMargins margins() const = 0;

signals:
    void marginsChanged();
};
