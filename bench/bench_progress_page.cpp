// Benchmark 7: opening the progress page "Progrès" from the guide, as its button does, for a
// heavy user: 50 scores on every fiche, a dated journal of the newest 600 tests, and a mistakes
// file holding every row of the bank. The page reads the three files, works out what it
// shows, draws the chart and the twenty fiche rows, loads the bank for the mistakes by theme,
// and the window's first paint of it is done. The page is then left (untimed) and opened again.
// Benchmark 8 opens "Mes erreurs" on the same files: 200 mistakes, the first thirty laid out.

#include "support/BenchApp.h"
#include "support/Echantillons.h"
#include "support/Ecrans.h"

#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/ecrit/HistoriqueScores.h"
#include "MesClass/apprendre/JournalProgres.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/apprendre/PageErreurs.h"
#include "MesClass/apprendre/PageProgres.h"
#include "MesClass/ecrit/PageTest.h"
#include "MesClass/ecrit/Utile.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "tondra/egalite/BanqueQuestions.h"

#include <QDateTime>
#include <QFile>

namespace {
void remplirStockage(const BanqueQuestions &banque)
{
    LoadSaveFichierUTF fichier;
    const int fiches = BanqueQuestions::nombreFiches;
    HistoriqueScores historique = HistoriqueScores::lire(Utile::creerXml(fiches), fiches);
    JournalProgres journal;
    const QDateTime debut(QDate(2026, 1, 5), QTime(18, 0));
    for (int n = 0; n < 50; ++n) {
        for (int f = 0; f < fiches; ++f) {
            historique.enregistrerScore(f, n % 11);
            journal.ajouter(debut.addSecs(600 * (n * fiches + f)), f, n % 11);
        }
    }
    fichier.saveOctets(PageEcrit::fichierNom, historique.octets());
    fichier.saveOctets(QString::fromLatin1(JournalProgres::nomFichier), journal.octets());
    FichierErreurs erreurs;
    for (int numero = 1; numero <= fiches; ++numero) {
        const QList<QuestionEcrite> questions = banque.fiche(numero);
        for (int i = 0; i < questions.size(); ++i)
            erreurs.ajouterErreur({FichierErreurs::identifiant(i, numero), questions[i].question,
                                   questions[i].image, questions[i].reponse});
    }
    fichier.saveOctets(PageTest::fichierErreurs, erreurs.octets());
}

void ouvrirProgres(benchmark::State &state, QSize ecran)
{
    QFile fichierBanque(QStringLiteral(":/data/permis.xml"));
    const BanqueQuestions banque = fichierBanque.open(QIODevice::ReadOnly)
                                       ? BanqueQuestions::lire(fichierBanque.readAll())
                                       : BanqueQuestions();
    if (!banque.estValide()) {
        state.SkipWithError("no bank");
        return;
    }
    BenchApp app(ecran);
    remplirStockage(banque);
    app.start();

    Echantillons echantillons;
    int incompletes = 0;
    for (auto _ : state) {
        echantillons.demarrer();
        auto *page = new PageProgres;
        app.ouvrir(page);
        app.attendreChargements();
        app.peindre();
        echantillons.arreter(state);
        incompletes += page->estCharge() && page->statistiques.fichesPassees() == 20 ? 0 : 1;
        app.retour();
        app.peindre();
    }
    if (incompletes > 0) {
        state.SkipWithError("the progress page did not show the twenty fiches sat");
        return;
    }
    echantillons.publier(state, 4.0, "50 scores a fiche, 600 dated tests, 200 mistakes");
}

void ouvrirErreurs(benchmark::State &state, QSize ecran)
{
    QFile fichierBanque(QStringLiteral(":/data/permis.xml"));
    const BanqueQuestions banque = fichierBanque.open(QIODevice::ReadOnly)
                                       ? BanqueQuestions::lire(fichierBanque.readAll())
                                       : BanqueQuestions();
    if (!banque.estValide()) {
        state.SkipWithError("no bank");
        return;
    }
    BenchApp app(ecran);
    remplirStockage(banque);
    app.start();
    Echantillons echantillons;
    int incompletes = 0;
    for (auto _ : state) {
        echantillons.demarrer();
        auto *page = new PageErreurs;
        app.ouvrir(page);
        app.attendreChargements();
        app.peindre();
        echantillons.arreter(state);
        incompletes += page->entrees.size() == 200 ? 0 : 1;
        app.retour();
        app.peindre();
    }
    if (incompletes > 0) {
        state.SkipWithError("the mistakes page did not list the 200 mistakes");
        return;
    }
    echantillons.publier(state, 4.0, "200 mistakes, every row of the bank");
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
