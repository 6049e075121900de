#pragma once

#include <QGraphicsView>

class Stage;

/// @brief The app's window onto the stage: shows the logical screen 1:1 and turns mouse, touch,
/// wheel and key input into stage pointer events.
class StageView final : public QGraphicsView
{
    Q_OBJECT
public:
    explicit StageView(Stage *stage, QWidget *parent = nullptr);
    Stage *stage() const { return m_stage; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Stage *m_stage;
};
