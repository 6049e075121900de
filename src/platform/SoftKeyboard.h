#pragma once

#include <QObject>
#include <QRectF>

/// @brief The system's on-screen keyboard as the app sees it: the part of the app's logical
/// screen it covers while it is up (empty while it is down), and a signal when that changes.
class SoftKeyboard : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QRectF area() const = 0;

signals:
    void areaChanged();
};
