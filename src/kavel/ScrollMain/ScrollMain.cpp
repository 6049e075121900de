#include "kavel/ScrollMain/ScrollMain.h"

#include "kavel/singleton/MonSingleton.h"
#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/Stage.h"
#include "scroll/ScrollView.h"

#include <QLineF>

ScrollMain::ScrollMain(Stage *stage, const ScreenMetrics &metrics) : MainPages(stage, metrics)
{
    connect(stage, &Stage::stagePressed, this, &ScrollMain::onPress);
    connect(stage, &Stage::stageMoved, this, &ScrollMain::onMove);
    connect(stage, &Stage::stageReleased, this, &ScrollMain::onRelease);
}

void ScrollMain::onPress(const QPointF &pos)
{
    _lastMouseEvent = CoreServices::clock().nowMs();
    debutTranslation = true;
    _prevY = pos.y();
    m_pointAppui = pos;
    m_glisse = false;
}

void ScrollMain::onMove(const QPointF &pos)
{
    if (!debutTranslation)
        return;
    if (QLineF(pos, m_pointAppui).length() > ScrollView::ScrollViewIgnoreMoveAsTouchDist)
        m_glisse = true;
    if (!m_glisse || CoreServices::clock().nowMs() <= _lastMouseEvent + MIN_DRAG_TIME)
        return;
    singleton->setTranslation(pos.y() - _prevY, true);
}

void ScrollMain::onRelease(const QPointF &)
{
    debutTranslation = false;
    if (!m_glisse || CoreServices::clock().nowMs() <= _lastMouseEvent + MIN_DRAG_TIME)
        singleton->cliquePossible = true;
    else {
        qCDebug(lcPermisdTaps) << "release after a glide: the tap opens nothing";
        singleton->setTranslation(0, false);
    }
}
