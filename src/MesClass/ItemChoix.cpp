#include "MesClass/ItemChoix.h"

#include <algorithm>

#include "MesClass/BoutonItem.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "platform/TextBox.h"

ItemChoix::ItemChoix(QGraphicsItem *parent) : Container(parent) {}

void ItemChoix::poserLabel(const QString &nom, int largeurLabel)
{
    m_label = new kavel::AireDeTexte(int(15 * MonSingleton::getInstance()->rapportX), largeurLabel);
    m_label->setText(nom.toHtmlEscaped());
    m_label->setMouseEnabled(false);
    addChild(m_label);
    m_hauteur = m_label->textBox()->boxHeight();
}

void ItemChoix::ajouterBouton(BoutonItem *bouton, qreal x)
{
    bouton->setPosition(x, 0);
    addChild(bouton);
    m_boutons.append(bouton);
    m_hauteur = std::max(m_hauteur, bouton->hauteur());
    connect(bouton, &Container::clicked, this, [this, bouton] { choisir(bouton); });
}

void ItemChoix::terminer(const QString &valeurDefaut)
{
    MonSingleton *s = MonSingleton::getInstance();
    graphics().line(QPointF(0, 0), QPointF(s->largeurEcran, 0), 0x000000, 2 * s->rapportX);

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
