#include "scroll/ScrollViewMotion.h"

#include <cmath>

#include "scroll/ScrollView.h"

namespace {
// Share of the glide velocity kept on each frame spent beyond an end.
constexpr qreal kGlideOutOfRangeFactor = 0.2;
// Share of the glide velocity a press keeps.
constexpr qreal kPressKeepsVelocity = 0.1;
// A glide ends once it is no faster than this.
constexpr qreal kGlideStopVelocity = 1;
} // namespace

ScrollViewMotion::ScrollViewMotion(ScrollView &view) : m_view(view) {}

void ScrollViewMotion::setSteps(int springSteps, int changeSteps)
{
    m_springSteps = springSteps;
    m_changeSteps = changeSteps;
}

void ScrollViewMotion::setVelocity(qreal vx, qreal vy)
{
    m_vx = vx;
    m_vy = vy;
}

void ScrollViewMotion::press()
{
    m_x.springing = false;
    m_y.springing = false;
    m_vx = m_x.gliding ? m_vx * kPressKeepsVelocity : 0;
    m_vy = m_y.gliding ? m_vy * kPressKeepsVelocity : 0;
}

void ScrollViewMotion::startGlideOrSpringBack()
{
    for (Axis axis : {Axis::X, Axis::Y}) {
        AxisMotion &m = motion(axis);
        if (!m.gliding && std::abs(velocity(axis)) >= ScrollView::MinGlideVelocity) {
            m.gliding = true;
            m_view.setChildrenReceivePointer(false);
        }
    }
    for (Axis axis : {Axis::X, Axis::Y})
        if (!motion(axis).gliding)
            startSpringBack(axis);
}

void ScrollViewMotion::stop(Axis axis)
{
    motion(axis).gliding = false;
    motion(axis).springing = false;
}

void ScrollViewMotion::startOffsetChange(const SizeInt &target)
{
    m_change.active = true;
    m_change.step = 0;
    m_change.target = target;
}

void ScrollViewMotion::stepOffsetChange()
{
    if (!m_change.active)
        return;
    const SizeInt offset = m_view.contentOffset();
    if (m_change.step == 0) {
        const qreal steps = qMax(1, m_changeSteps);
        m_change.vx = (m_change.target.width - qreal(offset.width)) / steps;
        m_change.vy = (m_change.target.height - qreal(offset.height)) / steps;
    }
    if (m_change.step >= m_changeSteps - 1) {
        m_change.active = false;
        m_view.setContentOffset(m_change.target);
        return;
    }
    m_view.setContentOffset(
        SizeInt(qreal(offset.width) + m_change.vx, qreal(offset.height) + m_change.vy));
    ++m_change.step;
}

void ScrollViewMotion::stepGlide()
{
    const bool wasGliding = m_x.gliding || m_y.gliding;
    glideAxis(Axis::X);
    glideAxis(Axis::Y);
    if (wasGliding && !anyAxisMoving())
        m_view.setChildrenReceivePointer(true);
}

void ScrollViewMotion::glideAxis(Axis axis)
{
    AxisMotion &m = motion(axis);
    if (!m.gliding)
        return;
    qreal &v = velocity(axis);
    if (std::abs(v) > ScrollView::MaxGlideVelocity)
        v = std::copysign(ScrollView::MaxGlideVelocity, v);
    if (m_view.range().outOfRange(ScrollViewRange::offsetOn(m_view.contentOffset(), axis), axis))
        v *= kGlideOutOfRangeFactor;
    if (std::abs(v) > kGlideStopVelocity) {
        SizeInt offset = m_view.contentOffset();
        int moved = SizeInt::toWhole(qreal(ScrollViewRange::offsetOn(offset, axis)) + v);
        if (!bounceOn(axis)) {
            const int held = m_view.range().intoRange(moved, axis);
            if (held != moved) {
                moved = held;
                v = 0;
            }
        }
        ScrollViewRange::setOffsetOn(offset, axis, moved);
        m_view.setContentOffset(offset);
        v *= m_view.inertiaScrollDeceleration;
    }
    if (std::abs(v) <= kGlideStopVelocity)
        v = 0;
    if (v == 0) {
        m.gliding = false;
        if (bounceOn(axis) && m_view.range().outOfRange(
                                  ScrollViewRange::offsetOn(m_view.contentOffset(), axis), axis))
            startSpringBack(axis);
    }
}

void ScrollViewMotion::stepSpringBack()
{
    const bool wasSpringing = m_x.springing || m_y.springing;
    springBackAxis(Axis::X);
    springBackAxis(Axis::Y);
    if (wasSpringing && !anyAxisMoving())
        m_view.setChildrenReceivePointer(true);
}

void ScrollViewMotion::springBackAxis(Axis axis)
{
    AxisMotion &m = motion(axis);
    if (!m.springing || m.gliding)
        return;
    const ScrollViewRange range = m_view.range();
    const int o = ScrollViewRange::offsetOn(m_view.contentOffset(), axis);
    const int v = range.viewportOn(axis);
    const int e = range.effectiveOn(axis);
    if (m.springStep == 0) {
        qreal d = 0;
        if (o > 0)
            d = -qreal(o);
        else if (-qint64(o) + v > e)
            d = -qreal(o) + v - e;
        if (d == 0) {
            m.springing = false;
            return;
        }
        m.springVelocity = d / qMax(1, m_springSteps);
    }
    SizeInt offset = m_view.contentOffset();
    if (m.springStep >= m_springSteps - 1) {
        ScrollViewRange::setOffsetOn(offset, axis, m.springVelocity < 0 ? 0 : -(e - v));
        m_view.setContentOffset(offset);
        m.springing = false;
        return;
    }
    ScrollViewRange::setOffsetOn(offset, axis, SizeInt::toWhole(qreal(o) + m.springVelocity));
    m_view.setContentOffset(offset);
    ++m.springStep;
}

void ScrollViewMotion::startSpringBack(Axis axis)
{
    AxisMotion &m = motion(axis);
    m.springing = true;
    m.springStep = 0;
}

void ScrollViewMotion::endGlideAndSpringBack()
{
    const bool wasMoving = anyAxisMoving();
    m_x.gliding = m_y.gliding = false;
    m_x.springing = m_y.springing = false;
    // The frame step that would have handed the children their input back will not come.
    if (wasMoving && !m_view.isPressed())
        m_view.setChildrenReceivePointer(true);
}

bool ScrollViewMotion::anyAxisMoving() const
{
    return m_x.gliding || m_y.gliding || m_x.springing || m_y.springing;
}

bool ScrollViewMotion::bounceOn(Axis axis) const
{
    return axis == Axis::X ? m_view.bounceHorizontal : m_view.bounceVertical;
}

bool ScrollViewMotion::estCoherent() const
{
    // An axis either glides or springs back, never both.
    if ((m_x.gliding && m_x.springing) || (m_y.gliding && m_y.springing))
        return false;
    if (!std::isfinite(m_vx) || !std::isfinite(m_vy) || !std::isfinite(m_x.springVelocity) ||
        !std::isfinite(m_y.springVelocity) || !std::isfinite(m_change.vx) ||
        !std::isfinite(m_change.vy))
        return false;
    if (m_x.springing && (m_x.springStep < 0 || m_x.springStep >= qMax(1, m_springSteps)))
        return false;
    if (m_y.springing && (m_y.springStep < 0 || m_y.springStep >= qMax(1, m_springSteps)))
        return false;
    if (m_change.active && (m_change.step < 0 || m_change.step >= qMax(1, m_changeSteps)))
        return false;
    return true;
}
