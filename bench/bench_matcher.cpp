// Benchmark 7: the matcher alone, on a whole fiche. Each iteration marks the ten answers of the
// next fiche as "Valider" does (StringEgalite::estJuste on the typed text, the bank's answer and
// solution), with the longest accepted and the longest refused typing the table of typed answers
// gives for each question, alternately; the figure is the mean over all twenty fiches and
// "worst" the slowest. A second row marks hostile input: the longest answer the field lets
// anyone type, full of number words, "ou" and "pas", against the bank's solutions and against
// patterns that backtrack without end in an ordinary regex engine; then those patterns on an
// answer at the marking limit made of a hundred alternatives.

#include "support/Echantillons.h"
#include "support/UtilisateurLourd.h"

#include "tondra/egalite/BanqueQuestions.h"
#include "tondra/egalite/StringEgalite.h"

#include <QMap>

namespace {
using UtilisateurLourd::Saisie;

void marquerUneFiche(benchmark::State &state)
{
    const BanqueQuestions questions = UtilisateurLourd::banque();
    const QMap<int, Saisie> saisies =
        UtilisateurLourd::saisies(UtilisateurLourd::Choix::PlusLongue);
    if (!questions.estValide() || saisies.isEmpty()) {
        state.SkipWithError("no bank or no table of typed answers");
        return;
    }
    QList<QList<QuestionEcrite>> fiches;
    for (int n = 1; n <= BanqueQuestions::nombreFiches; ++n)
        fiches.append(questions.fiche(n));

    StringEgalite matcher;
    Echantillons echantillons;
    int tour = 0;
    int ecarts = 0;
    for (auto _ : state) {
        const int numero = tour++ % BanqueQuestions::nombreFiches + 1;
        const QList<QuestionEcrite> &fiche = fiches.at(numero - 1);
        int justes = 0;
        echantillons.demarrer();
        for (int i = 0; i < fiche.size(); ++i) {
            const Saisie &saisie = saisies[numero + BanqueQuestions::nombreFiches * i];
            const QuestionEcrite &q = fiche.at(i);
            justes += StringEgalite::estJuste(matcher, i % 2 == 0 ? saisie.juste : saisie.faux,
                                              q.reponse, q.solution, q.nan, q.question)
                          ? 1
                          : 0;
        }
        echantillons.arreter(state);
        ecarts += justes == 5 ? 0 : 1;
    }
    if (ecarts > 0) {
        state.SkipWithError("the typed answers were not marked as the table says");
        return;
    }
    echantillons.publier(state, 1.0, "ten answers, the longest typings of the table");
}

void marquerDesReponsesHostiles(benchmark::State &state)
{
    const BanqueQuestions questions = UtilisateurLourd::banque();
    if (!questions.estValide()) {
        state.SkipWithError("no bank");
        return;
    }
    QString hostile;
    while (hostile.size() < StringEgalite::longueurMaxReponse)
        hostile += QStringLiteral("quatre-vingt-dix-neuf ou pas aaaa ");
    hostile.truncate(StringEgalite::longueurMaxReponse);
    QString alternatives;
    while (alternatives.size() < StringEgalite::longueurMaxReponseMarquee)
        alternatives += QStringLiteral("a ou ");
    const QList<QString> motifs = {QStringLiteral("(a*)*b"), QStringLiteral("[ab]*c"),
                                   QStringLiteral("(a|aa)*$&!x")};

    StringEgalite matcher;
    Echantillons echantillons;
    int tour = 0;
    for (auto _ : state) {
        const int numero = tour++ % BanqueQuestions::nombreFiches + 1;
        echantillons.demarrer();
        for (const QuestionEcrite &q : questions.fiche(numero))
            benchmark::DoNotOptimize(StringEgalite::estJuste(matcher, hostile, q.reponse,
                                                             q.solution, q.nan, q.question));
        for (const QString &motif : motifs) {
            benchmark::DoNotOptimize(
                StringEgalite::estJuste(matcher, hostile, QString(), motif, false));
            benchmark::DoNotOptimize(
                StringEgalite::estJuste(matcher, alternatives, QString(), motif, false));
        }
        echantillons.arreter(state);
    }
    echantillons.publier(state, 2.0,
                         "a fiche and three backtracking patterns on a 200-character answer; the "
                         "patterns on 500 characters of \"a ou\"");
}

[[maybe_unused]] const auto fiche = [] {
    return benchmark::RegisterBenchmark("7 matcher, one fiche/-", marquerUneFiche)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(2000);
}();
[[maybe_unused]] const auto hostile = [] {
    return benchmark::RegisterBenchmark("7 matcher, hostile answer/-", marquerDesReponsesHostiles)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(200);
}();
} // namespace
