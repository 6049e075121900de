// Benchmark 3: opening a test page from the written-test menu, as a tap on a fiche tile does:
// the page is built, the bank permis.xml loaded and read, the fiche's ten questions taken by
// the fiche rule and laid out as ten rows with their text pictures, the native field set to
// answer mode, and the window's first paint of the page done. Each iteration opens the next
// fiche (1 to 20) and leaves it untimed.

#include "support/BenchApp.h"
#include "support/Echantillons.h"
#include "support/Ecrans.h"

#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/ecrit/PageTest2.h"
#include "tondra/bouton/BoutonIndexCouleur.h"

namespace {
void ouvrirTest(benchmark::State &state, QSize ecran)
{
    BenchApp app(ecran);
    app.start();
    app.ouvrir(new PageEcrit(PageEcrit::modeTest));
    app.attendreChargements();
    app.peindre();
    auto *menu = qobject_cast<PageEcrit *>(app.pageCourante());
    if (!menu || menu->bouton2.size() != 20) {
        state.SkipWithError("the written-test menu has no twenty fiches");
        return;
    }
    Echantillons echantillons;
    int tour = 0;
    int rates = 0;
    for (auto _ : state) {
        const int fiche = tour++ % int(menu->bouton2.size());
        const int avant = app.peintures();
        echantillons.demarrer();
        app.toucher(menu->bouton2.at(fiche));
        app.attendreChargements();
        app.peindre();
        echantillons.arreter(state);
        auto *page = qobject_cast<PageTest2 *>(app.pageCourante());
        if (!page || page->question.size() != 10 || app.peintures() == avant)
            ++rates;
        app.retour();
        app.peindre();
    }
    if (rates > 0) {
        state.SkipWithError("a fiche did not open with ten painted rows");
        return;
    }
    echantillons.publier(state, 4.0, "fiches 1 to 20 in turn");
}

[[maybe_unused]] const auto enregistre =
    Ecrans::enregistrer("3 open test page", ouvrirTest, [](benchmark::internal::Benchmark *b) {
        b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
    });
} // namespace
