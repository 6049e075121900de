/*
 * Checks the spaced revision of the 200 questions, from one answer to the exam forecast.
 * ModeleFsrs turns a mark and the days elapsed into stability and difficulty; CarnetRevisions
 * keeps that state for each question answered, with a journal of answers. From it PlanRevisions
 * works out what is due, how many new questions to add and the target recall, and EstimationExamen
 * turns chances of recall into chances of each score. Dates are passed in as arguments, so the
 * cases use fixed days. Positions run from 1 to 200, while the notebook uses row-fiche ids.
 */
#include "MesClass/revision/CarnetRevisions.h"
#include "MesClass/revision/EstimationExamen.h"
#include "MesClass/revision/ModeleFsrs.h"
#include "MesClass/revision/PlanRevisions.h"
#include "MesClass/revision/ReglageRevisions.h"
#include "kavel/fichier/StoredText.h"
#include "kavel/sauvegarde/ResumeSauvegarde.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

using Note = ModeleFsrs::Note;
using Sequence = QList<QPair<int, int>>; // note, days since the previous answer

// Lets a test table hold a Sequence. The alias matters too: the comma inside the list's type would
// split the arguments of macros such as this one and QFETCH.
Q_DECLARE_METATYPE(Sequence)

namespace {
const QDate lundi(2027, 1, 4);

ModeleFsrs::Etat derouler(const Sequence &sequence)
{
    // The first answer has no earlier state to build on, so its day count is not used; the
    // sequence must hold at least one answer.
    ModeleFsrs::Etat etat = ModeleFsrs::premier(Note(sequence.first().first));
    for (qsizetype i = 1; i < sequence.size(); ++i)
        etat = ModeleFsrs::suivant(etat, sequence.at(i).second, Note(sequence.at(i).first));
    return etat;
}

/// To three significant figures.
bool proche(double obtenu, double attendu)
{
    // Relative to the expected value: 49.4472 allows about 0.025 either way. An expected 0 would
    // demand an exact 0.
    return std::abs(obtenu - attendu) <= 5e-4 * std::abs(attendu);
}

QList<double> rappelsUniformes(double p)
{
    // One entry more than there are questions, since the lists are indexed by position from 1;
    // entry 0 stands for no question.
    QList<double> rappels(PlanRevisions::nombreQuestions + 1, p);
    rappels[0] = 0;
    return rappels;
}
} // namespace

class TestRevisions : public QObject
{
    Q_OBJECT

private slots:
    void identifiantDeLaQuestion_data();
    void identifiantDeLaQuestion();
    void modeleReference_data();
    void modeleReference();
    void rappelEtIntervalle();
    void carnetRelu();
    void carnetIllisibleOuFaux();
    void carnetBorne();
    void admissionRevient_data();
    void admissionRevient();
    void duesDansLOrdre();
    void nouvellesParJour();
    void rienAFaire();
    void cibleAvecExamen();
    void examenProcheFaitEntrerPlus();
    void estimationContreSimulation_data();
    void estimationContreSimulation();
    void estimationBornes();
    void themesQuiPesent();
    void rappelsDesNonVues();
    void reglageDansLeFichier();
    void nommeDansLaSauvegarde();
};

void TestRevisions::identifiantDeLaQuestion_data()
{
    // The bank's questions in order, named as the test page names its rows: row-fiche.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("id");
    QTest::newRow("the first question") << 1 << QStringLiteral("0-1");
    QTest::newRow("the first row of the last fiche") << 20 << QStringLiteral("0-20");
    QTest::newRow("the second row of the first fiche") << 21 << QStringLiteral("1-1");
    QTest::newRow("the last question") << PlanRevisions::nombreQuestions << QStringLiteral("9-20");
    QTest::newRow("past the bank") << PlanRevisions::nombreQuestions + 1 << QStringLiteral("10-1");
    QTest::newRow("before the bank") << 0 << QStringLiteral("0-0");
}

void TestRevisions::identifiantDeLaQuestion()
{
    QFETCH(int, position);
    QFETCH(QString, id);
    QCOMPARE(PlanRevisions::identifiant(position), id);
}

void TestRevisions::modeleReference_data()
{
    QTest::addColumn<Sequence>("sequence");
    QTest::addColumn<double>("stabilite");
    QTest::addColumn<double>("difficulte");
    // The first row is the published FSRS-6 reference (py-fsrs test_memo_state, default
    // parameters): again, then good the same day, after 1, 3, 8 and 21 days, good again the
    // same day. The others follow the published formulas step by step.
    QTest::newRow("published: again, good x6")
        << Sequence{{1, 0}, {3, 0}, {3, 1}, {3, 3}, {3, 8}, {3, 21}, {3, 0}} << 49.4472 << 6.82711;
    QTest::newRow("a lapse after ten days, then hard and good")
        << Sequence{{3, 0}, {3, 3}, {1, 10}, {2, 1}, {3, 5}} << 8.59696 << 7.79819;
    QTest::newRow("hard twice then good") << Sequence{{2, 0}, {2, 2}, {3, 4}} << 7.96853 << 7.05456;
    QTest::newRow("forgotten after a month")
        << Sequence{{3, 0}, {3, 0}, {1, 30}} << 1.94676 << 7.22613;
    // The starting states: a first good mark gives a stability of 3.2602 days and a first wrong
    // one 0.2172. The due dates in the plan tests follow from them.
    QTest::newRow("first answer right") << Sequence{{3, 0}} << 3.2602 << 4.88463;
    QTest::newRow("first answer wrong") << Sequence{{1, 0}} << 0.2172 << 7.0114;
}

void TestRevisions::modeleReference()
{
    QFETCH(Sequence, sequence);
    QFETCH(double, stabilite);
    QFETCH(double, difficulte);
    const ModeleFsrs::Etat etat = derouler(sequence);
    QVERIFY2(proche(etat.stabilite, stabilite), qPrintable(QString::number(etat.stabilite)));
    QVERIFY2(proche(etat.difficulte, difficulte), qPrintable(QString::number(etat.difficulte)));
}

void TestRevisions::rappelEtIntervalle()
{
    // Stability is the day recall falls to 90 %; the interval inverts the curve.
    QVERIFY(proche(ModeleFsrs::rappel(12, 12), 0.9));
    QCOMPARE(ModeleFsrs::rappel(0, 3), 1.0);
    QVERIFY(proche(ModeleFsrs::rappel(10, 3), 0.787028));
    // Going to an interval and back must return the target, so the interval cannot be rounded to
    // whole days: for 0.9 and a stability of 7.5 it has to be 7.5, as 8 days would miss the
    // tolerance.
    for (double cible : {0.8, 0.9, 0.95})
        QVERIFY(proche(ModeleFsrs::rappel(ModeleFsrs::intervalle(7.5, cible), 7.5), cible));
    QVERIFY(ModeleFsrs::intervalle(5, 0.8) > ModeleFsrs::intervalle(5, 0.9));
}

void TestRevisions::carnetRelu()
{
    CarnetRevisions carnet;
    carnet.noter("0-1", ModeleFsrs::Bien, lundi);
    carnet.noter("0-1", ModeleFsrs::Encore, lundi.addDays(4));
    carnet.noter("9-20", ModeleFsrs::Difficile, lundi);
    const CarnetRevisions relu = CarnetRevisions::lireOctets(carnet.octets());
    QVERIFY(relu.estLisible());
    QCOMPARE(relu.etats().size(), 2);
    const EtatQuestion etat = relu.etats().value("0-1");
    const EtatQuestion attendu = carnet.etats().value("0-1");
    // Stability and difficulty are compared loosely, which leaves the text free to round them; the
    // last check then shows that writing what was read gives the same bytes, so repeated saves do
    // not drift.
    QVERIFY(proche(etat.memoire.stabilite, attendu.memoire.stabilite));
    QVERIFY(proche(etat.memoire.difficulte, attendu.memoire.difficulte));
    QCOMPARE(etat.premiere, lundi);
    QCOMPARE(etat.derniere, lundi.addDays(4));
    QCOMPARE(etat.revues, 2);
    QCOMPARE(etat.derniereAvant, lundi);
    QCOMPARE(relu.journal().size(), 3);
    QCOMPARE(relu.journal().at(1).note, ModeleFsrs::Encore);
    QCOMPARE(relu.octets(), carnet.octets());
}

void TestRevisions::carnetIllisibleOuFaux()
{
    QVERIFY(!CarnetRevisions::lireOctets("<data><q id=").estLisible());
    QVERIFY(!CarnetRevisions::estValide("pas du xml"));
    // No bytes at all means a notebook not started yet, which is not an unreadable one.
    QVERIFY(CarnetRevisions::lireOctets(QByteArray()).estLisible());
    // Entries that do not hold together are left out, the others kept.
    const CarnetRevisions carnet = CarnetRevisions::lireOctets(
        "<data>"
        "<q id=\"10-1\" d=\"5\" s=\"3\" prem=\"2027-01-04\" der=\"2027-01-04\" n=\"1\"/>"
        "<q id=\"0-21\" d=\"5\" s=\"3\" prem=\"2027-01-04\" der=\"2027-01-04\" n=\"1\"/>"
        "<q id=\"1-2\" d=\"nan\" s=\"3\" prem=\"2027-01-04\" der=\"2027-01-04\" n=\"1\"/>"
        "<q id=\"1-3\" d=\"5\" s=\"-1\" prem=\"2027-01-04\" der=\"2027-01-04\" n=\"1\"/>"
        "<q id=\"1-4\" d=\"5\" s=\"3\" prem=\"hier\" der=\"2027-01-04\" n=\"1\"/>"
        "<q id=\"01-5\" d=\"5\" s=\"3\" prem=\"2027-01-04\" der=\"2027-01-04\" n=\"1\"/>"
        "<q id=\"2-5\" d=\"5\" s=\"3\" prem=\"2027-01-04\" der=\"2027-01-06\" n=\"2\"/>"
        "<journal><r q=\"2-5\" j=\"2027-01-06\" note=\"7\"/><r q=\"2-5\" j=\"2027-01-06\" "
        "note=\"3\"/></journal></data>");
    QCOMPARE(carnet.etats().keys(), QStringList{"2-5"});
    QCOMPARE(carnet.journal().size(), 1);
    CarnetRevisions vide;
    vide.noter("99-1", ModeleFsrs::Bien, lundi);
    vide.noter("", ModeleFsrs::Bien, lundi);
    QVERIFY(vide.etats().isEmpty());
}

void TestRevisions::carnetBorne()
{
    // Every question answered many times: the journal keeps the newest answers and the whole
    // file stays within one stored text.
    CarnetRevisions carnet;
    // 30 days of 200 answers make 6000, enough to fill the journal; every third question is marked
    // wrong each time, so strong and weak states are both written.
    for (int jour = 0; jour < 30; ++jour)
        for (int p = 1; p <= PlanRevisions::nombreQuestions; ++p)
            carnet.noter(PlanRevisions::identifiant(p),
                         p % 3 ? ModeleFsrs::Bien : ModeleFsrs::Encore, lundi.addDays(jour));
    QCOMPARE(carnet.etats().size(), PlanRevisions::nombreQuestions);
    QCOMPARE(carnet.journal().size(), CarnetRevisions::journalMax);
    QCOMPARE(carnet.journal().last().jour, lundi.addDays(29));
    const QByteArray octets = carnet.octets();
    QVERIFY(octets.size() <= StoredText::maxBytes);
    const CarnetRevisions relu = CarnetRevisions::lireOctets(octets);
    QCOMPARE(relu.etats().size(), PlanRevisions::nombreQuestions);
    // The check leaves room for a saved journal shorter than the one in memory: only its newest
    // end is compared, whereas every question's state must come back.
    QVERIFY(!relu.journal().isEmpty());
    QCOMPARE(relu.journal().last().jour, lundi.addDays(29));
}

void TestRevisions::admissionRevient_data()
{
    QTest::addColumn<bool>("dejaVue");
    QTest::newRow("first answer claimed") << false;
    QTest::newRow("later answer claimed") << true;
}

void TestRevisions::admissionRevient()
{
    // A wrong answer later counted as right grades as if it had been "hard" from the start.
    QFETCH(bool, dejaVue);
    CarnetRevisions corrige;
    CarnetRevisions direct;
    if (dejaVue) {
        corrige.noter("3-7", ModeleFsrs::Bien, lundi);
        direct.noter("3-7", ModeleFsrs::Bien, lundi);
    }
    const QDate jour = lundi.addDays(6);
    corrige.noter("3-7", ModeleFsrs::Encore, jour);
    // corriger has to start again from the state before the wrong answer. Grading on top of it
    // would keep the drop in stability and count one answer twice, and the notebook would no
    // longer match direct.
    QVERIFY(corrige.corriger("3-7", ModeleFsrs::Difficile, jour));
    direct.noter("3-7", ModeleFsrs::Difficile, jour);
    QCOMPARE(corrige.etats().value("3-7").memoire.stabilite,
             direct.etats().value("3-7").memoire.stabilite);
    QCOMPARE(corrige.etats().value("3-7").memoire.difficulte,
             direct.etats().value("3-7").memoire.difficulte);
    QCOMPARE(corrige.journal().last().note, ModeleFsrs::Difficile);
    // The first mark changes only when the corrected answer was itself the first; otherwise
    // Monday's stays.
    QCOMPARE(corrige.etats().value("3-7").premiereNote,
             dejaVue ? ModeleFsrs::Bien : ModeleFsrs::Difficile);
    // Only an answer of that day may be graded again.
    QVERIFY(!corrige.corriger("3-7", ModeleFsrs::Difficile, jour.addDays(1)));
    QVERIFY(!corrige.corriger("4-7", ModeleFsrs::Difficile, jour));
}

void TestRevisions::duesDansLOrdre()
{
    CarnetRevisions carnet;
    // Wrong long ago, right long ago, right just now.
    carnet.noter("0-2", ModeleFsrs::Encore, lundi);
    carnet.noter("0-1", ModeleFsrs::Bien, lundi.addDays(-20));
    carnet.noter("0-3", ModeleFsrs::Bien, lundi.addDays(9));
    // On this day 0-1 is 30 days old on a stability of 3.2602, 0-2 is 10 days old on 0.2172, and
    // 0-3 is 1 day old, so still above 90 %.
    const QDate aujourdhui = lundi.addDays(10);
    const PlanRevisions plan =
        PlanRevisions::calculer(carnet, aujourdhui, QDate(), PlanRevisions::nouvellesParDefaut);
    QCOMPARE(plan.cible(), 0.9);
    // 0-1 comes before 0-2 although its recall is the higher of the two, about 9 stabilities
    // elapsed against 46: the order is not lowest recall first.
    QCOMPARE(plan.dues(), (QStringList{"0-1", "0-2"}));
    for (const QString &id : plan.dues())
        QVERIFY(ModeleFsrs::rappel(carnet.etats().value(id).derniere.daysTo(aujourdhui),
                                   carnet.etats().value(id).memoire.stabilite) < 0.9);
    QCOMPARE(plan.nouvelles().size(), PlanRevisions::nouvellesParDefaut);
    QCOMPARE(plan.nouvelles().first(), "0-4");
    const QStringList serie = plan.serieSuivante();
    QCOMPARE(serie.size(), PlanRevisions::serie);
    QCOMPARE(serie.mid(0, 2), plan.dues());
}

void TestRevisions::nouvellesParJour()
{
    // Questions first seen today anywhere count against today's new ones.
    CarnetRevisions carnet;
    for (int p = 1; p <= 7; ++p)
        carnet.noter(PlanRevisions::identifiant(p), ModeleFsrs::Bien, lundi);
    // Of today's 10, the 7 already seen leave 3. The next day has 10 again, all new, since none of
    // the 7 falls due after one day.
    const PlanRevisions plan = PlanRevisions::calculer(carnet, lundi, QDate(), 10);
    QVERIFY(plan.dues().isEmpty());
    QCOMPARE(plan.nouvelles(), (QStringList{"0-8", "0-9", "0-10"}));
    QCOMPARE(plan.prochainJour(), lundi.addDays(1));
    QCOMPARE(plan.nombreProchainJour(), 10);
}

void TestRevisions::rienAFaire()
{
    CarnetRevisions carnet;
    for (int p = 1; p <= PlanRevisions::nombreQuestions; ++p)
        carnet.noter(PlanRevisions::identifiant(p), ModeleFsrs::Bien, lundi);
    // With all questions seen and one day gone on a stability of 3.2602, nothing is due and
    // nothing is new. Recall passes under 90 % between the third and fourth day, so the whole bank
    // falls due together on the fourth.
    const PlanRevisions plan = PlanRevisions::calculer(carnet, lundi.addDays(1), QDate(), 10);
    QCOMPARE(plan.aFaire(), 0);
    QVERIFY(plan.serieSuivante().isEmpty());
    // All 200 answered right on the same day come back together, on the first day under 90 %.
    QCOMPARE(plan.prochainJour(),
             PlanRevisions::echeance(carnet.etats().value("0-1"), PlanRevisions::cibleParDefaut));
    QCOMPARE(plan.nombreProchainJour(), PlanRevisions::nombreQuestions);
    QVERIFY(plan.prochainJour() > lundi.addDays(1));
}

void TestRevisions::cibleAvecExamen()
{
    CarnetRevisions carnet;
    // -p % 10 is (-p) % 10 and keeps the minus sign: 13 gives -3, so the answers are spread from
    // nine days ago to today instead of all falling on one day.
    for (int p = 1; p <= PlanRevisions::nombreQuestions; ++p)
        carnet.noter(PlanRevisions::identifiant(p), ModeleFsrs::Bien, lundi.addDays(-p % 10));
    const QDate examen = lundi.addDays(45);
    const PlanRevisions plan = PlanRevisions::calculer(carnet, lundi, examen, 10);
    QVERIFY(plan.avecExamen());
    // As high as the daily load allows: within it, and one step more would exceed it.
    QVERIFY(plan.cible() >= PlanRevisions::cibleMin && plan.cible() <= PlanRevisions::cibleMax);
    QVERIFY(plan.chargeParJour() <= PlanRevisions::chargeMax);
    QVERIFY(plan.chargeParJour() > 0);
    // The target moves in steps of 0.01. At cibleMax there is no step left to try, hence the
    // guard.
    if (plan.cible() < PlanRevisions::cibleMax)
        QVERIFY(PlanRevisions::chargeMoyenne(carnet, lundi, examen, 10, plan.cible() + 0.01) >
                PlanRevisions::chargeMax);
    // Without a date, or with a date gone by, the default target holds.
    QCOMPARE(PlanRevisions::calculer(carnet, lundi, QDate(), 10).cible(), 0.9);
    QCOMPARE(PlanRevisions::calculer(carnet, lundi, lundi.addDays(-1), 10).cible(), 0.9);
    // An exam on the current day leaves no day to plan for, so it counts as no exam.
    QVERIFY(!PlanRevisions::calculer(carnet, lundi, lundi, 10).avecExamen());
}

void TestRevisions::examenProcheFaitEntrerPlus()
{
    // 200 unseen and the exam in 8 days: 25 new a day, so that all are seen the day before.
    const CarnetRevisions vide;
    // 200 over the 8 days from Monday to the eve of the exam is 25, which overrides the setting of
    // 10. Over 100 days it would be only 2 a day, so the setting is the greater.
    const PlanRevisions plan = PlanRevisions::calculer(vide, lundi, lundi.addDays(8), 10);
    QCOMPARE(plan.nouvellesParJour(), 25);
    QCOMPARE(plan.nouvelles().size(), 25);
    // Far off, the setting holds.
    QCOMPARE(PlanRevisions::calculer(vide, lundi, lundi.addDays(100), 10).nouvellesParJour(), 10);
}

void TestRevisions::estimationContreSimulation_data()
{
    QTest::addColumn<int>("graine");
    QTest::newRow("mixed recalls") << 7;
    QTest::newRow("weak candidate") << 11;
}

void TestRevisions::estimationContreSimulation()
{
    // The estimate against drawing fiches at random and each answer from its chance of recall.
    QFETCH(int, graine);
    QRandomGenerator hasard(graine);
    QList<double> rappels(PlanRevisions::nombreQuestions + 1, 0);
    const double base = graine == 11 ? 0.35 : 0.6;
    for (int p = 1; p <= PlanRevisions::nombreQuestions; ++p)
        rappels[p] = base + (1 - base) * hasard.generateDouble();
    const EstimationExamen estimation = EstimationExamen::calculer(rappels, {});

    // With 200000 draws the standard error of a share is at most about 0.0011, so the tolerance of
    // 0.01 leaves ample room for chance.
    constexpr int tirages = 200000;
    std::array<int, 11> comptes{};
    for (int t = 0; t < tirages; ++t) {
        const int fiche = 1 + int(hasard.bounded(20));
        int score = 0;
        // A fiche takes one question from each of the ten rows: fiche 3 asks positions 3, 23, 43
        // and so on to 183.
        for (int ligne = 0; ligne < 10; ++ligne)
            if (hasard.generateDouble() < rappels.at(fiche + 20 * ligne))
                ++score;
        ++comptes[score];
    }
    auto part = [&](int de, int a) {
        int n = 0;
        for (int s = de; s <= a; ++s)
            n += comptes[s];
        return double(n) / tirages;
    };
    QVERIFY(std::abs(estimation.neufOuDix() - part(9, 10)) < 0.01);
    QVERIFY(std::abs(estimation.septOuHuit() - part(7, 8)) < 0.01);
    QVERIFY(std::abs(estimation.six() - part(6, 6)) < 0.01);
    QVERIFY(std::abs(estimation.cinq() - part(5, 5)) < 0.01);
    QVERIFY(std::abs(estimation.eliminatoire() - part(0, 4)) < 0.01);
    double somme = 0;
    for (double p : estimation.scores())
        somme += p;
    QVERIFY(proche(somme, 1));
}

void TestRevisions::estimationBornes()
{
    QCOMPARE(EstimationExamen::calculer(rappelsUniformes(1), {}).neufOuDix(), 1.0);
    QCOMPARE(EstimationExamen::calculer(rappelsUniformes(0), {}).eliminatoire(), 1.0);
    // Ten questions at one half: the binomial law.
    const EstimationExamen moitie = EstimationExamen::calculer(rappelsUniformes(0.5), {});
    // Five right out of ten can happen in 252 ways of 1024; nine or ten right in 10 + 1 = 11.
    QVERIFY(proche(moitie.scores()[5], 252.0 / 1024));
    QVERIFY(proche(moitie.neufOuDix(), 11.0 / 1024));
}

void TestRevisions::themesQuiPesent()
{
    // Theme A well known, theme B weak, theme C weaker on fewer questions.
    QList<double> rappels = rappelsUniformes(0.99);
    QStringList themes(PlanRevisions::nombreQuestions + 1, "A");
    // The second loop overwrites the last row, so every fiche has two questions of A, seven of B
    // and one of C. Expected misses are 0.02, 3.5 and 0.7, which is why B outweighs C although C
    // is weaker per question.
    for (int p = 41; p <= 200; ++p) {
        themes[p] = "B";
        rappels[p] = 0.5;
    }
    for (int p = 181; p <= 200; ++p) {
        themes[p] = "C";
        rappels[p] = 0.3;
    }
    const EstimationExamen estimation = EstimationExamen::calculer(rappels, themes);
    QVERIFY(estimation.themes().size() >= 2);
    QCOMPARE(estimation.themes().at(0).nom, "B");
    QCOMPARE(estimation.themes().at(1).nom, "C");
    for (qsizetype i = 1; i < estimation.themes().size(); ++i)
        QVERIFY(estimation.themes().at(i).poids <= estimation.themes().at(i - 1).poids);
    QVERIFY(estimation.themes().at(0).poids <= estimation.eliminatoire());
}

void TestRevisions::rappelsDesNonVues()
{
    CarnetRevisions carnet;
    carnet.noter("0-1", ModeleFsrs::Bien, lundi);
    carnet.noter("0-2", ModeleFsrs::Bien, lundi);
    carnet.noter("0-3", ModeleFsrs::Bien, lundi);
    carnet.noter("0-4", ModeleFsrs::Encore, lundi);
    const QList<double> rappels = EstimationExamen::rappelsPrevus(carnet, lundi.addDays(30));
    QCOMPARE(rappels.size(), PlanRevisions::nombreQuestions + 1);
    // Unseen questions: as the first answers went, three right in four.
    QCOMPARE(rappels.at(200), 0.75);
    // A seen question is forecast from its own stability over the 30 days elapsed. 0-4, answered
    // wrong, starts from 0.2172 instead of 3.2602 and so falls lower.
    QCOMPARE(rappels.at(1), ModeleFsrs::rappel(30, carnet.etats().value("0-1").memoire.stabilite));
    QVERIFY(rappels.at(4) < rappels.at(1));
}

void TestRevisions::reglageDansLeFichier()
{
    const QString ancien =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><data><texte taille=\"1.2\"/></data>";
    // Settings written without a revisions element read as the defaults, an invalid date meaning
    // no exam.
    QCOMPARE(ReglageRevisions::lire(ancien).nouvellesParJour(), 10);
    QVERIFY(!ReglageRevisions::lire(ancien).examen().isValid());
    ReglageRevisions reglage;
    reglage.setExamen(QDate(2027, 3, 1));
    reglage.setNouvellesParJour(500);
    // The settings share their document with the text size, so dansTexte edits the given text
    // instead of writing a new one.
    const QString texte = reglage.dansTexte(ancien);
    QVERIFY(texte.contains("taille=\"1.2\""));
    const ReglageRevisions relu = ReglageRevisions::lire(texte);
    QCOMPARE(relu.examen(), QDate(2027, 3, 1));
    QCOMPARE(relu.nouvellesParJour(), ReglageRevisions::nouvellesMax);
    // Back to the defaults: the element goes, the text size stays.
    const QString remis = ReglageRevisions().dansTexte(texte);
    QVERIFY(!remis.contains("revisions"));
    QVERIFY(remis.contains("taille=\"1.2\""));
    // Text that cannot be read is replaced by a fresh document with a text size of 1.0.
    QVERIFY(ReglageRevisions().dansTexte("abîmé").contains("taille=\"1.0\""));
}

void TestRevisions::nommeDansLaSauvegarde()
{
    // A backup holding the record says so before an import replaces anything.
    QCOMPARE(ResumeSauvegarde::texte({"sauvQuestMauv.xml", CarnetRevisions::nomFichier}),
             "la liste des erreurs, le suivi des révisions");
}

QTEST_GUILESS_MAIN(TestRevisions)
#include "tst_Revisions.moc"
