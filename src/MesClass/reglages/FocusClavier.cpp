#include "MesClass/reglages/FocusClavier.h"

#include "MesClass/bilan/BoutonItem.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/bouton/boutonClass.h"
#include "platform/Stage.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "tondra/question/InputTexteTrel.h"
#include "tondra/texte/LienDansTexte.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPen>
#include <QWidget>

#include <algorithm>

namespace {
/// The part of a control a tap is meant for, in its own coordinates.
QRectF zone(const Container *cible)
{
    if (auto *b = qobject_cast<const BoutonCouleur *>(cible))
        return b->corps();
    if (auto *t = qobject_cast<const BoutonIndexCouleur *>(cible))
        return QRectF(0, 0, t->largeurBouton(), t->largeurBouton());
    if (auto *c = qobject_cast<const BoutonItem *>(cible))
        return QRectF(0, 0, c->largeur(), c->hauteur());
    if (auto *l = qobject_cast<const tondra::LienDansTexte *>(cible))
        return l->cadre();
    return cible->boundingRect().united(cible->childrenBoundingRect());
}

/// Where Enter taps the control, in its own coordinates.
QPointF pointAppui(const Container *cible)
{
    if (auto *l = qobject_cast<const tondra::LienDansTexte *>(cible))
        return l->pointAppui();
    return zone(cible).center();
}

bool estCible(const Container *item)
{
    return qobject_cast<const BoutonCouleur *>(item) ||
           qobject_cast<const BoutonIndexCouleur *>(item) ||
           qobject_cast<const BoutonItem *>(item) || qobject_cast<const InputTexteTrel *>(item) ||
           qobject_cast<const boutonClass *>(item) ||
           qobject_cast<const tondra::LienDansTexte *>(item);
}

/// The near-invisible button a page lays over a paragraph that is a link: it is not seen,
/// but its text is, and it takes the text's taps.
bool estZoneDeLien(const Container *item)
{
    const QGraphicsItem *parent = item->parentItem();
    return qobject_cast<const boutonClass *>(item) && item->opacity() > 0 &&
           item->opacity() < 0.05 && (!parent || parent->effectiveOpacity() >= 0.05);
}

const ScrollView *vueDe(const QGraphicsItem *item)
{
    for (const QGraphicsItem *p = item->parentItem(); p; p = p->parentItem())
        if (auto *vue = dynamic_cast<const ScrollView *>(p))
            return vue;
    return nullptr;
}
} // namespace

FocusClavier::FocusClavier(Stage *stage, QObject *parent) : QObject(parent), m_stage(stage) {}

FocusClavier::~FocusClavier()
{
    delete m_anneau.data();
}

QList<Container *> FocusClavier::cibles() const
{
    QList<Container *> liste;
    if (!m_stage)
        return liste;
    for (QGraphicsItem *item : m_stage->scene()->items()) {
        auto *cible = dynamic_cast<Container *>(item);
        // Shown and tappable; a near-invisible hit area counts when it lies over a link's text.
        if (!cible || !estCible(cible) || !cible->isVisible() ||
            (cible->effectiveOpacity() < 0.05 && !estZoneDeLien(cible)))
            continue;
        liste.append(cible);
    }
    // Reading order: what does not scroll first (the title bar), then each scrolling content
    // from its top, left to right on a line.
    auto cle = [](const Container *c) {
        const ScrollView *vue = vueDe(c);
        const QPointF p = vue ? c->mapToItem(vue->content(), zone(c).topLeft())
                              : c->mapToScene(zone(c).topLeft());
        return std::tuple<int, qreal, qreal>(vue ? 1 : 0, std::round(p.y()), p.x());
    };
    std::stable_sort(liste.begin(), liste.end(),
                     [&](const Container *a, const Container *b) { return cle(a) < cle(b); });
    return liste;
}

bool FocusClavier::touche(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!m_focus || !m_focus->isVisible())
            return false;
        m_stage->clickAt(m_focus->mapToScene(pointAppui(m_focus)));
        return true;
    }
    const bool arriere = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return false;
    const QList<Container *> liste = cibles();
    if (liste.isEmpty())
        return false;
    qsizetype index = m_focus ? liste.indexOf(m_focus.data()) : -1;
    if (index < 0)
        index = arriere ? liste.size() - 1 : 0;
    else
        index = (index + (arriere ? liste.size() - 1 : 1)) % liste.size();
    donnerFocus(liste.at(index));
    return true;
}

Container *FocusClavier::ligneSous(const QRectF &champScene) const
{
    const QPointF centre = champScene.center();
    for (Container *cible : cibles())
        if (qobject_cast<InputTexteTrel *>(cible) &&
            cible->mapRectToScene(zone(cible)).contains(centre))
            return cible;
    return nullptr;
}

void FocusClavier::suivreChamp(const QRectF &champScene)
{
    // Only while the keyboard is in use: a ring shows already.
    if (!m_focus)
        return;
    if (Container *ligne = ligneSous(champScene); ligne && ligne != m_focus)
        donnerFocus(ligne, false);
}

bool FocusClavier::tabDepuisChamp(const QRectF &champScene, bool arriere)
{
    suivreChamp(champScene);
    return touche(arriere ? Qt::Key_Backtab : Qt::Key_Tab,
                  arriere ? Qt::ShiftModifier : Qt::NoModifier);
}

QRectF FocusClavier::champDeLaFenetre(QObject *objet) const
{
    auto *champ = qobject_cast<QLineEdit *>(objet);
    if (!champ || !m_stage || !m_stage->scene())
        return {};
    for (QGraphicsView *vue : m_stage->scene()->views()) {
        if (champ->parentWidget() != vue->viewport())
            continue;
        const QRect g = champ->geometry();
        return QRectF(vue->mapToScene(g.topLeft()), vue->mapToScene(g.bottomRight()));
    }
    return {};
}

void FocusClavier::donnerFocus(Container *cible, bool defiler)
{
    delete m_anneau.data();
    m_focus = cible;
    if (!cible)
        return;
    // A dark ring with a white edge: seen on the red tiles, the blue bar and the white page.
    const qreal epaisseur = 3;
    // The ring hangs on the parent of a control that would hide it (one that clips what it
    // holds) or change it (a link's hit area: nearly transparent, and stretched).
    QGraphicsItem *porteur = cible;
    if (((cible->flags() & QGraphicsItem::ItemClipsChildrenToShape) || estZoneDeLien(cible)) &&
        cible->parentItem())
        porteur = cible->parentItem();
    const QRectF cadre = cible->mapRectToItem(porteur, zone(cible));
    m_anneau = new Container(porteur);
    m_anneau->setZValue(1000);
    PointerInput::setTransparent(m_anneau, true);
    if (porteur != cible)
        connect(cible, &QObject::destroyed, m_anneau, &QObject::deleteLater);
    auto *trait = new QGraphicsRectItem(cadre.adjusted(-2, -2, 2, 2), m_anneau);
    trait->setPen(QPen(QColor(0x1A, 0x1A, 0x1A), epaisseur));
    trait->setBrush(Qt::NoBrush);
    auto *bord = new QGraphicsRectItem(cadre.adjusted(-4.5, -4.5, 4.5, 4.5), m_anneau);
    bord->setPen(QPen(Qt::white, 2));
    PointerInput::setTransparent(trait, true);
    PointerInput::setTransparent(bord, true);
    if (defiler)
        montrer(cible);
}

void FocusClavier::montrer(Container *cible)
{
    auto *vue = const_cast<ScrollView *>(vueDe(cible));
    if (!vue || !vue->content())
        return;
    const QRectF dans = cible->mapRectToItem(vue->content(), zone(cible));
    const int haut = -vue->contentOffset().height;
    const int fenetre = vue->viewportSize().height;
    int y = haut;
    if (dans.top() < haut)
        y = int(dans.top()) - 10;
    else if (dans.bottom() > haut + fenetre)
        y = int(dans.bottom()) - fenetre + 10;
    if (y != haut)
        vue->setContentOffsetWithAdjustment(SizeInt(vue->contentOffset().width, -y), false);
}

bool FocusClavier::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::Move || type == QEvent::Show ||
        type == QEvent::KeyPress) {
        if (const QRectF champ = champDeLaFenetre(watched); !champ.isEmpty()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (type != QEvent::KeyPress) {
                if (widget->isVisible())
                    suivreChamp(champ);
                return false;
            }
            auto *cle = static_cast<QKeyEvent *>(event);
            const Qt::KeyboardModifiers autres =
                cle->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
            const bool tab = cle->key() == Qt::Key_Tab || cle->key() == Qt::Key_Backtab;
            if (!tab || autres != Qt::NoModifier)
                return false;
            // The window takes the focus back: the field hands its answer to its row, as
            // when the candidate touches elsewhere, and the ring moves on from that row.
            if (QWidget *fenetre =
                    widget->parentWidget() ? widget->parentWidget()->parentWidget() : nullptr)
                fenetre->setFocus(Qt::TabFocusReason);
            tabDepuisChamp(champ,
                           cle->key() == Qt::Key_Backtab || (cle->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    // Tab and Enter that come up from an open text field are the field's (Enter moves to the
    // next question): the focus ring does not act on them.
    // Only the window's own keys: the filter sees every object's events.
    QWidget *focus = QApplication::focusWidget();
    if (event->type() == QEvent::KeyPress && qobject_cast<QGraphicsView *>(watched) &&
        (!focus || static_cast<QObject *>(focus) == watched)) {
        auto *cle = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers autres =
            cle->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (autres == Qt::NoModifier && touche(cle->key(), cle->modifiers()))
            return true;
    }
    // Tab must reach the filter rather than move Qt's own focus away from the window.
    if (event->type() == QEvent::ShortcutOverride)
        return false;
    return QObject::eventFilter(watched, event);
}
