#include "MesClass/examen/PagePhaseExamen.h"

#include "MesClass/guide/PagePhase.h"
#include "MesClass/repetition/PageRepetition.h"
#include "MesClass/repetition/PhaseRepetition.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"
#include "tondra/question/ChronoEpreuve.h"

#include <cmath>

PagePhaseExamen::PagePhaseExamen(const QString &nomPhase, const QString &titrePage,
                                 const QString &tirage, const QString &consigne,
                                 const QString &pageDuGuide, int dureeSecondes, int numeroFiche)
    : nomPhase(nomPhase), m_pageDuGuide(pageDuGuide), m_numeroFiche(numeroFiche),
      m_tick(new Timer(this))
{
    ajouterBoutonRetour();
    titre->setTitre(titrePage);
    const int W = largeurEcran;
    const int f = singleton->taillePolice;
    const int hauteurBarre = hauteurTitre();

    chrono = new ChronoEpreuve(W, int(1.4 * f), dureeSecondes);
    chrono->setCompteARebours(dureeSecondes);
    addChild(chrono);
    chrono->setPos(0, hauteurBarre);
    qreal y = hauteurBarre + chrono->hauteur() + f;

    auto texte = [&](const QString &contenu, qreal taille, bool gras) {
        auto *boite = new TextBox;
        TextBox::Format format;
        format.size = taille;
        format.bold = gras;
        format.alignment = Qt::AlignHCenter;
        boite->setTextFormat(format);
        boite->setBoxWidth(W - 2 * f, true);
        boite->setPlain(contenu);
        addChild(boite);
        boite->setPos(f, y);
        y += std::ceil(boite->boxHeight()) + f;
        return boite;
    };
    texteTirage = texte(tirage, 1.4 * f, true);
    texte(consigne, f, false);

    auto bouton = [&](const QString &legende) {
        auto *b = new BoutonCouleur(legende, int(0.8 * W), singleton->couleurBouton, 0xFFFFFF,
                                    int(1.3 * f));
        addChild(b);
        b->setPos(W / 2.0 - b->corps().width() / 2, y);
        y += b->corps().height() + f;
        return b;
    };
    boutonGuide = bouton(QStringLiteral("Revoir la fiche"));
    const std::optional<PhaseRepetition> phase = PhaseRepetition::depuisNom(nomPhase);
    if (phase && numeroFiche > 0) {
        boutonRepetition = bouton(QStringLiteral("M'enregistrer"));
        connect(boutonRepetition, &Container::clicked, this, [this, phase](const PointerEvent &) {
            if (singleton->cliquePossible)
                singleton->dispatchChangerPage.dispatch(new PageRepetition(*phase, m_numeroFiche));
        });
    }
    boutonTerminer = bouton(QStringLiteral("Terminer"));
    connect(boutonGuide, &Container::clicked, this, [this](const PointerEvent &) {
        if (singleton->cliquePossible)
            singleton->dispatchChangerPage.dispatch(new PagePhase(m_pageDuGuide));
    });
    connect(boutonTerminer, &Container::clicked, this, [this](const PointerEvent &) {
        if (singleton->cliquePossible)
            terminer();
    });

    m_debut = CoreServices::clock().nowMs();
    connect(m_tick, &Timer::timeout, this, [this] { avancer(); });
    m_tick->start(1000, true);
}

void PagePhaseExamen::avancer()
{
    chrono->afficher(int((CoreServices::clock().nowMs() - m_debut) / 1000));
}

void PagePhaseExamen::terminer()
{
    if (estQuittee())
        return;
    m_tick->stop();
    singleton->dispatcherEvenement.dispatch(EventNames::phaseExamenTerminee, nomPhase);
    cliqueBoutonRetour();
}

void PagePhaseExamen::quitterPage()
{
    m_tick->stop();
    if (boutonGuide)
        QObject::disconnect(boutonGuide, nullptr, this, nullptr);
    if (boutonTerminer)
        QObject::disconnect(boutonTerminer, nullptr, this, nullptr);
    if (boutonRepetition)
        QObject::disconnect(boutonRepetition, nullptr, this, nullptr);
}
