#pragma once

#include <QEventPoint>
#include <QGraphicsView>
#include <QList>

class QTouchEvent;

class Stage;

/// @brief The app's window onto the stage: shows the logical screen 1:1 and turns mouse, touch,
/// wheel and key input into stage pointer events.
class StageView final : public QGraphicsView
{
    Q_OBJECT
public:
    explicit StageView(Stage *stage, QWidget *parent = nullptr);
    Stage *stage() const { return m_stage; }
    /// A phone's window is its screen: when it turns or changes size, the stage takes the new
    /// size. A desktop window keeps the size it was opened at unless told to follow.
    void setFollowsWindowSize(bool follows);
    bool followsWindowSize() const { return m_follows; }

protected:
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /// The stage fills the window inside the safe area's margins; the window's edges outside
    /// it show the stage's background.
    void fitStage();
    void touch(QTouchEvent *event);
    void startTwoFingers(const QList<QEventPoint> &points);
    bool fromTouchAlreadySeen(const QMouseEvent *event) const;

    Stage *m_stage;
    /// The finger that landed first drives the stage's press, moves and release; -1 when none.
    int m_primary = -1;
    QPointF m_lastPrimary;
    /// The second finger and where both were when it landed (for pinch and turn).
    int m_second = -1;
    QPointF m_startPrimary;
    QPointF m_startSecond;
    /// Touches come to the view itself: the mouse events a system or Qt makes from them are
    /// the same gesture a second time.
    bool m_touchSeen = false;
    bool m_follows = false;
};
