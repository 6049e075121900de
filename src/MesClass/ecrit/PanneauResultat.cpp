#include "MesClass/ecrit/PanneauResultat.h"

#include "MesClass/ecrit/PageTest.h"
#include "kavel/singleton/MonSingleton.h"
#include "tondra/question/ActionsResultat.h"
#include "tondra/question/BoutonResultat.h"

PanneauResultat::PanneauResultat(PageTest &page) : QObject(&page), m_page(page)
{
    const int W = page.largeurEcran;
    const int H = page.hauteurEcran;

    // The panel is sized from the window's smaller side, so that it stays whole on a wide
    // window and grows on a large one; its texts are sized from the panel. It keeps clear of
    // the time strip, which goes on running above it.
    m_bouton = new BoutonResultat;
    const int sousLaBarre = page.hautDesLignes();
    const qreal cote = 0.9 * qMin(W, H - sousLaBarre);
    m_bouton->setScaleXY(cote / BoutonResultat::cote, cote / BoutonResultat::cote);
    m_bouton->setPos(W / 2.0 - cote / 2, sousLaBarre + (H - sousLaBarre) / 2.0 - cote / 2);
    m_bouton->setVisible(false);
    // An invisible ground under the title bar, just below the panel and shown with it: a tap
    // beside the panel closes it as a tap on it does, and reaches nothing below.
    m_autour = new Container;
    m_autour->graphics().fillRect(QRectF(0, page.hauteurTitre(), W, H - page.hauteurTitre()),
                                  0xFFFFFF, 0);
    m_autour->setVisible(false);
    page.addChild(m_autour);
    page.addChild(m_bouton);
    connect(m_bouton, &QGraphicsObject::visibleChanged, m_autour,
            [this] { m_autour->setVisible(m_bouton->isVisible()); });
    connect(m_autour, &Container::clicked, this, [this](const PointerEvent &) {
        if (m_bouton->isVisible())
            emit fermeture();
    });
    m_actions = new ActionsResultat(page.singleton->couleurBouton);
    m_bouton->addChild(m_actions);
    m_actions->setPos(0, ActionsResultat::haut);
    connect(m_actions, &ActionsResultat::corrections, this, &PanneauResultat::fermeture);
    connect(m_actions, &ActionsResultat::refaire, this, &PanneauResultat::refaire);
    connect(m_actions, &ActionsResultat::mesErreurs, this, &PanneauResultat::mesErreurs);
    connect(m_bouton, &Container::clicked, this, [this](const PointerEvent &evenement) {
        // A tap on one of the panel's buttons is that button's.
        if (evenement.target && m_actions && m_actions->isAncestorOf(evenement.target))
            return;
        emit fermeture();
    });
}

void PanneauResultat::mettreDessus()
{
    m_page.addChild(m_autour);
    m_page.addChild(m_bouton);
}

void PanneauResultat::afficherScore(int justes, int surCombien)
{
    m_bouton->setText(QStringLiteral("%1/%2").arg(justes).arg(surCombien));
}

void PanneauResultat::afficherTemps(int secondes)
{
    m_bouton->setTemps(PageTest::texteTemps(secondes), secondes <= PageTest::tempsLimiteSecondes);
}
