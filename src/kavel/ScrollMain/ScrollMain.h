#pragma once

#include "kavel/GestionPage/MainPages.h"

/// @brief Watches every press, move and release of the app for the drag/click gate: a gesture
/// becomes a drag only after MIN_DRAG_TIME and once the finger went further than a touch from
/// its press (the scroll view's touch distance), and a drag closes the gate so that the click
/// it ends is ignored by the controls that honour it. A finger that only wobbled made a tap.
class ScrollMain : public MainPages
{
    Q_OBJECT
public:
    ScrollMain(Stage *stage, const ScreenMetrics &metrics);

    static constexpr int MIN_DRAG_TIME = 250;

    qint64 _lastMouseEvent = 0;
    qreal _prevY = 0;
    bool debutTranslation = false;

private:
    QPointF m_pointAppui;
    bool m_glisse = false;

    void onPress(const QPointF &pos);
    void onMove(const QPointF &pos);
    void onRelease(const QPointF &pos);
};
