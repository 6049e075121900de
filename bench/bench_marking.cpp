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

#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/ecrit/HistoriqueScores.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/ecrit/PageTest2.h"
#include "MesClass/ecrit/Utile.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "tondra/egalite/BanqueQuestions.h"
#include "tondra/question/TexteTestTrel.h"

#include <QFile>
#include <QMap>

namespace {
struct Saisie
{
    QString juste;
    QString faux;
};

// One accepted and one refused typing per bank position, from the table the content test
// proves against the bank.
QMap<int, Saisie> saisiesConnues()
{
    QMap<int, Saisie> saisies;
    QFile table(QStringLiteral(PERMISD_SOURCE_DIR "/tests/content/answers.tsv"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return saisies;
    while (!table.atEnd()) {
        const QString ligne = QString::fromUtf8(table.readLine()).chopped(1);
        const QStringList champs = ligne.split(QLatin1Char('\t'));
        if (ligne.startsWith(QLatin1Char('#')) || champs.size() != 3)
            continue;
        Saisie &saisie = saisies[champs[0].toInt()];
        QString &cible = champs[1] == QLatin1String("accept") ? saisie.juste : saisie.faux;
        if (cible.isEmpty())
            cible = champs[2];
    }
    return saisies;
}

// The files of a user who has taken a thousand tests and missed every question once.
void remplirStockage(const BanqueQuestions &banque)
{
    LoadSaveFichierUTF fichier;
    const int fiches = BanqueQuestions::nombreFiches;
    HistoriqueScores historique = HistoriqueScores::lire(Utile::creerXml(fiches), fiches);
    for (int n = 0; n < 50; ++n)
        for (int f = 0; f < fiches; ++f)
            historique.enregistrerScore(f, n % 11);
    fichier.saveFichier(PageEcrit::fichierNom, historique.texte());
    FichierErreurs erreurs;
    for (int numero = 1; numero <= fiches; ++numero) {
        const QList<QuestionEcrite> questions = banque.fiche(numero);
        for (int i = 0; i < questions.size(); ++i)
            erreurs.ajouterErreur({FichierErreurs::identifiant(i, numero), questions[i].question,
                                   questions[i].image, questions[i].reponse});
    }
    fichier.saveFichier(PageTest::fichierErreurs, erreurs.texte());
}

void marquerEtEnregistrer(benchmark::State &state, QSize ecran)
{
    QFile fichierBanque(QStringLiteral(":/data/permis.xml"));
    const BanqueQuestions banque = fichierBanque.open(QIODevice::ReadOnly)
                                       ? BanqueQuestions::lire(fichierBanque.readAll())
                                       : BanqueQuestions();
    const QMap<int, Saisie> saisies = saisiesConnues();
    if (!banque.estValide() || saisies.isEmpty()) {
        state.SkipWithError("no bank or no table of typed answers");
        return;
    }
    BenchApp app(ecran);
    remplirStockage(banque);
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
