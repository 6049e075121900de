// The on-screen keyboard in the real window: the open answer field and its question, or the
// note editor, stay above it; the page comes back when it goes down; the action key says what
// Enter will do.

#include <QtTest>

#include "ContenuEcrit.h"
#include "FakeTextField.h"
#include "FenetreTactile.h"

#include "MesClass/ecrit/PageTest2.h"
#include "MesClass/notes/PagePlus.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AjoutObjet.h"
#include "kavel/texte/GestionStageText.h"
#include "platform/EnterKeyLineEdit.h"
#include "platform/QtSoftKeyboard.h"
#include "platform/QtTextField.h"
#include "platform/UiServices.h"
#include "scroll/ScrollView.h"
#include "tondra/question/InputTexteTrel.h"
#include "tondra/question/TexteTestTrel.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {
struct FicheOuverte
{
    FenetreTactile f{320, 480, true, false};
    ContenuEcrit ecrit;
    PageTest2 *page = nullptr;
    FicheOuverte()
    {
        f.demarrer();
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(page = new PageTest2(u"3"_s));
        f.harness.waitForLoads();
    }
    /// The first row whose answer line is in the lower part of the window.
    int ligneBasse(int sous) const
    {
        for (int i = 0; i < page->question.size(); ++i)
            if (page->question.at(i)->posiY + page->scrollView->getPosY() > sous)
                return i;
        return -1;
    }
    FakeTextField *champ() { return f.harness.textFields().current(); }
    /// The row's top on the screen.
    qreal hautLigne(int i) const { return page->question.at(i)->mapToScene(QPointF(0, 0)).y(); }
};

const QRectF clavierDuBas(0, 200, 320, 280);
} // namespace

class tst_ClavierEcran : public QObject
{
    Q_OBJECT

private slots:
    void leChampEtSaQuestionRestentAuDessus();
    void unClavierTresHautLaisseLaQuestion();
    void unChampDejaHautNeBougePas();
    void leToucherQuiFermeLeChampVaOuIlEstVu();
    void lEditeurDeNoteResteAuDessus();
    void toucheAction();
    void toucheActionSurLeVraiChamp_data();
    void toucheActionSurLeVraiChamp();
    void clavierSimule_data();
    void clavierSimule();
    void clavierSimuleSuitLeFocus();
};

void tst_ClavierEcran::leChampEtSaQuestionRestentAuDessus()
{
    FicheOuverte o;
    const int i = o.ligneBasse(330);
    QVERIFY(i > 0);
    o.f.toucher(o.page->question.at(i)->champReponse());
    FakeTextField *champ = o.champ();
    QVERIFY(champ->isVisible());
    const QRect avant = champ->geometry();
    QVERIFY(avant.bottom() > clavierDuBas.top());

    o.f.harness.keyboard().show(clavierDuBas);
    QVERIFY(o.f.shell->decalageClavier() > 0);
    QVERIFY2(champ->geometry().bottom() < clavierDuBas.top(),
             qPrintable(QString::number(champ->geometry().bottom())));
    // The field moved with the page under it: still on its row's answer line.
    QCOMPARE(champ->geometry().height(), avant.height());
    QCOMPARE(champ->geometry().y(), avant.y() - o.f.shell->decalageClavier());
    QVERIFY(o.hautLigne(i) >= 0);
    // What the window shows is the page pushed up: the row is drawn where the field is.
    const QRectF ligne = o.page->question.at(i)->sceneBoundingRect();
    QVERIFY(ligne.bottom() <= clavierDuBas.top() + 1);

    // Typing and Enter: the next row's field, kept above too.
    champ->type(u"18 ans"_s);
    champ->releaseKey(13);
    FakeTextField *suivant = o.champ();
    QVERIFY(suivant != champ && suivant->isVisible());
    QVERIFY(suivant->geometry().bottom() < clavierDuBas.top());

    // Down again: the page is back where it was.
    o.f.harness.keyboard().hide();
    QCOMPARE(o.f.shell->decalageClavier(), 0);
    QCOMPARE(o.f.shell->pos(), QPointF(0, 0));
    QCOMPARE(o.page->question.at(i)->getReponse(), u"18 ans"_s);
}

// With the keyboard up and the page pushed above it, a finger on another row's answer line
// (where the window shows it) closes the open field and opens that row's: the page comes down
// only once the tap is over. It came down as the field closed, between the press and the
// release, and the tap reached what then lay under the finger: the tap was lost.
void tst_ClavierEcran::leToucherQuiFermeLeChampVaOuIlEstVu()
{
    FicheOuverte o;
    const int i = o.ligneBasse(330);
    QVERIFY(i > 0);
    o.f.toucher(o.page->question.at(i)->champReponse());
    o.f.harness.keyboard().show(clavierDuBas);
    const int decalage = o.f.shell->decalageClavier();
    QVERIFY(decalage > 0);
    o.champ()->type(u"18 ans"_s);

    InputTexteTrel *audessus = o.page->question.at(i - 1)->champReponse();
    const QPointF vu = o.f.centre(audessus);
    QVERIFY2(vu.y() > 0 && vu.y() < clavierDuBas.top(), "the row above shows above the keyboard");
    // The finger lands; the window takes the focus from the field (as the real field hears
    // it), then the finger lifts.
    o.f.poser(0, vu);
    o.champ()->loseFocus();
    QCOMPARE(o.f.shell->decalageClavier(), decalage);
    o.f.lever(0, vu);
    QCoreApplication::sendPostedEvents();

    QCOMPARE(o.page->question.at(i)->getReponse(), u"18 ans"_s);
    QCOMPARE(o.page->numeroQuestion, i - 1);
    QVERIFY(o.champ() && o.champ()->isVisible());
    // The page now follows the new field: above the keyboard too.
    QVERIFY(o.champ()->geometry().bottom() < clavierDuBas.top());
    // Down with the keyboard, the page comes back.
    o.f.harness.keyboard().hide();
    QCOMPARE(o.f.shell->decalageClavier(), 0);
}

void tst_ClavierEcran::unClavierTresHautLaisseLaQuestion()
{
    // A keyboard that leaves little room: the page goes up only as far as the question's top,
    // even when the keyboard's rectangle comes well after the field opened.
    FicheOuverte o;
    const int i = o.ligneBasse(330);
    QVERIFY(i > 0);
    o.f.toucher(o.page->question.at(i)->champReponse());
    o.f.harness.keyboard().show(QRectF(0, 120, 320, 360));
    QVERIFY(o.f.shell->decalageClavier() > 0);
    QCOMPARE(qRound(o.hautLigne(i)), 0);
    o.f.harness.keyboard().show(QRectF(0, 110, 320, 370));
    QCOMPARE(qRound(o.hautLigne(i)), 0);
}

void tst_ClavierEcran::unChampDejaHautNeBougePas()
{
    FicheOuverte o;
    o.f.toucher(o.page->question.at(0)->champReponse());
    const QRect avant = o.champ()->geometry();
    const QRectF clavierBas(0, 320, 320, 160);
    QVERIFY(avant.bottom() < clavierBas.top());
    o.f.harness.keyboard().show(clavierBas);
    QCOMPARE(o.f.shell->decalageClavier(), 0);
    QCOMPARE(o.champ()->geometry(), avant);
    // The field closed (a tap beside it): nothing stays pushed.
    o.champ()->loseFocus();
    QCOMPARE(o.f.shell->decalageClavier(), 0);
}

void tst_ClavierEcran::lEditeurDeNoteResteAuDessus()
{
    FenetreTactile f;
    auto *page = new PagePlus(u"phase1"_s);
    MonSingleton::getInstance()->dispatchChangerPage.dispatch(page);
    f.harness.waitForLoads();
    f.harness.clickOn(page->ajoutObjet()->bouton(EventNames::ajoutDunTexte));
    QVERIFY(page->editeurTexte()->isVisible());
    FakeTextField *champ = f.harness.textFields().current();
    QVERIFY(champ->isMultiline());
    const QRect avant = champ->geometry();
    // A tall keyboard, over the editor's lower part.
    const QRectF clavier(0, avant.bottom() - 40, 320, 480 - (avant.bottom() - 40));
    f.harness.keyboard().show(clavier);
    QVERIFY(champ->geometry().bottom() < clavier.top() || champ->geometry().top() == 0);
    QVERIFY(champ->geometry().top() >= 0);
    f.harness.keyboard().hide();
    QCOMPARE(champ->geometry(), avant);
}

void tst_ClavierEcran::toucheAction()
{
    FicheOuverte o;
    QStringList touches;
    o.f.harness.clickOn(o.page->question.at(0)->champReponse());
    for (int i = 0; i < o.page->question.size(); ++i) {
        touches << o.champ()->returnKeyLabel;
        o.champ()->type(u"faux"_s);
        o.champ()->releaseKey(13);
    }
    QStringList attendu(o.page->question.size() - 1, u"suivant"_s);
    attendu << u"ok"_s;
    QCOMPARE(touches, attendu);
}

void tst_ClavierEcran::toucheActionSurLeVraiChamp_data()
{
    QTest::addColumn<QString>("libelle");
    QTest::addColumn<int>("type");
    QTest::newRow("suivant") << u"suivant"_s << int(Qt::EnterKeyNext);
    QTest::newRow("ok") << u"ok"_s << int(Qt::EnterKeyDone);
    QTest::newRow("go") << u"go"_s << int(Qt::EnterKeyGo);
    QTest::newRow("none") << QString() << int(Qt::EnterKeyDefault);
}

void tst_ClavierEcran::toucheActionSurLeVraiChamp()
{
    QFETCH(QString, libelle);
    QFETCH(int, type);
    FenetreTactile f;
    QtTextField champ(false, nullptr);
    champ.setReturnKeyLabel(libelle);
    champ.setGeometry(QRect(20, 100, 280, 40));
    champ.setVisible(true);
    // What the system's keyboard asks the widget on the window.
    QVERIFY(champ.shownWidget());
    QCOMPARE(champ.shownWidget()->inputMethodQuery(Qt::ImEnterKeyType).toInt(), type);
}

void tst_ClavierEcran::clavierSimule_data()
{
    QTest::addColumn<QByteArray>("valeur");
    QTest::addColumn<int>("hauteur");
    QTest::newRow("unset") << QByteArray() << 0;
    QTest::newRow("a height") << QByteArray("260") << 260;
    QTest::newRow("spaces around") << QByteArray(" 200 ") << 200;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("negative") << QByteArray("-5") << 0;
    QTest::newRow("far too tall") << QByteArray("99999") << 0;
    QTest::newRow("not a number") << QByteArray("grand") << 0;
}

void tst_ClavierEcran::clavierSimule()
{
    QFETCH(QByteArray, valeur);
    QFETCH(int, hauteur);
    QCOMPARE(QtSoftKeyboard::simulatedHeight(valeur), hauteur);
}

void tst_ClavierEcran::clavierSimuleSuitLeFocus()
{
    // The acceptance run's keyboard: up while a text field of the window has the focus.
    qputenv("PERMISD_CLAVIER_SIMULE", "200");
    QtSoftKeyboard clavier;
    qunsetenv("PERMISD_CLAVIER_SIMULE");
    FenetreTactile f;
    QVERIFY(clavier.area().isEmpty());
    QSignalSpy change(&clavier, &SoftKeyboard::areaChanged);
    QtTextField champ(false, nullptr);
    champ.setGeometry(QRect(20, 400, 280, 40));
    champ.setVisible(true);
    champ.setFocus();
    f.vue->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.vue.get()));
    champ.shownWidget()->setFocus();
    QVERIFY(champ.shownWidget()->hasFocus());
    QVERIFY(change.size() > 0);
    QCOMPARE(clavier.area(), QRectF(0, 280, 320, 200));
    f.vue->setFocus();
    QVERIFY(clavier.area().isEmpty());
}

QTEST_MAIN(tst_ClavierEcran)
#include "tst_ClavierEcran.moc"
