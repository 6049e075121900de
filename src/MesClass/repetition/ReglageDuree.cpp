#include "MesClass/repetition/ReglageDuree.h"

#include "MesClass/repetition/CompteRebours.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/Label.h"

using namespace Qt::StringLiterals;

ReglageDuree::ReglageDuree(int largeur, qreal rapport) : m_largeur(largeur), m_rapport(rapport)
{
    const MonSingleton *singleton = MonSingleton::getInstance();
    const int T = singleton->taillePolice;
    auto bouton = [&](const QString &legende) {
        auto *b = new BoutonCouleur(legende, int(1.8 * T), singleton->couleurBouton, 0xFFFFFF,
                                    int(T * 1.2));
        addChild(b);
        return b;
    };

    m_boutonMoins = bouton(u"−"_s);
    m_boutonPlus = bouton(u"+"_s);
    connect(m_boutonMoins, &Container::clicked, this, [this] { emit pas(-1); });
    connect(m_boutonPlus, &Container::clicked, this, [this] { emit pas(1); });
    m_texteDuree = new Label(T, 0x000000, u"CENTER"_s);
    addChild(m_texteDuree);
}

void ReglageDuree::afficher(int secondes)
{
    m_texteDuree->setText(CompteRebours::texteDuree(secondes));
}

qreal ReglageDuree::disposer()
{
    const int W = m_largeur;
    const qreal k = m_rapport;
    const qreal hauteurLigne = m_boutonMoins->height();
    // At the edges: the longest duration text ("Durée : 14 min 30 s") fits between them.
    m_boutonMoins->setPos(10 * k, 0);
    m_boutonPlus->setPos(W - 10 * k - m_boutonPlus->width(), 0);
    // Between the two, whatever the text size.
    m_texteDuree->setLargeurMax(m_boutonPlus->x() - (m_boutonMoins->x() + m_boutonMoins->width()) -
                                8 * k);
    m_texteDuree->setPos(W / 2.0, (hauteurLigne - m_texteDuree->height()) / 2);
    return hauteurLigne + 12 * k;
}
