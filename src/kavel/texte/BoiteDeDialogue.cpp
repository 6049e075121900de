#include "kavel/texte/BoiteDeDialogue.h"

#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "platform/Stage.h"

#include <algorithm>

BoiteDeDialogue::BoiteDeDialogue(const QString &texte, QGraphicsItem *parent)
    : Container(parent), nom(EventNames::boitededialogue)
{
    MonSingleton *s = MonSingleton::getInstance();
    const int W = s->largeurEcran;
    const int H = s->hauteurEcran;
    const qreal r = s->rapportX;
    // A larger text size widens the panel, up to nine tenths of the screen, so that the
    // question keeps several words a line and "Oui" and "Non" their buttons.
    const int w = int(std::min(0.9, 0.6 * std::max(1.0, s->echelleTexte)) * W);

    // The veil takes every tap that misses the panel, so nothing below can be reached.
    graphics().fillRect(QRectF(0, 0, W, H), 0xAAAAAA, 0.3);

    m_panneau = new Container;
    m_question = new kavel::AireDeTexte(s->taillePolice, w);
    m_question->align(QStringLiteral("center"));
    m_question->setText(texte);
    m_question->setMouseEnabled(false);
    const qreal q = m_question->textBox()->boxHeight();

    const int largeurBouton = w / 3;
    bt1 = new BoutonCouleur(QStringLiteral("Oui"), largeurBouton, 0xFFFFFF, 0x000000,
                            s->taillePolice);
    bt2 = new BoutonCouleur(QStringLiteral("Non"), largeurBouton, 0xFFFFFF, 0x000000,
                            s->taillePolice);
    bt1->setPosition(0.1 * w, q + 10 * r);
    bt2->setPosition(0.6 * w, q + 10 * r);

    const qreal hauteurContenu = q + 10 * r + bt1->corps().height();
    m_panneau->graphics().fillRect(QRectF(-10 * r, -10 * r, w + 20 * r, hauteurContenu + 20 * r),
                                   0xFFFFFF);
    m_panneau->addChild(m_question);
    m_panneau->addChild(bt1);
    m_panneau->addChild(bt2);
    // The question alone is centred on the screen; the buttons hang below it.
    m_panneau->setPosition(W / 2.0 - w / 2.0, H / 2.0 - q / 2);
    addChild(m_panneau);

    m_connexionOui = connect(bt1, &Container::clicked, this, [this] { repondre(bt1); });
    m_connexionNon = connect(bt2, &Container::clicked, this, [this] { repondre(bt2); });
}

void BoiteDeDialogue::release()
{
    disconnect(m_connexionOui);
    disconnect(m_connexionNon);
}

void BoiteDeDialogue::annuler()
{
    repondre(bt2);
}

void BoiteDeDialogue::repondre(BoutonCouleur *bouton)
{
    // The second tap of a double tap on the answer is not for what lay under the dialog.
    if (Stage *stage = Stage::instance())
        stage->endTap();
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(nom, bouton->valeur);
}
