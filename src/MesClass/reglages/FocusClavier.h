#pragma once

#include "platform/Container.h"

#include <QObject>
#include <QPointer>

class QGraphicsRectItem;
class Stage;

/// @brief Moving between the controls of the page on screen from the keyboard, on the desktop:
/// Tab and Shift+Tab go forward and back through its buttons, tiles, choices, answer lines and
/// the links in its texts (in reading order: the title bar, then the page from top to bottom),
/// Enter or Return on the one that has the focus taps it. The focused control wears a ring, and a
/// page that scrolls brings it into view. Keys typed into a text field never reach it, but for Tab:
/// in an answer field it hands the answer back and moves the ring to the next control. The ring
/// follows the answer field wherever it opens, so that the row typed in is the row ringed.
/// It is installed on the application, to see the field's events as well as the window's.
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

    /// The answer field shows over `champScene` (scene coordinates): the ring goes to the
    /// answer line under it, without scrolling.
    void suivreChamp(const QRectF &champScene);
    /// Tab in the answer field shown over `champScene`, once the field has handed its text
    /// back: the ring moves on from that field's line.
    bool tabDepuisChamp(const QRectF &champScene, bool arriere);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void donnerFocus(Container *cible, bool defiler = true);
    /// The answer line under a scene rectangle's centre, or nullptr.
    Container *ligneSous(const QRectF &champScene) const;
    /// The window's rectangle of a text field inside it, in scene coordinates; empty when the
    /// object is not one of its single-line fields.
    QRectF champDeLaFenetre(QObject *objet) const;
    void montrer(Container *cible);

    Stage *m_stage;
    QPointer<Container> m_focus;
    /// The ring: a child of the focused control (it goes with it), or of its parent when the
    /// control would not show it as drawn: it clips its children (an answer line), or it is a
    /// link's near-invisible, stretched hit area.
    QPointer<Container> m_anneau;
};
