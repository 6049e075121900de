#pragma once

#include "platform/Container.h"

#include <QObject>
#include <QPointer>

class QGraphicsRectItem;
class Stage;

/// @brief Moving between the controls of the page on screen from the keyboard, on the desktop:
/// Tab and Shift+Tab go forward and back through its buttons, tiles, choices and answer lines
/// (in reading order: the title bar, then the page from top to bottom), Enter or Return on
/// the one that has the focus taps it. The focused control wears a ring, and a page that
/// scrolls brings it into view. Keys typed into a text field never reach it.
class FocusClavier final : public QObject
{
    Q_OBJECT
public:
    explicit FocusClavier(Stage *stage, QObject *parent = nullptr);
    ~FocusClavier() override;

    /// Acts on one key; true when it was Tab, Shift+Tab or Enter with something to act on.
    bool touche(int key, Qt::KeyboardModifiers modifiers);
    /// The control that has the focus, or nullptr.
    Container *focus() const { return m_focus; }
    /// The controls the keys go through, in order.
    QList<Container *> cibles() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void donnerFocus(Container *cible);
    void montrer(Container *cible);

    Stage *m_stage;
    QPointer<Container> m_focus;
    /// The ring, a child of the focused control (it goes with it).
    QGraphicsRectItem *m_anneau = nullptr;
};
