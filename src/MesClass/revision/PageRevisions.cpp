#include "MesClass/revision/PageRevisions.h"

#include "MesClass/ecrit/PageTest2.h"
#include "MesClass/revision/EstimationExamen.h"
#include "MesClass/revision/PageSerieRevisions.h"
#include "MesClass/revision/RevisionsDuJour.h"
#include "MesClass/revision/SuiviRevisions.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/CouleursTexte.h"
#include "platform/TextBox.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"

#include <cmath>

PageRevisions::PageRevisions()
{
    ajouterBoutonRetour();
    titre->setTitre(QStringLiteral("Révisions du jour"));
    const int haut = hauteurTitre();
    m_scrollView = creerScrollView(haut, hauteurEcran - haut);
    QString message;
    m_carnet = SuiviRevisions::lireEtats(&message);
    m_reglage = RevisionsDuJour::lireReglage();
    construire();
    if (!message.isEmpty())
        afficherMessage(message);
    // Back from a series, the page shows what is left.
    singleton->dispatcherEvenement.add(this, [this](const QString &nom, const QString &) {
        if (nom == EventNames::revisionsModifiees && !estQuittee()) {
            m_carnet = SuiviRevisions::lireEtats();
            construire();
        }
    });
}

void PageRevisions::construire()
{
    // Whatever was laid out goes; a button still delivering its tap is deleted later.
    for (TextBox *texte : std::as_const(textes))
        delete texte;
    textes.clear();
    for (BoutonCouleur *bouton : std::as_const(boutons)) {
        QObject::disconnect(bouton, nullptr, this, nullptr);
        bouton->setVisible(false);
        bouton->deleteLater();
    }
    boutons.clear();

    m_plan = RevisionsDuJour::plan(m_carnet, m_reglage);
    const int W = largeurEcran;
    const int f = singleton->taillePolice;
    m_p = f / 2;

    const int nouvelles = int(m_plan.nouvelles().size());
    const int dues = int(m_plan.dues().size());
    QString prochaines;
    if (m_plan.prochainJour().isValid())
        prochaines = QStringLiteral("Prochaines révisions : %1 %2.")
                         .arg(RevisionsDuJour::questions(m_plan.nombreProchainJour()),
                              RevisionsDuJour::texteJour(m_plan.prochainJour()));
    if (m_plan.aFaire() > 0) {
        QString detail;
        if (dues > 0 && nouvelles > 0)
            detail = QStringLiteral(" : %1 à revoir et %2 nouvelles").arg(dues).arg(nouvelles);
        else if (nouvelles > 0)
            detail =
                nouvelles > 1 ? QStringLiteral(", toutes nouvelles") : QStringLiteral(", nouvelle");
        ajouterTexte(QStringLiteral("<b>Aujourd'hui : %1</b>%2.<br>Par séries de dix, celles "
                                    "qui attendent depuis le plus longtemps d'abord.")
                         .arg(RevisionsDuJour::questions(m_plan.aFaire()), detail),
                     f);
        const int serie = int(m_plan.serieSuivante().size());
        boutonPrincipal =
            ajouterBouton(QStringLiteral("Commencer (%1)").arg(serie), int(0.8 * W), 0.1 * W, true);
        if (m_plan.prochainJour().isValid())
            ajouterTexte(QStringLiteral("Ensuite : %1 %2.")
                             .arg(RevisionsDuJour::questions(m_plan.nombreProchainJour()),
                                  RevisionsDuJour::texteJour(m_plan.prochainJour())),
                         0.85 * f);
    } else {
        ajouterTexte(QStringLiteral("<b>Rien à revoir aujourd'hui.</b> ") + prochaines, f);
        boutonPrincipal =
            ajouterBouton(QStringLiteral("Faire une fiche (N°%1)").arg(ficheProposee()),
                          int(0.8 * W), 0.1 * W, true);
    }
    connect(boutonPrincipal, &Container::clicked, this, [this](const PointerEvent &) {
        if (singleton->cliquePossible)
            commencer();
    });

    titreDeSection(QStringLiteral("Date de l'examen"));
    const QDate aujourdhui = RevisionsDuJour::aujourdhui();
    if (m_reglage.examen().isValid() && m_plan.avecExamen()) {
        ajouterTexte(QStringLiteral("Épreuve hors circulation %1 (dans %2 jours).<br>Objectif : "
                                    "<b>%3 %</b> de chances de se souvenir de chaque question ce "
                                    "jour-là, soit environ <b>%4</b> par jour.")
                         .arg(RevisionsDuJour::texteJour(m_reglage.examen()))
                         .arg(aujourdhui.daysTo(m_reglage.examen()))
                         .arg(std::lround(100 * m_plan.cible()))
                         .arg(RevisionsDuJour::questions(qMax(1, m_plan.chargeParJour()))),
                     0.85 * f);
    } else if (m_reglage.examen().isValid()) {
        ajouterTexte(QStringLiteral("La date saisie (%1) est passée : objectif de %2 % de "
                                    "chances de se souvenir de chaque question.")
                         .arg(RevisionsDuJour::date(m_reglage.examen(), true))
                         .arg(std::lround(100 * PlanRevisions::cibleParDefaut)),
                     0.85 * f);
    } else {
        ajouterTexte(QStringLiteral("Aucune date saisie : objectif de %1 % de chances de se "
                                    "souvenir de chaque question.")
                         .arg(std::lround(100 * PlanRevisions::cibleParDefaut)),
                     0.85 * f);
    }
    const int demi = int(0.42 * W);
    auto *moinsSemaine = ajouterBouton(QStringLiteral("− 7 jours"), demi, 0.05 * W, false);
    auto *plusSemaine = ajouterBouton(QStringLiteral("+ 7 jours"), demi, 0.53 * W, true);
    auto *moinsJour = ajouterBouton(QStringLiteral("− 1 jour"), demi, 0.05 * W, false);
    auto *plusJour = ajouterBouton(QStringLiteral("+ 1 jour"), demi, 0.53 * W, true);
    auto *sansDate = ajouterBouton(QStringLiteral("Sans date"), demi, 0.29 * W, true);
    const QList<QPair<BoutonCouleur *, int>> deplacements = {
        {moinsSemaine, -7}, {plusSemaine, 7}, {moinsJour, -1}, {plusJour, 1}, {sansDate, 0}};
    for (const auto &[bouton, jours] : deplacements)
        connect(bouton, &Container::clicked, this, [this, jours](const PointerEvent &) {
            if (singleton->cliquePossible)
                deplacerExamen(jours);
        });

    titreDeSection(QStringLiteral("Nouvelles questions par jour"));
    QString rythme = QStringLiteral("%1 par jour").arg(m_reglage.nouvellesParJour());
    if (m_plan.nouvellesParJour() > m_reglage.nouvellesParJour())
        rythme += QStringLiteral(" ; %1 pour les avoir toutes vues avant l'examen")
                      .arg(m_plan.nouvellesParJour());
    ajouterTexte(QStringLiteral("%1. Encore %2 jamais vues sur %3.")
                     .arg(rythme, RevisionsDuJour::questions(m_plan.nonVues()))
                     .arg(PlanRevisions::nombreQuestions),
                 0.85 * f);
    auto *moins = ajouterBouton(QStringLiteral("Moins"), demi, 0.05 * W, false);
    auto *plus = ajouterBouton(QStringLiteral("Plus"), demi, 0.53 * W, true);
    connect(moins, &Container::clicked, this, [this](const PointerEvent &) {
        if (singleton->cliquePossible)
            changerNouvelles(-1);
    });
    connect(plus, &Container::clicked, this, [this](const PointerEvent &) {
        if (singleton->cliquePossible)
            changerNouvelles(1);
    });

    if (m_scrollView)
        m_scrollView->setContentSize(SizeInt(W, m_p));
    conteneur->graphics().clear();
    conteneur->graphics().fillRect(QRectF(0, 0, W, m_p), 0xFFFFFF, 0);
}

TextBox *PageRevisions::ajouterTexte(const QString &markup, qreal taille)
{
    const int f = singleton->taillePolice;
    auto *boite = new TextBox;
    TextBox::Format format;
    format.size = taille;
    format.colour = 0x000000;
    format.fitLongWords = true;
    boite->setTextFormat(format);
    boite->setBoxWidth(largeurEcran - f, true);
    boite->setMarkup(markup);
    conteneur->addChild(boite);
    boite->setPos(f / 2.0, m_p);
    m_p += int(std::ceil(boite->boxHeight())) + f / 2;
    textes.append(boite);
    return boite;
}

BoutonCouleur *PageRevisions::ajouterBouton(const QString &texte, int largeur, qreal x,
                                            bool aLaLigne)
{
    const int f = singleton->taillePolice;
    auto *bouton = new BoutonCouleur(texte, largeur, singleton->couleurBouton, 0xFFFFFF, f);
    conteneur->addChild(bouton);
    bouton->setPos(x, m_p);
    if (aLaLigne)
        m_p += int(std::ceil(bouton->corps().height())) + f / 2;
    boutons.append(bouton);
    return bouton;
}

void PageRevisions::titreDeSection(const QString &texte)
{
    const int f = singleton->taillePolice;
    auto *boite = ajouterTexte(QString(), 1.1 * f);
    TextBox::Format format = boite->textFormat();
    format.bold = true;
    format.colour = CouleursTexte::bleuAction;
    boite->setTextFormat(format);
    boite->setPlain(texte);
    m_p = int(boite->y() + std::ceil(boite->boxHeight())) + f / 2;
}

void PageRevisions::commencer()
{
    const QStringList serie = m_plan.serieSuivante();
    if (serie.isEmpty())
        singleton->dispatchChangerPage.dispatch(new PageTest2(QString::number(ficheProposee())));
    else
        singleton->dispatchChangerPage.dispatch(new PageSerieRevisions(serie));
}

int PageRevisions::ficheProposee() const
{
    const QList<double> rappels =
        EstimationExamen::rappelsPrevus(m_carnet, RevisionsDuJour::aujourdhui());
    int meilleure = 1;
    double plusBas = 11;
    for (int fiche = 1; fiche <= CarnetRevisions::fiches; ++fiche) {
        double somme = 0;
        for (int ligne = 0; ligne < CarnetRevisions::lignesParFiche; ++ligne)
            somme += rappels.value(fiche + ligne * CarnetRevisions::fiches);
        if (somme < plusBas) {
            plusBas = somme;
            meilleure = fiche;
        }
    }
    return meilleure;
}

void PageRevisions::deplacerExamen(int jours)
{
    const QDate aujourdhui = RevisionsDuJour::aujourdhui();
    if (jours == 0)
        m_reglage.setExamen(QDate());
    else if (!m_reglage.examen().isValid() || m_reglage.examen() <= aujourdhui)
        m_reglage.setExamen(aujourdhui.addDays(8 * 7));
    else
        m_reglage.setExamen(qMax(aujourdhui.addDays(1), m_reglage.examen().addDays(jours)));
    enregistrerReglage();
}

void PageRevisions::changerNouvelles(int difference)
{
    m_reglage.setNouvellesParJour(m_reglage.nouvellesParJour() + difference);
    enregistrerReglage();
}

QString PageRevisions::messageReglageNonEnregistre(const QString &raison)
{
    return QStringLiteral("Le réglage n'a pas pu être enregistré : ") + raison + QLatin1Char('.');
}

void PageRevisions::enregistrerReglage()
{
    if (const std::optional<QString> raison = RevisionsDuJour::enregistrerReglage(m_reglage))
        afficherMessage(messageReglageNonEnregistre(*raison));
    // The page is laid out again by the event, as every page showing the review is.
    singleton->dispatcherEvenement.dispatch(EventNames::revisionsModifiees, QString());
}

void PageRevisions::quitterPage()
{
    for (BoutonCouleur *bouton : std::as_const(boutons))
        QObject::disconnect(bouton, nullptr, this, nullptr);
    libererScrollView(m_scrollView);
}
