// Benchmark 5: marking a fiche and saving its result, on the real pages: a test page opened
// from the written-test menu holds ten typed answers; "Valider" marks them (normalised, then
// compared or matched against their solution expressions), turns the squares, colours the
// answers, shows the expected answer under each wrong one and lays the rows out again, and
// shows the result panel; the menu below hears the score, rewrites sauvEcrit.xml and the dated
// journal and redraws its dots; the page puts the wrong answers at the front of
// sauvQuestMauv.xml and updates the mistakes' follow-up (right answers since). The storage starts
// as a heavy user's: 50 scores on every fiche and a mistakes file holding every row of the bank.
// Each iteration marks the next fiche (seven right answers, three wrong), so the figure is the
// mean over all twenty and "worst" the slowest one; opening and leaving the page are untimed.

#include "support/BenchApp.h"
#include "support/Echantillons.h"
#include "support/Ecrans.h"
#include "support/UtilisateurLourd.h"

#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/ecrit/PageTest2.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "tondra/egalite/BanqueQuestions.h"
#include "tondra/question/TexteTestTrel.h"

namespace {
using UtilisateurLourd::Saisie;

void marquerEtEnregistrer(benchmark::State &state, QSize ecran)
{
    const BanqueQuestions banque = UtilisateurLourd::banque();
    const QMap<int, Saisie> saisies = UtilisateurLourd::saisies(UtilisateurLourd::Choix::Premiere);
    if (!banque.estValide() || saisies.isEmpty()) {
        state.SkipWithError("no bank or no table of typed answers");
        return;
    }
    BenchApp app(ecran);
    UtilisateurLourd::remplirStockage(banque, false);
    app.start();
    app.ouvrir(new PageEcrit(PageEcrit::modeTest));
    app.attendreChargements();
    app.peindre();
    auto *menu = qobject_cast<PageEcrit *>(app.pageCourante());
    if (!menu || menu->bouton2.size() != BanqueQuestions::nombreFiches) {
        state.SkipWithError("the written-test menu has no twenty fiches");
        return;
    }

    Echantillons echantillons;
    int tour = 0;
    int ecarts = 0;
    for (auto _ : state) {
        const int numero = tour++ % BanqueQuestions::nombreFiches + 1;
        state.PauseTiming();
        app.toucher(menu->bouton2.at(numero - 1));
        app.attendreChargements();
        app.peindre();
        auto *page = qobject_cast<PageTest2 *>(app.pageCourante());
        if (!page || page->question.size() != 10) {
            state.SkipWithError("a fiche did not open with ten rows");
            return;
        }
        for (int i = 0; i < page->question.size(); ++i) {
            const Saisie saisie = saisies.value(numero + BanqueQuestions::nombreFiches * i);
            page->question.at(i)->setInputReponse(i < 7 ? saisie.juste : saisie.faux);
        }
        state.ResumeTiming();

        echantillons.demarrer();
        page->cliqueBtValider();
        echantillons.arreter(state);

        state.PauseTiming();
        ecarts += page->compteurBonneReponse == 7 ? 0 : 1;
        app.peindre();
        app.retour();
        app.peindre();
        state.ResumeTiming();
    }
    if (ecarts > 0) {
        state.SkipWithError("the typed answers were not marked as the table says");
        return;
    }
    LoadSaveFichierUTF fichier;
    echantillons.publier(
        state, 2.0,
        QStringLiteral("history %1 B, mistakes file %2 B")
            .arg(fichier.loadFichier(PageEcrit::fichierNom).value_or(QString()).toUtf8().size())
            .arg(fichier.loadFichier(PageTest::fichierErreurs).value_or(QString()).toUtf8().size())
            .toStdString());
}

[[maybe_unused]] const auto enregistre = Ecrans::enregistrer(
    "5 marking+saving", marquerEtEnregistrer, [](benchmark::internal::Benchmark *b) {
        b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);
    });
} // namespace
