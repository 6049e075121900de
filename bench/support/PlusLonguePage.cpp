#include "PlusLonguePage.h"

#include "BenchApp.h"
#include "ParcoursGuide.h"

#include "MesClass/guide/PagePhase.h"

PlusLonguePage::Resultat PlusLonguePage::trouver(BenchApp &app)
{
    Resultat resultat;
    // Profiling runs name the page instead of browsing the guide for it.
    if (const QString donne = qEnvironmentVariable("PERMISD_BENCH_PAGE"); !donne.isEmpty()) {
        auto *page = new PagePhase(donne);
        app.ouvrir(page);
        app.attendreChargements();
        resultat = {donne, page->hauteurContenu(), 1, 1};
        app.retour();
        app.peindre();
        return resultat;
    }
    ParcoursGuide parcours(app);
    parcours.aChaquePage = [&](ExtendsClass *page) {
        auto *phase = qobject_cast<PagePhase *>(page);
        if (phase && (resultat.nom.isEmpty() || phase->hauteurContenu() > resultat.hauteur)) {
            resultat.hauteur = phase->hauteurContenu();
            resultat.nom = phase->racine;
        }
    };
    parcours.parcourir();
    resultat.pagesOuvertes = parcours.ouvertures();
    resultat.pagesDistinctes = int(parcours.pagesVues().size());
    return resultat;
}
