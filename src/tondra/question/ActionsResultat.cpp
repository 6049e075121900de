#include "tondra/question/ActionsResultat.h"

#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/MonSingleton.h"

namespace {
constexpr qreal marge = 26;
constexpr qreal ecart = 8;
constexpr int taillePolice = 22;
} // namespace

ActionsResultat::ActionsResultat(quint32 couleurBouton, QGraphicsItem *parent) : Container(parent)
{
    const qreal largeurTotale = 400 - 2 * marge;
    m_corrections = bouton(QStringLiteral("Corrections"), largeurTotale, couleurBouton);
    m_corrections->setPos(marge, 0);
    const qreal demi = (largeurTotale - ecart) / 2;
    const qreal y = m_corrections->corps().height() + ecart;
    m_refaire = bouton(QStringLiteral("Refaire"), demi, couleurBouton);
    m_refaire->setPos(marge, y);
    m_mesErreurs = bouton(QStringLiteral("Mes erreurs"), demi, couleurBouton);
    m_mesErreurs->setPos(marge + demi + ecart, y);

    auto relier = [this](BoutonCouleur *b, void (ActionsResultat::*signal)()) {
        connect(b, &Container::clicked, this, [this, signal](const PointerEvent &) {
            if (MonSingleton::getInstance()->cliquePossible)
                emit(this->*signal)();
        });
    };
    relier(m_corrections, &ActionsResultat::corrections);
    relier(m_refaire, &ActionsResultat::refaire);
    relier(m_mesErreurs, &ActionsResultat::mesErreurs);
}

BoutonCouleur *ActionsResultat::bouton(const QString &texte, qreal largeur, quint32 couleur)
{
    auto *b = new BoutonCouleur(texte, int(largeur), couleur, 0xFFFFFF, taillePolice, false);
    // The page scales the panel from the window, its captions with it, like the panel's other
    // texts: grown again by the chosen text size they would leave the panel.
    b->setTailleFixe(taillePolice);
    addChild(b);
    return b;
}
