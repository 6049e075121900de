// Benchmark 2: opening the guide's longest content page from the home grid, as a tap on its
// tile or link does: the page is built, its file loaded from the app's content and parsed,
// every text laid out, its pictures loaded one after the other, and the window's first paint
// of it done. The page is then left (untimed) and opened again.

#include "support/BenchApp.h"
#include "support/Echantillons.h"
#include "support/Ecrans.h"
#include "support/PlusLonguePage.h"

#include "Main.h"
#include "MesClass/guide/PagePhase.h"

namespace {
void ouvrirPage(benchmark::State &state, QSize ecran)
{
    BenchApp app(ecran);
    app.start();
    const PlusLonguePage::Resultat longue = PlusLonguePage::trouver(app);
    const QString nom = longue.nom;
    const int hauteur = longue.hauteur;
    if (nom.isEmpty()) {
        state.SkipWithError("no content page in the guide");
        return;
    }
    Echantillons echantillons;
    int sansPeinture = 0;
    for (auto _ : state) {
        const int avant = app.peintures();
        echantillons.demarrer();
        app.ouvrir(new PagePhase(nom));
        app.attendreChargements();
        // The last load may already have been painted while the loads were awaited.
        app.peindre();
        echantillons.arreter(state);
        const bool peinte = app.peintures() > avant;
        sansPeinture += peinte ? 0 : 1;
        app.retour();
        app.peindre();
    }
    if (sansPeinture > 0) {
        state.SkipWithError("the page was not painted");
        return;
    }
    echantillons.publier(state, 4.0,
                         QStringLiteral("%1.xml, %2 px high, longest of %3 pages (%4 opened)")
                             .arg(nom)
                             .arg(hauteur)
                             .arg(longue.pagesDistinctes)
                             .arg(longue.pagesOuvertes)
                             .toStdString());
}

[[maybe_unused]] const auto enregistre =
    Ecrans::enregistrer("2 open longest page", ouvrirPage, [](benchmark::internal::Benchmark *b) {
        b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
    });
} // namespace
