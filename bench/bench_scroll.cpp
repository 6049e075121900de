// Benchmark 4: one frame of a glide on the guide's longest content page: the frame tick steps
// the scroll view (velocity, position, scroll bar) and the window repaints what moved. The
// finger flicks the content (press, three 40-pixel moves 16 ms apart, release), then only the
// frames that glide are timed; when the glide ends, the content springs back untimed and the
// next flick goes the other way.

#include "support/BenchApp.h"
#include "support/Echantillons.h"
#include "support/Ecrans.h"
#include "support/PlusLonguePage.h"

#include "MesClass/guide/PagePhase.h"
#include "platform/Stage.h"
#include "scroll/ScrollView.h"

namespace {
void lancer(BenchApp &app, ScrollView *vue, int sens)
{
    const QPointF centre =
        vue->mapToScene(QPointF(vue->viewportSize().width / 2.0, vue->viewportSize().height / 2.0));
    QPointF point = centre - QPointF(0, sens * 60);
    app.stage().press(point, true);
    for (int i = 0; i < 3; ++i) {
        app.clock().advance(16);
        point += QPointF(0, sens * 40);
        app.stage().move(point, true);
        app.frames().step(1);
    }
    app.clock().advance(16);
    app.stage().release(point, true);
    app.peindre();
}

void defiler(benchmark::State &state, QSize ecran)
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
    auto *page = new PagePhase(nom);
    app.ouvrir(page);
    app.attendreChargements();
    app.peindre();
    ScrollView *vue = page->scrollView;
    if (!vue || hauteur <= vue->viewportSize().height) {
        state.SkipWithError("the longest page does not scroll");
        return;
    }

    Echantillons echantillons;
    int sens = -1;
    int sansPeinture = 0;
    int lancers = 0;
    for (auto _ : state) {
        if (!vue->isGlidingY()) {
            // Let the spring-back finish, then flick again the other way.
            for (int i = 0; i < 200 && (vue->isSpringingBackY() || vue->isGlidingY()); ++i)
                app.frames().step(1);
            app.peindre();
            lancer(app, vue, sens);
            sens = -sens;
            ++lancers;
        }
        app.clock().advance(16);
        echantillons.demarrer();
        app.frames().step(1);
        const bool peinte = app.peindre();
        echantillons.arreter(state);
        sansPeinture += peinte ? 0 : 1;
    }
    echantillons.publier(state, 2.0,
                         QStringLiteral("%1.xml, %2 flicks, %3 frames without a paint")
                             .arg(nom)
                             .arg(lancers)
                             .arg(sansPeinture)
                             .toStdString());
}

[[maybe_unused]] const auto enregistre =
    Ecrans::enregistrer("4 scroll frame (glide)", defiler, [](benchmark::internal::Benchmark *b) {
        b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1000);
    });
} // namespace
