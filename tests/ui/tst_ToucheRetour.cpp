// A phone's back key in the real window: on every page it does what Escape does, with the
// same questions before anything typed or marked is lost; on the home grid it leaves the app.

#include <QtTest>

#include "ContenuEcrit.h"
#include "FakeTextField.h"
#include "FenetreTactile.h"

#include "MesClass/bilan/BoutonItem.h"
#include "MesClass/bilan/ItemBilan.h"
#include "MesClass/bilan/PageBilan.h"
#include "MesClass/ecrit/PageTest2.h"
#include "MesClass/guide/PagePhase.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "kavel/texte/DemandeConfirmation.h"
#include "kavel/texte/AireDeTexte.h"
#include "tondra/question/InputTexteTrel.h"
#include "platform/UiServices.h"
#include "tondra/question/TexteTestTrel.h"

#include <QApplication>
#include <QLineEdit>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
enum class Cas
{
    Accueil,
    PageDuGuide,
    FicheTapee,
    FeuilleMarquee
};

/// The app in its window, on the page of the case, with what the case types or marks.
struct Monde
{
    FenetreTactile f{320, 480, true, false};
    std::optional<ContenuEcrit> ecrit;
    ExtendsClass *page = nullptr;

    explicit Monde(Cas cas)
    {
        if (cas == Cas::FicheTapee)
            ecrit.emplace();
        f.demarrer();
        auto pousser = [this](ExtendsClass *p) {
            MonSingleton::getInstance()->dispatchChangerPage.dispatch(p);
            f.harness.waitForLoads();
            return p;
        };
        switch (cas) {
        case Cas::Accueil:
            page = f.dessus();
            break;
        case Cas::PageDuGuide:
            page = pousser(new PagePhase(u"phase4"_s));
            break;
        case Cas::FicheTapee: {
            auto *test = static_cast<PageTest2 *>(pousser(new PageTest2(u"3"_s)));
            f.harness.clickOn(test->question.at(0)->champReponse());
            f.harness.textFields().current()->type(u"18 ans"_s);
            page = test;
            break;
        }
        case Cas::FeuilleMarquee: {
            auto *bilan = static_cast<PageBilan *>(pousser(new PageBilan));
            f.harness.clickOn(bilan->tabItemBilan.first()->bouton(2));
            page = bilan;
            break;
        }
        }
    }

    DemandeConfirmation *confirmation()
    {
        if (auto *test = qobject_cast<PageTest *>(page))
            return test->confirmation();
        if (auto *bilan = qobject_cast<PageBilan *>(page))
            return bilan->confirmation();
        return nullptr;
    }

    /// What the key left: the window, the page on top, the question asked, the work kept.
    QString etat()
    {
        QStringList mots;
        mots << (f.vue->isVisible() ? u"fenêtre"_s : u"app quittée"_s);
        mots << (f.dessus() == page ? u"même page"_s : u"page quittée"_s);
        DemandeConfirmation *question = confirmation();
        if (question && question->estOuverte())
            mots << question->dialogue()->question()->getText();
        if (auto *test = qobject_cast<PageTest *>(page); test && f.dessus() == page) {
            FakeTextField *champ = f.harness.textFields().current();
            const QString tape =
                champ && champ->isVisible() ? champ->text() : test->question.at(0)->getReponse();
            mots << u"réponse « %1 »"_s.arg(tape);
        }
        if (auto *bilan = qobject_cast<PageBilan *>(page); bilan && f.dessus() == page)
            mots << u"valeur %1"_s.arg(bilan->tabItemBilan.first()->valeur);
        return mots.join(u", "_s);
    }
};

/// The key pressed `fois` times, and what each press left.
QStringList presser(Cas cas, Qt::Key touche, int fois)
{
    Monde monde(cas);
    QStringList etats;
    for (int i = 0; i < fois; ++i) {
        QTest::keyClick(monde.f.vue.get(), touche);
        QCoreApplication::processEvents();
        etats << monde.etat();
    }
    return etats;
}
} // namespace

Q_DECLARE_METATYPE(Cas)

class tst_ToucheRetour : public QObject
{
    Q_OBJECT

private slots:
    void commeEchap_data();
    void commeEchap();
    void surLAccueilQuitteLApp();
    void leChampOuvertRendSonTexte();
    void dansLeVraiChamp_data();
    void dansLeVraiChamp();
};

void tst_ToucheRetour::commeEchap_data()
{
    QTest::addColumn<Cas>("cas");
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("a guide page leaves")
        << Cas::PageDuGuide << QStringList{u"fenêtre, page quittée"_s};
    QTest::newRow("a test with a typed answer asks, then the second press says no")
        << Cas::FicheTapee
        << QStringList{u"fenêtre, même page, Abandonner cette fiche ? Les réponses tapées seront "
                       "perdues., réponse « 18 ans »"_s,
                       u"fenêtre, même page, réponse « 18 ans »"_s};
    QTest::newRow("a marked sheet asks, then the second press says no")
        << Cas::FeuilleMarquee
        << QStringList{u"fenêtre, même page, Quitter sans sauvegarder ?, valeur 2"_s,
                       u"fenêtre, même page, valeur 2"_s};
}

void tst_ToucheRetour::commeEchap()
{
    QFETCH(Cas, cas);
    QFETCH(QStringList, attendu);
    QCOMPARE(presser(cas, Qt::Key_Escape, attendu.size()), attendu);
    QCOMPARE(presser(cas, Qt::Key_Back, attendu.size()), attendu);
}

void tst_ToucheRetour::surLAccueilQuitteLApp()
{
    // Escape on a desktop's home grid does nothing; a phone's back key leaves the app, which
    // closes its window (and so ends the app).
    QCOMPARE(presser(Cas::Accueil, Qt::Key_Escape, 1), QStringList{u"fenêtre, même page"_s});
    QCOMPARE(presser(Cas::Accueil, Qt::Key_Back, 1), QStringList{u"app quittée, même page"_s});
    // Back from a guide page to the grid, and once more: gone.
    QCOMPARE(presser(Cas::PageDuGuide, Qt::Key_Back, 2),
             (QStringList{u"fenêtre, page quittée"_s, u"app quittée, page quittée"_s}));
    QCOMPARE(presser(Cas::PageDuGuide, Qt::Key_Escape, 2),
             (QStringList{u"fenêtre, page quittée"_s, u"fenêtre, page quittée"_s}));
}

void tst_ToucheRetour::leChampOuvertRendSonTexte()
{
    // With nothing typed yet the open field closes and the page leaves at once, as with Escape.
    Monde monde(Cas::FicheTapee);
    FakeTextField *champ = monde.f.harness.textFields().current();
    champ->type(QString());
    QTest::keyClick(monde.f.vue.get(), Qt::Key_Back);
    QCoreApplication::processEvents();
    QVERIFY(!champ->isVisible());
    QVERIFY(monde.f.dessus() != monde.page);
}

void tst_ToucheRetour::dansLeVraiChamp_data()
{
    QTest::addColumn<int>("touche");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Back") << int(Qt::Key_Back);
}

void tst_ToucheRetour::dansLeVraiChamp()
{
    // The system's own line edit on the window, typed into with keys: the key in the field
    // closes it with its text kept, as the keyboard's own key does; it does not move on to
    // the next row. Pressed again, on the page, it asks before the answer goes.
    QFETCH(int, touche);
    FenetreTactile f(320, 480, true, false);
    ContenuEcrit ecrit;
    UiServices::setTextFields(nullptr);
    f.demarrer();
    auto *page = new PageTest2(u"3"_s);
    MonSingleton::getInstance()->dispatchChangerPage.dispatch(page);
    f.harness.waitForLoads();
    f.toucher(page->question.at(0)->champReponse());
    auto *champ = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(champ);
    QTest::keyClicks(champ, u"18 ans"_s);
    QTest::keyClick(champ, Qt::Key(touche));
    QCoreApplication::processEvents();
    QVERIFY(!champ->isVisible());
    QCOMPARE(f.dessus(), page);
    QCOMPARE(page->question.at(0)->getReponse(), u"18 ans"_s);
    QVERIFY(!page->confirmation()->estOuverte());
    QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QCOMPARE(page->question.at(1)->getReponse(), QString());
    QTest::keyClick(f.vue.get(), Qt::Key(touche));
    QCoreApplication::processEvents();
    QCOMPARE(f.dessus(), page);
    QVERIFY(page->confirmation()->estOuverte());
    QCOMPARE(page->question.at(0)->getReponse(), u"18 ans"_s);
}

QTEST_MAIN(tst_ToucheRetour)
#include "tst_ToucheRetour.moc"
