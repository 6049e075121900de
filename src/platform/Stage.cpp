#include "platform/Stage.h"

#include "platform/Container.h"
#include "platform/TextBox.h"

#include <QGraphicsItem>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>

// Every tap's way through the stage, for finding why one did nothing (off by default:
// QT_LOGGING_RULES="permisd.taps.debug=true").
Q_LOGGING_CATEGORY(lcPermisdTaps, "permisd.taps", QtWarningMsg)

namespace {
Stage *g_stage = nullptr;

QString nomDe(const QObject *objet)
{
    if (!objet)
        return QStringLiteral("nothing");
    return QString::fromLatin1(objet->metaObject()->className());
}

QString ou(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(qRound(p.x())).arg(qRound(p.y()));
}

Container *containerOf(QGraphicsItem *item)
{
    for (; item; item = item->parentItem())
        if (auto *container = dynamic_cast<Container *>(item))
            return container;
    return nullptr;
}

template <typename Deliver>
void bubble(Container *target, const PointerEvent &event, Deliver deliver)
{
    // Collect the chain first: a handler may destroy the items it was called on.
    QList<QPointer<Container>> chain;
    for (QGraphicsItem *item = target; item; item = item->parentItem())
        if (auto *container = dynamic_cast<Container *>(item))
            chain.append(container);
    for (const QPointer<Container> &container : chain)
        if (container)
            deliver(container.data(), event);
}
} // namespace

Stage::Stage(int width, int height, QObject *parent)
    : QObject(parent), m_width(width), m_height(height)
{
    m_scene.setSceneRect(0, 0, width, height);
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene.setBackgroundBrush(Qt::white);
    // Every text of the app is in its own font; a text box starts from an empty document in
    // the application's font, so making that the same font spares loading a second one.
    QGuiApplication::setFont(TextBox::fontFor(TextBox::Format{}));
    g_stage = this;
}

Stage::~Stage()
{
    if (g_stage == this)
        g_stage = nullptr;
    delete m_root.data();
}

Stage *Stage::instance()
{
    return g_stage;
}

void Stage::resize(int width, int height)
{
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    m_scene.setSceneRect(0, 0, width, height);
    emit resized(width, height);
}

void Stage::setRoot(Container *root)
{
    if (m_root && m_root != root)
        delete m_root.data();
    m_root = root;
    m_scene.addItem(root);
}

Container *Stage::targetAt(const QPointF &scenePos) const
{
    const QList<QGraphicsItem *> hits =
        m_scene.items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem *item : hits) {
        if (!item->isVisible() || PointerInput::isTransparent(item))
            continue;
        Container *candidate = containerOf(item);
        if (!candidate)
            continue;
        // An ancestor that keeps its children out of pointer input takes the event itself.
        Container *target = candidate;
        for (QGraphicsItem *up = candidate->parentItem(); up; up = up->parentItem())
            if (auto *container = dynamic_cast<Container *>(up);
                container && !container->mouseChildren())
                target = container;
        if (!target->mouseEnabled())
            continue;
        return target;
    }
    return nullptr;
}

void Stage::press(const QPointF &scenePos, bool touch)
{
    m_ignoring = false;
    m_tapEnded = false;
    m_pressed = true;
    emit stagePressed(scenePos);
    Container *target = targetAt(scenePos);
    m_pressTarget = target;
    qCDebug(lcPermisdTaps).noquote() << "press" << ou(scenePos) << "on" << nomDe(target);
    if (target)
        bubble(target, {scenePos, target, touch},
               [](Container *c, const PointerEvent &e) { c->deliverPress(e); });
}

void Stage::pressAgain(const QPointF &scenePos, bool touch)
{
    if (m_tapEnded) {
        m_tapEnded = false;
        m_ignoring = true;
        qCDebug(lcPermisdTaps).noquote()
            << "press" << ou(scenePos) << "dropped: second tap of a double tap that ended";
        return;
    }
    press(scenePos, touch);
}

void Stage::move(const QPointF &scenePos, bool)
{
    if (m_ignoring)
        return;
    emit stageMoved(scenePos);
}

void Stage::release(const QPointF &scenePos, bool touch)
{
    if (m_ignoring) {
        m_ignoring = false;
        return;
    }
    m_pressed = false;
    // The stage-wide watchers (the drag/click gate) run before any click handler.
    emit stageReleased(scenePos);
    Container *target = targetAt(scenePos);
    const QPointer<Container> pressTarget = m_pressTarget;
    m_pressTarget = nullptr;
    if (!target) {
        qCDebug(lcPermisdTaps).noquote() << "release" << ou(scenePos) << "on nothing";
        return;
    }
    const PointerEvent event{scenePos, target, touch};
    QPointer<Container> guard(target);
    bubble(target, event, [](Container *c, const PointerEvent &e) { c->deliverRelease(e); });
    if (!guard || guard != pressTarget) {
        qCDebug(lcPermisdTaps).noquote() << "release" << ou(scenePos) << "on" << nomDe(guard)
                                         << "pressed on" << nomDe(pressTarget) << ": no click";
        return;
    }
    qCDebug(lcPermisdTaps).noquote() << "click" << ou(scenePos) << "on" << nomDe(target);
    bubble(target, event, [](Container *c, const PointerEvent &e) { c->deliverClick(e); });
    if (touch && guard)
        bubble(target, event, [](Container *c, const PointerEvent &e) { c->deliverTap(e); });
}

void Stage::wheel(const QPointF &scenePos, qreal deltaY)
{
    emit stageWheel(scenePos, deltaY);
}

void Stage::twoFingers(const QPointF &centre, qreal scale, qreal angle)
{
    emit twoFingerGesture(centre, scale, angle);
}

void Stage::twoFingersEnded()
{
    emit twoFingerGestureEnded();
}

bool Stage::requestBack()
{
    m_backTaken = false;
    emit backRequested();
    return m_backTaken;
}

void Stage::clickAt(const QPointF &scenePos, bool touch)
{
    press(scenePos, touch);
    release(scenePos, touch);
}

QImage Stage::grab()
{
    QImage image(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_scene.render(&painter, QRectF(0, 0, m_width, m_height), QRectF(0, 0, m_width, m_height));
    return image;
}
