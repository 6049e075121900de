#pragma once

#include "platform/Container.h"
#include "platform/PointerEvent.h"

#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>

class QGraphicsItem;

/// Each tap's way through the stage and the gates after it (debug messages, off by default).
Q_DECLARE_LOGGING_CATEGORY(lcPermisdTaps)

/// @brief The app's display tree and pointer input: a scene of the logical screen's size whose
/// root container holds everything. Pointer events enter through press/move/release (from the
/// window, or from tests); the stage-wide watchers hear them first, then the hit container and
/// its ancestors. A release on the container that took the press is a click.
class Stage final : public QObject
{
    Q_OBJECT
public:
    Stage(int width, int height, QObject *parent = nullptr);
    ~Stage() override;

    static Stage *instance();

    QGraphicsScene *scene() { return &m_scene; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    /// The logical screen takes a new size (the window turned or was resized); `resized` tells
    /// the pages.
    void resize(int width, int height);
    void setRoot(Container *root);
    Container *root() const { return m_root; }

    void press(const QPointF &scenePos, bool touch = false);
    /// The second press of a double tap. When the first tap ended there (it opened a page or
    /// answered a dialog: endTap), this press and its release go nowhere. Otherwise it is an
    /// ordinary press.
    void pressAgain(const QPointF &scenePos, bool touch = false);
    /// Called while a tap is handled: what it did ends the gesture, a second tap of the same
    /// double tap is not for what now lies under the pointer.
    void endTap() { m_tapEnded = true; }
    void move(const QPointF &scenePos, bool touch = false);
    void release(const QPointF &scenePos, bool touch = false);
    void wheel(const QPointF &scenePos, qreal deltaY);
    /// press then release at the same point.
    void clickAt(const QPointF &scenePos, bool touch = false);
    bool isPressed() const { return m_pressed; }
    /// A second finger landed: the press under way ends in no click (its moves and release
    /// still reach the stage-wide watchers, so a scroll goes on).
    void forgetPressTarget() { m_pressTarget = nullptr; }

    /// Two fingers down: their middle, the ratio of their distance to the one they landed at,
    /// and how far (degrees, clockwise) the line between them turned since.
    void twoFingers(const QPointF &centre, qreal scale, qreal angle);
    void twoFingersEnded();

    /// The back key or Escape: true when a page or a message took it. On the home grid nothing
    /// does, and the back key of a phone then leaves the app.
    bool requestBack();
    /// Called by whoever acts on backRequested.
    void takeBack() { m_backTaken = true; }

    /// The container a pointer event at that point reaches, or nullptr.
    Container *targetAt(const QPointF &scenePos) const;

    /// The whole stage drawn into a picture (tests and checks look at it).
    QImage grab();

signals:
    void stagePressed(const QPointF &scenePos);
    void stageMoved(const QPointF &scenePos);
    void stageReleased(const QPointF &scenePos);
    void stageWheel(const QPointF &scenePos, qreal deltaY);
    /// Escape, the back key of a phone, or the mouse's back button (desktop).
    void backRequested();
    void resized(int width, int height);
    void twoFingerGesture(const QPointF &centre, qreal scale, qreal angle);
    void twoFingerGestureEnded();

private:
    QGraphicsScene m_scene;
    QPointer<Container> m_root;
    QPointer<Container> m_pressTarget;
    /// Whether the last tap ended its gesture, and whether the gesture under way is ignored.
    bool m_tapEnded = false;
    bool m_ignoring = false;
    int m_width;
    int m_height;
    bool m_pressed = false;
    bool m_backTaken = false;
};
