#include "MesClass/examen/PageExamenBlanc.h"

#include "MesClass/bilan/PageBilan.h"
#include "MesClass/examen/PagePhaseExamen.h"
#include "MesClass/ecrit/PageTest2.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/TextBox.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"

#include <QRandomGenerator>

#include <cmath>

namespace {
quint32 tirage(std::optional<quint32> graine)
{
    return graine ? *graine : QRandomGenerator::global()->generate();
}

QString minutes(int secondes)
{
    return QString::number(secondes / 60) + QStringLiteral(" min");
}
} // namespace

PageExamenBlanc::PageExamenBlanc(std::optional<quint32> graine) : examen(tirage(graine))
{
    ajouterBoutonRetour();
    titre->setTitre(QStringLiteral("Examen blanc"));
    const int hauteurBarre = hauteurTitre();
    scrollView = creerScrollView(hauteurBarre, hauteurEcran - hauteurBarre);
    construire();
    singleton->dispatcherEvenement.add(
        this, [this](const QString &nom, const QString &valeur) { gestionEvenement(nom, valeur); });
}

TextBox *PageExamenBlanc::ajouterTexte(const QString &markup, int &y, qreal taille)
{
    const int f = singleton->taillePolice;
    auto *boite = new TextBox;
    TextBox::Format format;
    format.size = taille;
    format.breakLongWords = true;
    boite->setTextFormat(format);
    boite->setBoxWidth(largeurEcran - 2 * f, true);
    boite->setMarkup(markup);
    conteneur->addChild(boite);
    boite->setPos(f, y);
    y += int(std::ceil(boite->boxHeight())) + f / 2;
    textes.append(boite);
    return boite;
}

BoutonCouleur *PageExamenBlanc::ajouterBouton(const QString &texte, int &y)
{
    const int f = singleton->taillePolice;
    auto *bouton = new BoutonCouleur(texte, int(0.9 * largeurEcran), singleton->couleurBouton,
                                     0xFFFFFF, int(1.2 * f));
    conteneur->addChild(bouton);
    bouton->setPos(largeurEcran / 2.0 - bouton->corps().width() / 2, y);
    y += int(bouton->corps().height()) + f;
    return bouton;
}

void PageExamenBlanc::construire()
{
    const int f = singleton->taillePolice;
    using Etape = ExamenBlanc::Etape;
    const Etape etape = examen.etape();
    int y = f;

    auto ligne = [&](const QString &nom, const QString &detail, bool faite, bool courante) {
        const QString marque =
            faite ? QStringLiteral("✓ ") : (courante ? QStringLiteral("▶ ") : QStringLiteral("• "));
        ajouterTexte(QStringLiteral("%1<b>%2</b> : %3").arg(marque, nom, detail), y, f);
    };
    QString ecrit =
        QStringLiteral("fiche N°%1, %2").arg(examen.fiche()).arg(minutes(ExamenBlanc::dureeEcrit));
    if (examen.scoreEcrit() >= 0)
        ecrit = QStringLiteral("fiche N°%1, %2/10, note %3")
                    .arg(examen.fiche())
                    .arg(examen.scoreEcrit())
                    .arg(ExamenBlanc::texteNote(examen.pointsDeLEcrit()));
    ligne(QStringLiteral("Interrogation écrite"), ecrit, etape != Etape::Ecrit,
          etape == Etape::Ecrit);
    if (etape == Etape::Arrete) {
        ajouterTexte(QStringLiteral("<b>Moins de 5 bonnes réponses : éliminatoire.</b> L'examen "
                                    "s'arrête ici, comme le vrai. Revoyez vos erreurs avant de "
                                    "recommencer."),
                     y, f);
    } else {
        ligne(QStringLiteral("Thème tiré au sort"),
              QStringLiteral("thème N°%1, %2")
                  .arg(examen.theme())
                  .arg(minutes(ExamenBlanc::dureeTheme)),
              etape == Etape::Oral || etape == Etape::Bilan, etape == Etape::Theme);
        ligne(QStringLiteral("Interrogation orale"),
              QStringLiteral("fiche N°%1, %2")
                  .arg(examen.oral())
                  .arg(minutes(ExamenBlanc::dureeOral)),
              etape == Etape::Bilan, etape == Etape::Oral);
    }

    QString suite;
    switch (etape) {
    case Etape::Ecrit:
        suite = QStringLiteral("Commencer l'écrit");
        break;
    case Etape::Theme:
        suite = QStringLiteral("Passer au thème");
        break;
    case Etape::Oral:
        suite = QStringLiteral("Passer à l'oral");
        break;
    case Etape::Bilan:
    case Etape::Arrete:
        suite = QStringLiteral("Ouvrir la fiche bilan");
        break;
    }
    boutonSuite = ajouterBouton(suite, y);
    connect(boutonSuite, &Container::clicked, this, [this](const PointerEvent &) {
        if (singleton->cliquePossible)
            continuer();
    });
    if (etape == Etape::Bilan || etape == Etape::Arrete) {
        boutonNouveau = ajouterBouton(QStringLiteral("Nouvel examen blanc"), y);
        connect(boutonNouveau, &Container::clicked, this, [this](const PointerEvent &) {
            if (singleton->cliquePossible)
                recommencer();
        });
    }
    ajouterTexte(QStringLiteral("Comme le jour de l'examen : l'interrogation écrite sur une fiche "
                                "tirée au hasard, puis un thème et une fiche orale tirés au "
                                "hasard, chacun avec son temps. À la fin, la fiche bilan s'ouvre "
                                "avec la note de l'écrit déjà mise."),
                 y, 0.85 * f);
    ajouterTexte(QStringLiteral("<i>Aucun texte ne fixe la durée du thème ni de l'oral : "
                                "l'application vous laisse %1 pour chacun.</i>")
                     .arg(minutes(ExamenBlanc::dureeTheme)),
                 y, 0.8 * f);
    scrollView->setContentSize(SizeInt(largeurEcran, y));
    conteneur->graphics().fillRect(QRectF(0, 0, largeurEcran, y), 0xFFFFFF, 0);
}

void PageExamenBlanc::vider()
{
    if (boutonSuite)
        QObject::disconnect(boutonSuite, nullptr, this, nullptr);
    if (boutonNouveau)
        QObject::disconnect(boutonNouveau, nullptr, this, nullptr);
    conteneur->deleteChildren();
    conteneur->graphics().clear();
    textes.clear();
}

void PageExamenBlanc::continuer()
{
    using Etape = ExamenBlanc::Etape;
    switch (examen.etape()) {
    case Etape::Ecrit: {
        auto *test = new PageTest2(QString::number(examen.fiche()));
        test->compterARebours(ExamenBlanc::dureeEcrit);
        // Only the exam's own written test gives its mark: a test opened from elsewhere in
        // between (its "Mes erreurs", then the written tests) is not the exam's.
        connect(test, &PageTest::scoreMarque, this,
                [this](int score) { suivreEtape([this, score] { examen.ecritTermine(score); }); });
        connect(test, &PageTest::scoreCorrige, this,
                [this](int score) { suivreEtape([this, score] { examen.ecritCorrige(score); }); });
        singleton->dispatchChangerPage.dispatch(test);
        return;
    }
    case Etape::Theme:
        singleton->dispatchChangerPage.dispatch(new PagePhaseExamen(
            PagePhaseExamen::phaseTheme, QStringLiteral("Thème"),
            QStringLiteral("Thème N°%1").arg(examen.theme()),
            QStringLiteral(
                "Traitez ce thème à voix haute, comme devant l'examinateur (« M'enregistrer » "
                "pour vous réécouter), puis touchez « Terminer »."),
            QStringLiteral("phase5%1").arg(examen.theme()), ExamenBlanc::dureeTheme,
            examen.theme()));
        return;
    case Etape::Oral:
        singleton->dispatchChangerPage.dispatch(new PagePhaseExamen(
            PagePhaseExamen::phaseOral, QStringLiteral("Oral"),
            QStringLiteral("Fiche orale N°%1").arg(examen.oral()),
            QStringLiteral("Répondez à voix haute aux questions de cette fiche, comme devant "
                           "l'examinateur (« M'enregistrer » pour vous réécouter), puis touchez "
                           "« Terminer »."),
            QStringLiteral("oral%1").arg(examen.oral()), ExamenBlanc::dureeOral, examen.oral()));
        return;
    case Etape::Bilan:
    case Etape::Arrete: {
        auto *page = new PageBilan;
        // The written test's line is the sheet's first.
        page->marquerPhase(0, examen.pointsDeLEcrit());
        feuille = page;
        singleton->dispatchChangerPage.dispatch(page);
        return;
    }
    }
}

void PageExamenBlanc::gestionEvenement(const QString &nom, const QString &valeur)
{
    if (nom == EventNames::phaseExamenTerminee && valeur == PagePhaseExamen::phaseTheme)
        suivreEtape([this] { examen.themeTermine(); });
    else if (nom == EventNames::phaseExamenTerminee && valeur == PagePhaseExamen::phaseOral)
        suivreEtape([this] { examen.oralTermine(); });
}

void PageExamenBlanc::suivreEtape(const std::function<void()> &changement)
{
    using Etape = ExamenBlanc::Etape;
    const Etape avant = examen.etape();
    const int scoreAvant = examen.scoreEcrit();
    changement();
    if (examen.etape() != avant || examen.scoreEcrit() != scoreAvant) {
        vider();
        construire();
    }
    // The run is over: the sheet opens by itself, once the oral's page has left the stack.
    if (avant == Etape::Oral && examen.etape() == Etape::Bilan)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!estQuittee() && isVisible())
                    continuer();
            },
            Qt::QueuedConnection);
}

void PageExamenBlanc::recommencer()
{
    examen = ExamenBlanc(QRandomGenerator::global()->generate());
    vider();
    construire();
}

void PageExamenBlanc::quitterPage()
{
    vider();
    libererScrollView(scrollView);
}
