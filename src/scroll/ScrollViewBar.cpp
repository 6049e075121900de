#include "scroll/ScrollViewBar.h"

#include <cmath>

#include "platform/Container.h"
#include "platform/Timer.h"
#include "scroll/ScrollView.h"

ScrollViewBar::ScrollViewBar() : m_timer(std::make_unique<Timer>())
{
    // The timer is its own context: the connection goes with it when release() drops it.
    QObject::connect(m_timer.get(), &Timer::timeout, m_timer.get(), [this] { onTimeout(); });
}

ScrollViewBar::~ScrollViewBar() = default;

void ScrollViewBar::wake()
{
    if (m_timer)
        m_timer->start(ScrollView::ScrollBarShowMilliSec, false);
    m_fading = false;
    m_sleeping = false;
}

void ScrollViewBar::onTimeout()
{
    m_fadeStep = 0;
    m_fading = true;
}

void ScrollViewBar::clear(Container *content)
{
    if (m_rect.isNull() || !content)
        return;
    content->graphics().clear();
    m_rect = QRectF();
    m_alpha = 0;
}

void ScrollViewBar::step(Container *content, bool shown, const SizeInt &viewport, int contentHeight,
                         int offsetY)
{
    if (!shown || m_sleeping) {
        clear(content);
        return;
    }
    qreal alpha = ScrollView::ScrollBarAlpha;
    if (m_fading) {
        alpha = ScrollView::ScrollBarAlpha -
                qreal(m_fadeStep) / qMax(1, m_fadeSteps) * ScrollView::ScrollBarAlpha;
        ++m_fadeStep;
        if (m_fadeStep > m_fadeSteps) {
            m_fading = false;
            m_sleeping = true;
            clear(content);
            return;
        }
    }
    const qreal vh = viewport.height;
    const qreal h = qMax(contentHeight, viewport.height);
    const qreal length = qMax(ScrollView::ScrollBarMinLength, h > 0 ? vh / h * vh : 0);
    qreal top = 0;
    if (h != vh) {
        const qreal oy = -qreal(offsetY);
        const qreal p = oy / (h - vh);
        top = std::trunc(oy + (vh - length) * p);
    }
    if (!content)
        return;
    m_rect = QRectF(viewport.width - ScrollView::ScrollBarWidth, top, ScrollView::ScrollBarWidth,
                    length);
    m_alpha = alpha;
    DrawingLayer &layer = content->graphics();
    layer.clear();
    // Corners of size 5: the corner ellipse is 5 wide, a radius of 2.5.
    layer.fillRoundRect(m_rect, ScrollView::ScrollBarWidth / 2, ScrollView::ScrollBarColour, alpha);
}

void ScrollViewBar::release()
{
    if (m_timer)
        m_timer->stop();
    m_timer.reset();
}

bool ScrollViewBar::estCoherent() const
{
    // Sleeping means nothing drawn and no fade under way.
    if (m_sleeping && (m_fading || !m_rect.isNull()))
        return false;
    if (m_fading && (m_fadeStep < 0 || m_fadeStep > m_fadeSteps))
        return false;
    if (!m_rect.isNull() && (m_rect.height() < ScrollView::ScrollBarMinLength || m_alpha < 0 ||
                             m_alpha > ScrollView::ScrollBarAlpha))
        return false;
    return true;
}
