#include "kavel/texte/GestionStageText.h"

#include "kavel/texte/CouleursTexte.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"

GestionStageText::GestionStageText(QGraphicsItem *parent) : Container(parent)
{
    MonSingleton *s = MonSingleton::getInstance();
    const int W = s->largeurEcran;
    const int H = s->hauteurEcran;
    const qreal r = s->rapportX;

    m_barre = new BarreHautCouleur2(QStringLiteral("Texte"), 0xFFFFFF, 0x000000, false);
    const qreal B = m_barre->hauteur();
    ecarte = int(10 * r);
    posiX = int(0.05 * W);
    posiY = int(B + ecarte);
    largeur = int(0.9 * W);
    hauteur = int(H / 2.0 - posiY);

    graphics().fillRect(QRectF(-5, -5, W + 10, H + 10), 0xCCCCCC);
    graphics().fillRect(QRectF(posiX, posiY, largeur, hauteur), 0xFFFFFF);

    addChild(m_barre);
    m_barre->setPos(0, 0);

    auto bouton = [&](const QString &texte, const QString &evenement) {
        auto *b = new BoutonCouleur(texte, int(0.3 * W), 0xFFFFFF, CouleursTexte::boutonEditeur,
                                    s->taillePolice, false);
        addChild(b);
        connect(b, &Container::clicked, this, [evenement](const PointerEvent &) {
            MonSingleton::getInstance()->dispatcherEvenement.dispatch(evenement, QString());
        });
        return b;
    };
    m_valider = bouton(QStringLiteral("Valider"), VALIDER_STAGE_TEXT);
    m_valider->setPos(W - m_valider->corps().width(), B / 2 - m_valider->corps().height() / 2);
    m_annuler = bouton(QStringLiteral("Annuler"), ANNULER_STAGE_TEXT);
    m_annuler->setPos(0, B / 2 - m_annuler->corps().height() / 2);
}

void GestionStageText::setText(const QString &leTexte)
{
    auto &canal = MonSingleton::getInstance()->dispatcherEvenement;
    canal.dispatch(EventNames::posiInputQuestion, QString::number(posiY));
    canal.dispatch(EventNames::inputReponseX, QString::number(posiX));
    canal.dispatch(EventNames::largeurInputQuestion, QString::number(largeur));
    canal.dispatch(EventNames::modeStageText, QStringLiteral("1"));
    canal.dispatch(EventNames::hauteurInputQuestion, QString::number(hauteur));
    canal.dispatch(EventNames::stageTextSuite, leTexte);
}
