#include "tondra/question/ActionsResultat.h"

#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/TextBox.h"

namespace {
constexpr qreal marge = 26;
constexpr qreal ecart = 8;
constexpr int taillePolice = 22;
} // namespace

ActionsResultat::ActionsResultat(quint32 couleurBouton, QGraphicsItem *parent) : Container(parent)
{
    const qreal largeurTotale = 400 - 2 * marge;
    const qreal echelle = qMax<qreal>(1, MonSingleton::getInstance()->echelleTexte);
    if (echelle <= 1) {
        m_corrections = bouton(QStringLiteral("Corrections"), largeurTotale, couleurBouton);
        m_corrections->setPos(marge, 0);
        const qreal demi = (largeurTotale - ecart) / 2;
        const qreal y = m_corrections->corps().height() + ecart;
        m_refaire = bouton(QStringLiteral("Refaire"), demi, couleurBouton);
        m_refaire->setPos(marge, y);
        m_mesErreurs = bouton(QStringLiteral("Mes erreurs"), demi, couleurBouton);
        m_mesErreurs->setPos(marge + demi + ecart, y);
        m_hauteur = y + m_refaire->corps().height();
    } else {
        // Grown with the text size, the captions take the whole width, one button a line, all
        // three at the size of the one that had to be set smallest.
        m_corrections = bouton(QStringLiteral("Corrections"), largeurTotale, couleurBouton);
        m_refaire = bouton(QStringLiteral("Refaire"), largeurTotale, couleurBouton);
        m_mesErreurs = bouton(QStringLiteral("Mes erreurs"), largeurTotale, couleurBouton);
        qreal taille = taillePolice * echelle;
        for (BoutonCouleur *b : {m_corrections, m_refaire, m_mesErreurs})
            taille =
                qMin(taille, b->caption()->textFormat().size *
                                 qMin<qreal>(1, 0.94 * largeurTotale / b->caption()->textWidth()));
        qreal y = 0;
        for (BoutonCouleur *b : {m_corrections, m_refaire, m_mesErreurs}) {
            b->setTailleFixe(taille);
            b->setPos(marge, y);
            y += b->corps().height() + ecart;
        }
        m_hauteur = y - ecart;
    }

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
    // The page scales the panel from the window, its captions with it: at the designed text
    // size they keep the panel's own size.
    if (MonSingleton::getInstance()->echelleTexte <= 1)
        b->setTailleFixe(taillePolice);
    addChild(b);
    return b;
}
