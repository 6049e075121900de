#pragma once

#include <QObject>

class ScrollView;
class Stage;

/// @brief Scrolls the page on screen from the keyboard, on the desktop: arrows by a line, Page
/// Up / Page Down by a window less a line, Home and End to the ends. Space does not scroll: a
/// word typed while no answer field is open must not move the page away from it. It listens to the
/// window's keys and moves the topmost scroll view on show, held in the same range as a drag that
/// has come to rest. Keys typed into a text field never reach it: the field has the focus then.
class DefilementClavier final : public QObject
{
    Q_OBJECT
public:
    explicit DefilementClavier(Stage *stage, QObject *parent = nullptr);

    /// Acts on one key; true when it is a scrolling key and a view was there to scroll.
    bool touche(int key, Qt::KeyboardModifiers modifiers);
    /// The scroll view the keys move: the topmost one shown, or nullptr.
    ScrollView *vueCourante() const;

    /// Takes the scrolling keys pressed without Ctrl or Alt; every other event goes on.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Stage *m_stage;
};
