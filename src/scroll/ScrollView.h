#pragma once

#include "platform/Container.h"
#include "scroll/ScrollViewBar.h"
#include "scroll/ScrollViewEvent.h"
#include "scroll/ScrollViewMotion.h"
#include "scroll/ScrollViewRange.h"
#include "scroll/SizeInt.h"

#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <vector>

/// @brief The kinetic scroll view under every long page: a window (the viewport) onto a
/// content that may be larger. The content follows the finger, glides after a flick and slows
/// down frame by frame, stretches with resistance beyond its ends and springs back; a thin
/// vertical bar shows the position while it moves and fades out one second after it stops.
/// It also offers animated or immediate offset changes, horizontal paging with `pageChanged`
/// and a switch that suspends scrolling. The page that owns it takes it off the screen and
/// then calls release() when it leaves.
///
/// How it is drawn: the view clips its children to the viewport (its own drawing layer holds
/// one invisible rectangle of the viewport's size, which is both the clip shape and what takes
/// presses on empty parts of the window). Inside it, the content layer `content()` sits at the
/// offset (O.width, O.height), which is the same as moving the window to (-O.width, -O.height)
/// over a still content: a scroll step only changes that position. The content layer's own
/// drawing holds the scroll bar (under the page's content, moving with it); the page's items
/// are its children. addChild()/removeChild()/deleteChildren() on the view act on that layer,
/// so a page puts its content container in with `scrollView->addChild(conteneur)`.
///
/// Caching: every item of the content (what addChild() puts in, and all that lies inside it;
/// items laid out later are caught at the next press) gets QGraphicsItem::DeviceCoordinateCache,
/// so a scroll step repaints them from cached pixmaps: a pure translation keeps them valid. On
/// a 1080 x 1920 screen this takes a glide frame over a long text page from about 2.3 ms to
/// about 1.7 ms when it was measured (bench/bench_scroll.cpp). The content layer itself, whose drawing is the
/// scroll bar redrawn every frame, is not cached.
///
/// Time and frames: velocities are in pixels per frame of the display's frame rate F
/// (UiServices::frames().frameRate(), read when the view is first put on screen), pointer
/// times come from CoreServices::clock().nowMs(). Two moves reported in the same millisecond
/// (or a clock that went back) count as 1 ms apart, the smallest gap the clock can tell: the
/// velocity stays finite, and a glide from it is held to the 200-pixel cap anyway.
///
/// The mouse wheel over the window scrolls the content vertically by the wheel's delta (as the
/// stage reports it), held within the range, without bounce.
///
/// Its parts: ScrollViewMotion steps the glide, the spring-back and the animated offset
/// change; ScrollViewBar draws the scroll bar and fades it; ScrollViewRange is the offset's
/// range on each axis. The view itself takes the pointer and the wheel, and owns the sizes,
/// the offset and the pages.
class ScrollView final : public Container
{
    Q_OBJECT
public:
    // Settings shared by all views.
    /// Spring-back and animated offset change, in milliseconds.
    inline static int ScrollViewAnimationDurationMilliSec = 250;
    /// Fade-out of the scroll bar, in milliseconds.
    inline static int ScrollViewShowScrollBarDurMilliSec = 500;
    /// Distance in pixels from the press point beyond which the content's children stop
    /// receiving pointer input. A gesture that never goes further is a tap, however fast its
    /// last wobble: it reaches the child and starts no glide (nor a page change).
    inline static int ScrollViewIgnoreMoveAsTouchDist = 20;
    static constexpr qreal DefaultInertiaScrollDeceleration = 0.96;

    /// Delay after the last offset write before the scroll bar starts fading, in milliseconds.
    static constexpr int ScrollBarShowMilliSec = 1000;
    /// A glide never goes faster than this, in pixels per frame.
    static constexpr qreal MaxGlideVelocity = 200;
    static constexpr qreal MinGlideVelocity = 2;
    static constexpr qreal ScrollBarAlpha = 0.5;
    static constexpr quint32 ScrollBarColour = 0xBBBBBB;
    static constexpr qreal ScrollBarWidth = 5;
    static constexpr qreal ScrollBarMinLength = 10;

    ScrollView();
    ~ScrollView() override;

    // Settings of one view.
    /// Factor applied to the glide velocity every frame.
    qreal inertiaScrollDeceleration = DefaultInertiaScrollDeceleration;
    bool bounceVertical = true;
    bool bounceHorizontal = true;
    bool showVerticalScrollBar = true;

    SizeInt viewportSize() const { return m_viewport; }
    /// Stores V and sizes the window to it.
    void setViewportSize(const SizeInt &size);
    /// C, or a copy of V while C was never set.
    SizeInt contentSize() const;
    /// Stores C only: the offset is not brought into the new range.
    void setContentSize(const SizeInt &size);
    void setContentSizeWithAdjustment(const SizeInt &size, bool animated = true);

    SizeInt contentOffset() const { return m_offset; }
    /// Stores O, moves the window and wakes the scroll bar.
    void setContentOffset(const SizeInt &offset);
    /// O.height: 0 at the top, negative when scrolled down.
    int getPosY() const { return m_offset.height; }
    /// Ends gliding and spring-back, then goes to the offset brought into range, over the next
    /// Sp frames when animated, at once otherwise.
    void setContentOffsetWithAdjustment(const SizeInt &offset, bool animated = true);
    /// Bring the offset into range on one axis, in place; true when it changed.
    bool adjustContentOffsetX(SizeInt &offset) const;
    bool adjustContentOffsetY(SizeInt &offset) const;

    bool scrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled);
    bool pagingEnabled() const { return m_pagingEnabled; }
    void setPagingEnabled(bool enabled) { m_pagingEnabled = enabled; }
    int currentPage() const { return m_currentPage; }
    /// Clamps the page, ends every motion and shows the page at once.
    void setCurrentPage(int page);
    void setCurrentPageWithAnimation(int page);
    /// C.width / V.width rounded up (1 while the viewport has no width).
    int numberOfPages() const;

    /// Ends the watch for being put on and off the screen and drops the scroll-bar timer. The
    /// owner takes the view off the screen first; afterwards the view is only dropped.
    void release();

    // The content layer and the page's items in it.
    Container *content() const { return m_content; }
    void addChild(QGraphicsItem *child);
    void removeChild(QGraphicsItem *child);
    void deleteChildren();

    // State, for the owner's checks and for tests.
    qreal velocityX() const { return m_motion.velocityX(); }
    qreal velocityY() const { return m_motion.velocityY(); }
    bool isPressed() const { return m_pressed; }
    bool isGlidingX() const { return m_motion.isGliding(Axis::X); }
    bool isGlidingY() const { return m_motion.isGliding(Axis::Y); }
    bool isSpringingBackX() const { return m_motion.isSpringingBack(Axis::X); }
    bool isSpringingBackY() const { return m_motion.isSpringingBack(Axis::Y); }
    bool isChangingOffset() const { return m_motion.isChangingOffset(); }
    bool isListening() const { return !m_connections.empty(); }
    bool isReleased() const { return m_released; }
    /// Whether the content's children receive pointer input.
    bool childrenReceivePointer() const;
    int springBackSteps() const { return m_motion.springBackSteps(); }
    int programmaticSteps() const { return m_motion.offsetChangeSteps(); }
    int fadeSteps() const { return m_bar.fadeSteps(); }
    bool scrollBarSleeping() const { return m_bar.sleeping(); }
    bool scrollBarFading() const { return m_bar.fading(); }
    /// The bar as last drawn (content-layer coordinates); empty when nothing is drawn.
    QRectF scrollBarRect() const { return m_bar.rect(); }
    qreal scrollBarAlpha() const { return m_bar.alpha(); }
    /// Effective content size E: the larger of V and C on each axis.
    SizeInt effectiveContentSize() const;
    /// True when the internal state holds together (tests ask after every step).
    bool estCoherent() const;

signals:
    /// A release in paging mode moved to another page (type ScrollViewEvent::PAGE_CHANGED).
    void pageChanged(const ScrollViewEvent &event);
    /// C was set (the page laid out its content, or more of it).
    void contentSizeChanged();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    // The motion steps the content through the view's offset, range and children's input.
    friend class ScrollViewMotion;
    using Axis = ScrollViewRange::Axis;

    void putOnScreen();
    void startListening();
    void stopListening();

    void onPress(const PointerEvent &event);
    void onMove(const QPointF &scenePos);
    void onRelease(const QPointF &scenePos);
    void onWheel(const QPointF &scenePos, qreal deltaY);
    void onFrame();

    void setChildrenReceivePointer(bool receive);
    static void cacheContent(QGraphicsItem *item);
    int clampPage(int page) const;
    /// The offset's range for the current sizes.
    ScrollViewRange range() const { return ScrollViewRange(m_viewport, effectiveContentSize()); }

    QPointer<Container> m_content;

    SizeInt m_viewport;
    SizeInt m_contentSize;
    bool m_contentSizeSet = false;
    SizeInt m_offset;

    bool m_scrollEnabled = true;
    bool m_pagingEnabled = false;
    int m_currentPage = 0;

    bool m_pressed = false;
    QPointF m_pressPoint;
    /// The finger went further than ScrollViewIgnoreMoveAsTouchDist from the press point.
    bool m_auDelaDuToucher = false;
    QPointF m_lastPoint;
    qint64 m_lastTime = 0;

    ScrollViewMotion m_motion{*this};
    int m_frameRate = 60;
    ScrollViewBar m_bar;

    bool m_watching = true;
    bool m_wasOnScreen = false;
    bool m_released = false;
    std::vector<QMetaObject::Connection> m_connections;
};
