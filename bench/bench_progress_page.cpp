// Benchmark 7: opening the progress page "Progrès" from the guide, as its button does, for a
// heavy user: 50 scores on every fiche, a dated journal of the newest 600 tests, and a mistakes
// file holding every row of the bank. The page reads the three files, works out what it
// shows, draws the chart and the twenty fiche rows, loads the bank for the mistakes by theme,
// and the window's first paint of it is done. The page is then left (untimed) and opened again.
// Benchmark 8 opens "Mes erreurs" on the same files: 200 mistakes, the first thirty laid out.

#include "support/BenchApp.h"
#include "support/Echantillons.h"
#include "support/Ecrans.h"
#include "support/UtilisateurLourd.h"

#include "MesClass/apprendre/PageErreurs.h"
#include "MesClass/apprendre/PageProgres.h"
#include "tondra/egalite/BanqueQuestions.h"

#include <string>

namespace {
// Opens the page `ouvrir` makes, for a heavy user, as many times as the benchmark runs;
// `complete` tells whether the page showed all it should (else `manque` is the error).
template <typename Page, typename Ouvrir, typename Complete>
void ouvrirPage(benchmark::State &state, QSize ecran, Ouvrir ouvrir, Complete complete,
                const char *manque, const std::string &notes)
{
    const BanqueQuestions banque = UtilisateurLourd::banque();
    if (!banque.estValide()) {
        state.SkipWithError("no bank");
        return;
    }
    BenchApp app(ecran);
    UtilisateurLourd::remplirStockage(banque, true);
    app.start();

    Echantillons echantillons;
    int incompletes = 0;
    for (auto _ : state) {
        echantillons.demarrer();
        Page *page = ouvrir();
        app.ouvrir(page);
        app.attendreChargements();
        app.peindre();
        echantillons.arreter(state);
        incompletes += complete(page) ? 0 : 1;
        app.retour();
        app.peindre();
    }
    if (incompletes > 0) {
        state.SkipWithError(manque);
        return;
    }
    echantillons.publier(state, 4.0, notes);
}

void ouvrirProgres(benchmark::State &state, QSize ecran)
{
    ouvrirPage<PageProgres>(
        state, ecran, [] { return new PageProgres; },
        [](PageProgres *page) {
            return page->estCharge() && page->statistiques.fichesPassees() == 20;
        },
        "the progress page did not show the twenty fiches sat",
        "50 scores a fiche, 600 dated tests, 200 mistakes");
}

void ouvrirErreurs(benchmark::State &state, QSize ecran)
{
    ouvrirPage<PageErreurs>(
        state, ecran, [] { return new PageErreurs; },
        [](PageErreurs *page) { return page->entrees.size() == 200; },
        "the mistakes page did not list the 200 mistakes", "200 mistakes, every row of the bank");
}

[[maybe_unused]] const auto enregistreErreurs = Ecrans::enregistrer(
    "8 open mistakes page", ouvrirErreurs, [](benchmark::internal::Benchmark *b) {
        b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
    });

[[maybe_unused]] const auto enregistre = Ecrans::enregistrer(
    "7 open progress page", ouvrirProgres, [](benchmark::internal::Benchmark *b) {
        b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
    });
} // namespace
