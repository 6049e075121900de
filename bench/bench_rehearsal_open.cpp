// Benchmark 2b: opening the oral rehearsal on a card, as the mock exam or a tap on "Tirer une
// fiche" does: the page is built with its controls, the marks file read, the card's page loaded
// for its heading, the countdown started, and the window's first paint of it done. The sound
// module is not loaded on the way: the microphone is looked at once the page is up.

#include "support/BenchApp.h"
#include "support/Echantillons.h"
#include "support/Ecrans.h"

#include "MesClass/repetition/PageRepetition.h"
#include "MesClass/repetition/PhaseRepetition.h"

namespace {
void ouvrirRepetition(benchmark::State &state, QSize ecran)
{
    BenchApp app(ecran);
    app.start();
    Echantillons echantillons;
    int fiche = 0;
    for (auto _ : state) {
        fiche = fiche % 12 + 1;
        echantillons.demarrer();
        app.ouvrir(new PageRepetition(PhaseRepetition::oral(), fiche));
        app.attendreChargements();
        app.peindre();
        echantillons.arreter(state);
        app.retour();
        app.peindre();
    }
    echantillons.publier(state, 4.0, "the twelve oral cards in turn");
}

[[maybe_unused]] const auto enregistre = Ecrans::enregistrer(
    "2b open rehearsal", ouvrirRepetition, [](benchmark::internal::Benchmark *b) {
        b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
    });
} // namespace
