#include "MesClass/bilan/ItemChoix.h"

#include <algorithm>

#include "MesClass/bilan/BoutonItem.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "platform/TextBox.h"

ItemChoix::ItemChoix(QGraphicsItem *parent) : Container(parent) {}

void ItemChoix::poserLabel(const QString &nom, int largeurLabel)
{
    MonSingleton *s = MonSingleton::getInstance();
    const int W = s->largeurEcran;
    // Off the screen's sides by a margin one sees, on a tablet too.
    const qreal marge = 6 * s->rapportX;
    // Where the choices leave the label too narrow to read, it takes the whole width and the
    // choices follow on the line below, in their columns.
    m_labelAuDessus = largeurLabel < partMinimaleLabel * W;
    const int largeur = m_labelAuDessus ? int(W - 2 * marge) : int(largeurLabel - marge);
    m_label = new kavel::AireDeTexte(s->taillePolice, qMax(1, largeur));
    m_label->setText(nom.toHtmlEscaped());
    m_label->setMouseEnabled(false);
    m_label->setPosition(marge, m_labelAuDessus ? marge : 0);
    addChild(m_label);
    m_hauteur = m_label->y() + m_label->textBox()->boxHeight();
    m_yBoutons = m_labelAuDessus ? int(m_hauteur) : 0;
}

void ItemChoix::ajouterBouton(BoutonItem *bouton, qreal x)
{
    bouton->setPosition(x, m_yBoutons);
    addChild(bouton);
    m_boutons.append(bouton);
    m_hauteur = std::max(m_hauteur, m_yBoutons + bouton->hauteur());
    connect(bouton, &Container::clicked, this, [this, bouton] { choisir(bouton); });
}

void ItemChoix::terminer(const QString &valeurDefaut)
{
    MonSingleton *s = MonSingleton::getInstance();
    // The rule on top of the choices' white grounds, which start on the line's top.
    auto *regle = new Container;
    regle->graphics().line(QPointF(0, 0), QPointF(s->largeurEcran, 0), 0x000000, 2 * s->rapportX);
    PointerInput::setTransparent(regle, true);
    addChild(regle);

    bool ok = false;
    const int stockee = valeurDefaut.trimmed().toInt(&ok);
    if (ok && bouton(stockee))
        valeur = stockee;
    afficherCercle();
}

BoutonItem *ItemChoix::bouton(int valeur) const
{
    for (BoutonItem *b : m_boutons)
        if (b->valeur == valeur)
            return b;
    return nullptr;
}

bool ItemChoix::marquer(int nouvelle)
{
    if (!bouton(nouvelle))
        return false;
    valeur = nouvelle;
    afficherCercle();
    return true;
}

void ItemChoix::choisir(BoutonItem *bouton)
{
    // A release that ends a scroll drag is not a choice.
    if (!MonSingleton::getInstance()->cliquePossible || bouton->valeur == valeur)
        return;
    valeur = bouton->valeur;
    afficherCercle();
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::calculPoints, QString());
}

void ItemChoix::afficherCercle()
{
    for (BoutonItem *b : m_boutons)
        b->cercleVisible(b->valeur == valeur);
}
