#include "scroll/DefilementClavier.h"

#include "platform/Stage.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"

#include <QApplication>
#include <QWidget>
#include <QGraphicsScene>
#include <QKeyEvent>

#include <limits>

DefilementClavier::DefilementClavier(Stage *stage, QObject *parent)
    : QObject(parent), m_stage(stage)
{}

ScrollView *DefilementClavier::vueCourante() const
{
    if (!m_stage)
        return nullptr;
    // Items come topmost first: the page on top hides the ones under it.
    const QList<QGraphicsItem *> items = m_stage->scene()->items();
    for (QGraphicsItem *item : items) {
        auto *vue = dynamic_cast<ScrollView *>(item);
        if (vue && vue->isVisible() && vue->scrollEnabled() && !vue->isReleased())
            return vue;
    }
    return nullptr;
}

bool DefilementClavier::touche(int key, [[maybe_unused]] Qt::KeyboardModifiers modifiers)
{
    ScrollView *vue = vueCourante();
    if (!vue)
        return false;
    const int fenetre = vue->viewportSize().height;
    const int ligne = qMax(1, fenetre / 12);
    const int page = qMax(ligne, fenetre - ligne);
    const SizeInt actuel = vue->contentOffset();
    int cible = actuel.height;
    switch (key) {
    case Qt::Key_Down:
        cible -= ligne;
        break;
    case Qt::Key_Up:
        cible += ligne;
        break;
    case Qt::Key_PageDown:
        cible -= page;
        break;
    case Qt::Key_PageUp:
        cible += page;
        break;
    case Qt::Key_Home:
        cible = 0;
        break;
    case Qt::Key_End:
        cible = std::numeric_limits<int>::min() / 2;
        break;
    default:
        return false;
    }
    // Brought into range: the keys never show what lies beyond the content's ends. At an end
    // nothing moves, and the scroll bar stays asleep.
    SizeInt nouveau(actuel.width, cible);
    vue->adjustContentOffsetY(nouveau);
    if (!nouveau.isEqual(actuel))
        vue->setContentOffsetWithAdjustment(nouveau, false);
    return true;
}

bool DefilementClavier::eventFilter(QObject *watched, QEvent *event)
{
    // A key a text field let through (it comes up from the field to the window) is the
    // field's: the page does not move under the text being typed.
    QWidget *focus = QApplication::focusWidget();
    if (event->type() == QEvent::KeyPress && (!focus || static_cast<QObject *>(focus) == watched)) {
        auto *cle = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers autres =
            cle->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (autres == Qt::NoModifier && touche(cle->key(), cle->modifiers()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
