#pragma once

#include "scroll/ScrollViewRange.h"
#include "scroll/SizeInt.h"

#include <QtGlobal>

class ScrollView;

/// @brief What moves the scroll view's content between pointer events, one frame step at a
/// time: the glide after a flick (slowing down by the view's inertiaScrollDeceleration), the
/// spring-back into range from beyond an end, and the animated offset change. It holds the
/// velocities the finger gives and writes the offset through the view, which owns it.
class ScrollViewMotion
{
public:
    using Axis = ScrollViewRange::Axis;

    explicit ScrollViewMotion(ScrollView &view);

    /// Number of frames a spring-back and an animated offset change take.
    void setSteps(int springSteps, int changeSteps);
    int springBackSteps() const { return m_springSteps; }
    int offsetChangeSteps() const { return m_changeSteps; }

    qreal velocityX() const { return m_vx; }
    qreal velocityY() const { return m_vy; }
    void setVelocity(qreal vx, qreal vy);

    bool isGliding(Axis axis) const { return motion(axis).gliding; }
    bool isSpringingBack(Axis axis) const { return motion(axis).springing; }
    bool isChangingOffset() const { return m_change.active; }
    bool anyAxisMoving() const;

    /// A finger came down: spring-back stops, a glide keeps a share of its velocity.
    void press();
    /// The finger lifted: an axis fast enough glides, the others spring back into range.
    void startGlideOrSpringBack();
    /// Ends gliding and spring-back on one axis, without handing input back to the children.
    void stop(Axis axis);
    /// Ends gliding and spring-back on both axes (and gives the children their input back when
    /// that stopped the content and no finger is down).
    void endGlideAndSpringBack();
    /// Goes to `target` over the next change steps.
    void startOffsetChange(const SizeInt &target);
    void endOffsetChange() { m_change.active = false; }

    // One frame, in this order.
    void stepOffsetChange();
    void stepGlide();
    void stepSpringBack();

    /// True when the motion's state holds together.
    bool estCoherent() const;

private:
    struct AxisMotion
    {
        bool gliding = false;
        bool springing = false;
        qreal springVelocity = 0;
        int springStep = 0;
    };
    struct OffsetChange
    {
        bool active = false;
        int step = 0;
        qreal vx = 0;
        qreal vy = 0;
        SizeInt target;
    };

    void glideAxis(Axis axis);
    void springBackAxis(Axis axis);
    void startSpringBack(Axis axis);
    bool bounceOn(Axis axis) const;

    AxisMotion &motion(Axis axis) { return axis == Axis::X ? m_x : m_y; }
    const AxisMotion &motion(Axis axis) const { return axis == Axis::X ? m_x : m_y; }
    qreal &velocity(Axis axis) { return axis == Axis::X ? m_vx : m_vy; }

    ScrollView &m_view;
    qreal m_vx = 0;
    qreal m_vy = 0;
    AxisMotion m_x;
    AxisMotion m_y;
    OffsetChange m_change;
    int m_springSteps = 0;
    int m_changeSteps = 0;
};
