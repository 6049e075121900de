#pragma once

#include "scroll/SizeInt.h"

#include <QRectF>

#include <memory>

class Container;
class Timer;

/// @brief The scroll view's thin vertical bar: drawn on the content layer while the content
/// moves, it starts fading one second after the last offset write and is cleared when the fade
/// ends. Its sizes, colour and durations are the ScrollView settings; the view wakes it on every
/// offset write and steps it once a frame.
class ScrollViewBar
{
public:
    ScrollViewBar();
    ~ScrollViewBar();

    /// Number of frames the fade takes.
    void setFadeSteps(int steps) { m_fadeSteps = steps; }
    int fadeSteps() const { return m_fadeSteps; }

    /// Shows the bar at full alpha and restarts the delay before the fade.
    void wake();
    /// One frame: draws the bar for the viewport, the content height and the vertical offset
    /// on `content`'s layer (or clears it when not `shown`), one step further into a fade.
    void step(Container *content, bool shown, const SizeInt &viewport, int contentHeight,
              int offsetY);
    /// Drops the timer: nothing wakes or fades the bar any more.
    void release();

    bool sleeping() const { return m_sleeping; }
    bool fading() const { return m_fading; }
    /// The bar as last drawn (content-layer coordinates); empty when nothing is drawn.
    QRectF rect() const { return m_rect; }
    qreal alpha() const { return m_alpha; }
    bool hasTimer() const { return bool(m_timer); }
    /// True when the bar's state holds together.
    bool estCoherent() const;

private:
    void onTimeout();
    void clear(Container *content);

    std::unique_ptr<Timer> m_timer;
    bool m_sleeping = true;
    bool m_fading = false;
    int m_fadeStep = 0;
    int m_fadeSteps = 0;
    QRectF m_rect;
    qreal m_alpha = 0;
};
