#include "OutilsEcrit.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/reglages/FocusClavier.h"
#include "MesClass/bilan/PageBilan.h"
#include "MesClass/guide/PageIndex.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/ecrit/PageTest2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/bouton/boutonClass.h"
#include "platform/TextBox.h"
#include "scroll/ScrollView.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "tondra/question/InputTexteTrel.h"

#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QtTest>

using namespace Qt::StringLiterals;

/// Tab, Shift+Tab and Enter on the page on screen, and the ring that shows the focus.
class tst_FocusClavier : public QObject
{
    Q_OBJECT

private slots:
    void tabParcourtLaGrille();
    void entreeOuvreLaTuile();
    void tabEntreLesReponses();
    void laPageDefilePourMontrerLeFocus();
};

namespace {
bool aUnAnneau(Container *cible)
{
    for (QGraphicsItem *enfant : cible->childItems())
        if (dynamic_cast<QGraphicsRectItem *>(enfant) && enfant->isVisible())
            return true;
    return false;
}
} // namespace

void tst_FocusClavier::tabParcourtLaGrille()
{
    UiTestHarness harness(320, 480);
    Main *app = harness.startApp();
    harness.waitForLoads();
    FocusClavier clavier(&harness.stage());
    const QList<Container *> cibles = clavier.cibles();
    // The "i" button, then the twelve tiles row by row.
    QCOMPARE(cibles.size(), 13);
    QVERIFY(qobject_cast<boutonClass *>(cibles.first()));
    QCOMPARE(qobject_cast<BoutonIndexCouleur *>(cibles.at(1))->texte2()->plainText(), u"Ecrit"_s);
    QVERIFY(!clavier.focus());
    QVERIFY(clavier.touche(Qt::Key_Tab, Qt::NoModifier));
    QCOMPARE(clavier.focus(), cibles.first());
    QVERIFY(aUnAnneau(cibles.first()));
    QVERIFY(clavier.touche(Qt::Key_Tab, Qt::NoModifier));
    QCOMPARE(clavier.focus(), cibles.at(1));
    QVERIFY(!aUnAnneau(cibles.first()));
    QVERIFY(aUnAnneau(cibles.at(1)));
    // Back, and round the ends.
    QVERIFY(clavier.touche(Qt::Key_Backtab, Qt::ShiftModifier));
    QCOMPARE(clavier.focus(), cibles.first());
    QVERIFY(clavier.touche(Qt::Key_Backtab, Qt::ShiftModifier));
    QCOMPARE(clavier.focus(), cibles.last());
    QVERIFY(clavier.touche(Qt::Key_Tab, Qt::NoModifier));
    QCOMPARE(clavier.focus(), cibles.first());
    QVERIFY(app->estCoherent());
    // Keys the focus does not use go on.
    QVERIFY(!clavier.touche(Qt::Key_A, Qt::NoModifier));
}

void tst_FocusClavier::entreeOuvreLaTuile()
{
    UiTestHarness harness(320, 480);
    Main *app = harness.startApp();
    harness.waitForLoads();
    FocusClavier clavier(&harness.stage());
    QObject fenetre;
    fenetre.installEventFilter(&clavier);
    // Enter with nothing focused does nothing.
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QVERIFY(!QCoreApplication::sendEvent(&fenetre, &entree));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QVERIFY(QCoreApplication::sendEvent(&fenetre, &tab));
    QVERIFY(QCoreApplication::sendEvent(&fenetre, &tab));
    QVERIFY(QCoreApplication::sendEvent(&fenetre, &entree));
    harness.waitForLoads();
    auto *ouverte = qobject_cast<ExtendsClass *>(app->pageCourante());
    QVERIFY(ouverte && !qobject_cast<PageIndex *>(ouverte));
    // The new page's controls only: the grid below is hidden.
    for (Container *cible : clavier.cibles())
        QVERIFY(!app->tabPages.first()->isAncestorOf(cible));
}

void tst_FocusClavier::tabEntreLesReponses()
{
    UiTestHarness harness(320, 480);
    harness.startApp();
    harness.waitForLoads();
    auto *page = OutilsEcrit::ouvrir(harness, new PageTest2(u"3"_s));
    FocusClavier clavier(&harness.stage());
    QList<InputTexteTrel *> champs;
    for (Container *cible : clavier.cibles())
        if (auto *champ = qobject_cast<InputTexteTrel *>(cible))
            champs.append(champ);
    QCOMPARE(champs.size(), page->question.size());
    for (int i = 0; i < champs.size(); ++i)
        QCOMPARE(champs.at(i), page->question.at(i)->champReponse());
    // Tab until the second answer line, then Enter opens the field on it.
    while (clavier.focus() != champs.at(1))
        QVERIFY(clavier.touche(Qt::Key_Tab, Qt::NoModifier));
    QVERIFY(clavier.touche(Qt::Key_Enter, Qt::KeypadModifier));
    QCOMPARE(page->numeroQuestion, 1);
    QVERIFY(harness.textFields().current());
}

void tst_FocusClavier::laPageDefilePourMontrerLeFocus()
{
    UiTestHarness harness(320, 480);
    harness.startApp();
    harness.waitForLoads();
    auto *page = OutilsEcrit::ouvrir(harness, new PageBilan(u"bilan"_s));
    FocusClavier clavier(&harness.stage());
    // Back from the first control: the last one, at the end of the sheet.
    QVERIFY(clavier.touche(Qt::Key_Backtab, Qt::ShiftModifier));
    Container *dernier = clavier.focus();
    QVERIFY(dernier);
    const QRectF vu = dernier->mapRectToScene(dernier->boundingRect());
    QVERIFY2(vu.top() >= page->hauteurTitre() && vu.bottom() <= 480, "brought into view");
    QVERIFY(page->scrollView->contentOffset().height < 0);
    QVERIFY(page->scrollView->estCoherent());
}

QTEST_MAIN(tst_FocusClavier)
#include "tst_FocusClavier.moc"
