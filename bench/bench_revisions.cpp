// Benchmark 9: the daily review for a candidate who has answered every question of the bank
// for weeks (200 memory states, a full journal of answers) and set an exam date six weeks
// ahead. "9 open daily review" is from pushing "Révisions du jour" to the end of its first
// paint: the record and the settings read, the target worked out for the exam date, the due
// questions sorted, the page laid out. "9 memory after a fiche" is what a marked fiche adds
// on its own thread: the record read and parsed, ten answers graded, the record written out
// as text (the disk's wait overlaps the mistakes file's). "9 readiness estimate" is the
// progress page's "Prêt pour l'examen ?": each question's recall on the exam day, the law of
// every fiche's score, and each theme weighed against the risk.

#include "support/BenchApp.h"
#include "support/BenchClock.h"
#include "support/Echantillons.h"
#include "support/Ecrans.h"

#include "MesClass/apprendre/StatistiquesProgres.h"
#include "MesClass/reglages/ReglageTexte.h"
#include "MesClass/revision/CarnetRevisions.h"
#include "MesClass/revision/EstimationExamen.h"
#include "MesClass/revision/PageRevisions.h"
#include "MesClass/revision/PlanRevisions.h"
#include "MesClass/revision/ReglageRevisions.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "scroll/ScrollView.h"

#include <QFile>

namespace {
// The bench clock keeps the machine's date.
const QDate aujourdhui = QDate::currentDate();

/// Six weeks of answers, a question in seven wrong each time.
CarnetRevisions carnetLourd()
{
    CarnetRevisions carnet;
    for (int jour = -42; jour < 0; jour += 3)
        for (int p = 1; p <= PlanRevisions::nombreQuestions; ++p)
            carnet.noter(PlanRevisions::identifiant(p),
                         (p + jour) % 7 ? ModeleFsrs::Bien : ModeleFsrs::Encore,
                         aujourdhui.addDays(jour + p % 3));
    return carnet;
}

void remplirStockage()
{
    LoadSaveFichierUTF fichier;
    fichier.saveOctets(QString::fromLatin1(CarnetRevisions::nomFichier), carnetLourd().octets());
    ReglageRevisions reglage;
    reglage.setExamen(aujourdhui.addDays(42));
    fichier.saveFichier(ReglageTexte::nomFichier, reglage.dansTexte(QString()));
}

void ouvrirRevisions(benchmark::State &state, QSize ecran)
{
    BenchApp app(ecran);
    remplirStockage();
    app.start();
    Echantillons echantillons;
    int incompletes = 0;
    for (auto _ : state) {
        echantillons.demarrer();
        auto *page = new PageRevisions;
        app.ouvrir(page);
        app.peindre();
        echantillons.arreter(state);
        incompletes += page->plan().avecExamen() && page->boutonPrincipal ? 0 : 1;
        app.retour();
        app.peindre();
    }
    if (incompletes > 0) {
        state.SkipWithError("the daily review did not show the exam's plan");
        return;
    }
    echantillons.publier(state, 4.0, "200 states, a full journal, an exam in six weeks");
}

void noterUneFiche(benchmark::State &state)
{
    const QByteArray stocke = carnetLourd().octets();
    Echantillons echantillons;
    int tour = 0;
    for (auto _ : state) {
        const int fiche = tour++ % CarnetRevisions::fiches + 1;
        echantillons.demarrer();
        CarnetRevisions carnet = CarnetRevisions::lireOctets(stocke);
        for (int ligne = 0; ligne < CarnetRevisions::lignesParFiche; ++ligne)
            carnet.noter(QStringLiteral("%1-%2").arg(ligne).arg(fiche),
                         ligne == 3 ? ModeleFsrs::Encore : ModeleFsrs::Bien, aujourdhui);
        benchmark::DoNotOptimize(carnet.octets());
        echantillons.arreter(state);
    }
    echantillons.publier(state, 0.5, "read, ten answers graded, written out; 200 states");
}

void estimer(benchmark::State &state)
{
    QFile fichierBanque(QStringLiteral(":/data/permis.xml"));
    if (!fichierBanque.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no bank");
        return;
    }
    const QStringList themes = StatistiquesProgres::themesDeLaBanque(fichierBanque.readAll());
    const CarnetRevisions carnet = carnetLourd();
    Echantillons echantillons;
    for (auto _ : state) {
        echantillons.demarrer();
        const EstimationExamen estimation = EstimationExamen::calculer(
            EstimationExamen::rappelsPrevus(carnet, aujourdhui.addDays(42)), themes);
        benchmark::DoNotOptimize(estimation.eliminatoire());
        echantillons.arreter(state);
    }
    echantillons.publier(state, 2.0, "200 questions, the bank's themes weighed");
}

[[maybe_unused]] const auto page = Ecrans::enregistrer(
    "9 open daily review", ouvrirRevisions, [](benchmark::internal::Benchmark *b) {
        b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
    });
[[maybe_unused]] const auto fiche = [] {
    return benchmark::RegisterBenchmark("9 memory after a fiche/-", noterUneFiche)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(500);
}();
[[maybe_unused]] const auto estimation = [] {
    return benchmark::RegisterBenchmark("9 readiness estimate/-", estimer)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(500);
}();
} // namespace
