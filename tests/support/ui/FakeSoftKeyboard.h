#pragma once

#include "platform/SoftKeyboard.h"

/// An on-screen keyboard the test raises and lowers: the area it covers, in stage pixels.
class FakeSoftKeyboard final : public SoftKeyboard
{
    Q_OBJECT
public:
    QRectF area() const override { return m_area; }

    void show(const QRectF &area)
    {
        m_area = area;
        emit areaChanged();
    }
    void hide() { show(QRectF()); }

private:
    QRectF m_area;
};
