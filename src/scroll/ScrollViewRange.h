#pragma once

#include "scroll/SizeInt.h"

/// @brief The range the scroll view's content offset may take on each axis: from 0 (the start
/// of the content at the start of the viewport) down to -(E - V), with V the viewport's size and
/// E the effective content size (the larger of V and C). The view makes one from its current
/// sizes whenever it asks.
class ScrollViewRange
{
public:
    enum class Axis
    {
        X,
        Y
    };

    ScrollViewRange(const SizeInt &viewport, const SizeInt &effective);

    static int offsetOn(const SizeInt &offset, Axis axis);
    static void setOffsetOn(SizeInt &offset, Axis axis, int value);
    int viewportOn(Axis axis) const;
    int effectiveOn(Axis axis) const;
    bool outOfRange(int offset, Axis axis) const;
    int intoRange(int offset, Axis axis) const;

private:
    SizeInt m_viewport;
    SizeInt m_effective;
};
