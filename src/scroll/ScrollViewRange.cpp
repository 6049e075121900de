#include "scroll/ScrollViewRange.h"

ScrollViewRange::ScrollViewRange(const SizeInt &viewport, const SizeInt &effective)
    : m_viewport(viewport), m_effective(effective)
{}

int ScrollViewRange::offsetOn(const SizeInt &offset, Axis axis)
{
    return axis == Axis::X ? offset.width : offset.height;
}

void ScrollViewRange::setOffsetOn(SizeInt &offset, Axis axis, int value)
{
    (axis == Axis::X ? offset.width : offset.height) = value;
}

int ScrollViewRange::viewportOn(Axis axis) const
{
    return axis == Axis::X ? m_viewport.width : m_viewport.height;
}

int ScrollViewRange::effectiveOn(Axis axis) const
{
    return offsetOn(m_effective, axis);
}

bool ScrollViewRange::outOfRange(int offset, Axis axis) const
{
    // 64-bit sums: sizes and offsets come from callers and may be extreme.
    return offset > 0 || -qint64(offset) + viewportOn(axis) > effectiveOn(axis);
}

int ScrollViewRange::intoRange(int offset, Axis axis) const
{
    if (offset > 0)
        return 0;
    if (-qint64(offset) + viewportOn(axis) > effectiveOn(axis))
        return -(effectiveOn(axis) - viewportOn(axis));
    return offset;
}
