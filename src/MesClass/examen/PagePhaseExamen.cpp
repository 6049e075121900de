#include "MesClass/examen/PagePhaseExamen.h"

#include "MesClass/guide/LecturePage.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/repetition/PageRepetition.h"
#include "MesClass/repetition/PhaseRepetition.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/TypographieFrancaise.h"
#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/question/ChronoEpreuve.h"

#include <pugixml.hpp>

#include <cmath>

namespace {
TextBox *texte(Container *dans, qreal taille, bool gras, int largeur, Qt::Alignment alignement)
{
    auto *boite = new TextBox;
    TextBox::Format format;
    // At the text size the candidate chose; a word wider than the page breaks.
    format.size = taille * MonSingleton::getInstance()->echelleTexte;
    format.breakLongWords = true;
    format.bold = gras;
    format.alignment = alignement;
    boite->setTextFormat(format);
    boite->setBoxWidth(largeur, true);
    dans->addChild(boite);
    return boite;
}
} // namespace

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
    const int haut = hauteurBarre + int(chrono->hauteur());
    scrollView = creerScrollView(haut, hauteurEcran - haut);

    texteTirage = texte(conteneur, 1.4 * f, true, W - 2 * f, Qt::AlignHCenter);
    texteTirage->setPlain(TypographieFrancaise::espacer(tirage));
    texteSujet = texte(conteneur, 1.1 * f, true, W - 2 * f, Qt::AlignHCenter);
    textePoints = texte(conteneur, f, false, W - 2 * f, Qt::AlignLeft);
    m_consigne = texte(conteneur, f, false, W - 2 * f, Qt::AlignHCenter);
    m_consigne->setPlain(TypographieFrancaise::espacer(consigne));

    auto bouton = [&](const QString &legende) {
        auto *b = new BoutonCouleur(legende, int(0.8 * W), singleton->couleurBouton, 0xFFFFFF,
                                    int(1.3 * f));
        conteneur->addChild(b);
        return b;
    };
    boutonGuide = bouton(QStringLiteral("Revoir la fiche"));
    const std::optional<PhaseRepetition> phase = PhaseRepetition::depuisNom(nomPhase);
    if (phase && numeroFiche > 0) {
        boutonRepetition = bouton(QStringLiteral("M'enregistrer"));
        connect(boutonRepetition, &Container::clicked, this, [this, phase](const PointerEvent &) {
            if (!singleton->cliquePossible)
                return;
            // The recording runs within this phase's time, not the rehearsal's own.
            auto *repetition = new PageRepetition(*phase, m_numeroFiche);
            repetition->suivreEpreuve(m_finMs);
            singleton->dispatchChangerPage.dispatch(repetition);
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
    disposer();
    chargerPageNommee(m_pageDuGuide, [this](const QByteArray &data) { lirePage(data); });

    m_debut = CoreServices::clock().nowMs();
    m_finMs = m_debut + qint64(dureeSecondes) * 1000;
    connect(m_tick, &Timer::timeout, this, [this] { avancer(); });
    m_tick->start(1000, true);
}

void PagePhaseExamen::lirePage(const QByteArray &data)
{
    if (estQuittee())
        return;
    pugi::xml_document document;
    const std::optional<pugi::xml_node> racine = LecturePage::racine(document, data);
    if (!racine)
        return;
    m_sujet = LecturePage::texte(racine->child("h1"));
    // An oral card's headings, or the links to its sub-pages, name what the examiner asks
    // about; the paragraphs under them are the answers, left to "Revoir la fiche".
    m_points.clear();
    if (nomPhase == phaseOral) {
        for (const pugi::xml_node &element : racine->children()) {
            const std::string_view nom = element.name();
            if (nom != "h2" && nom != "a")
                continue;
            const QString point = LecturePage::texte(element).simplified();
            // The card's last heading says how the phase is marked: no question of its own.
            if (!point.isEmpty() && point != QStringLiteral("À l'examen"))
                m_points.append(point);
        }
    }
    texteSujet->setPlain(TypographieFrancaise::espacer(m_sujet));
    QString liste;
    if (!m_points.isEmpty()) {
        liste = QStringLiteral("L'examinateur vous interroge sur :");
        for (const QString &point : std::as_const(m_points))
            liste += QStringLiteral("<br/>• ") + point.toHtmlEscaped();
    }
    textePoints->setMarkup(TypographieFrancaise::espacerMarkup(liste));
    disposer();
}

void PagePhaseExamen::disposer()
{
    const int W = largeurEcran;
    const int f = singleton->taillePolice;
    qreal y = f;
    auto placer = [&](TextBox *boite) {
        boite->setVisible(!boite->plainText().isEmpty());
        if (!boite->isVisible())
            return;
        boite->setPos(f, y);
        y += std::ceil(boite->boxHeight()) + f;
    };
    placer(texteTirage);
    placer(texteSujet);
    placer(textePoints);
    placer(m_consigne);
    for (BoutonCouleur *b : {boutonGuide.data(), boutonRepetition.data(), boutonTerminer.data()}) {
        if (!b)
            continue;
        b->setPos(W / 2.0 - b->corps().width() / 2, y);
        y += b->corps().height() + f;
    }
    scrollView->setContentSize(SizeInt(W, int(y)));
    conteneur->graphics().clear();
    conteneur->graphics().fillRect(QRectF(0, 0, W, y), 0xFFFFFF, 0);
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
    libererScrollView(scrollView);
}
