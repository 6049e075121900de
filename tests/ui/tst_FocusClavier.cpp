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
#include "platform/StageView.h"
#include "tondra/question/InputTexteTrel.h"
#include "tondra/texte/AireDeTexte.h"
#include "tondra/texte/LienDansTexte.h"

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
    void laReponseVaOuEtaitLAnneau();
    void lesLiensDuTexte_data();
    void lesLiensDuTexte();
};

namespace {
// The ring around a control: a dark frame drawn around it, wherever it hangs in the scene.
bool aUnAnneau(Container *cible)
{
    const QRectF vu =
        cible->mapRectToScene(cible->boundingRect().united(cible->childrenBoundingRect()));
    for (QGraphicsItem *item : cible->scene()->items()) {
        auto *cadre = dynamic_cast<QGraphicsRectItem *>(item);
        if (cadre && cadre->isVisible() && cadre->pen().color() == QColor(0x1A, 0x1A, 0x1A) &&
            cadre->sceneBoundingRect().contains(vu.center()) &&
            cadre->sceneBoundingRect().width() < vu.width() + 20)
            return true;
    }
    return false;
}

// On screen: the ring's line shows just above the control's top edge.
bool anneauSeVoit(UiTestHarness &harness, Container *cible)
{
    const QRectF vu = cible->sceneBoundingRect();
    const QImage image = harness.stage().grab();
    const QPoint p(int(vu.center().x()), int(vu.top()) - 2);
    return qGray(image.pixel(p)) < 60;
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
    QCOMPARE(qobject_cast<BoutonIndexCouleur *>(cibles.at(1))->texte2()->plainText(), u"Écrit"_s);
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
    StageView fenetre(&harness.stage());
    fenetre.installEventFilter(&clavier);
    // Enter with nothing focused does nothing.
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&fenetre, &entree);
    QCOMPARE(app->pageCourante(), app->tabPages.first());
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

// On a fiche the ring and the open field are on the same row: Tab out of a field moves to the
// next row's line, Enter opens that row's own field, and the answer typed lands on it.
void tst_FocusClavier::laReponseVaOuEtaitLAnneau()
{
    UiTestHarness harness(320, 480);
    harness.startApp();
    harness.waitForLoads();
    auto *page = OutilsEcrit::ouvrir(harness, new PageTest2(u"3"_s));
    FocusClavier clavier(&harness.stage());
    auto champDe = [&](int i) { return page->question.at(i)->champReponse(); };
    auto geometrie = [&] { return QRectF(harness.textFields().current()->geometry()); };

    // From nothing, Tab reaches the first row's line before any other row's.
    while (!qobject_cast<InputTexteTrel *>(clavier.focus()))
        QVERIFY(clavier.touche(Qt::Key_Tab, Qt::NoModifier));
    QCOMPARE(clavier.focus(), champDe(0));
    QVERIFY(aUnAnneau(champDe(0)));
    // The line clips what it holds: the ring must show all the same.
    QVERIFY(anneauSeVoit(harness, champDe(0)));
    QVERIFY(clavier.touche(Qt::Key_Return, Qt::NoModifier));
    QCOMPARE(page->numeroQuestion, 0);
    QVERIFY(harness.textFields().current());
    clavier.suivreChamp(geometrie());
    QCOMPARE(clavier.focus(), champDe(0));

    // Tab in the field: the answer goes to row 1, the ring to row 2's line.
    harness.textFields().current()->type(u"premiere"_s);
    const QRectF champ = geometrie();
    harness.textFields().current()->loseFocus();
    QVERIFY(clavier.tabDepuisChamp(champ, false));
    QCOMPARE(clavier.focus(), champDe(1));
    QVERIFY(aUnAnneau(champDe(1)));
    QVERIFY(anneauSeVoit(harness, champDe(1)));
    QVERIFY(!aUnAnneau(champDe(0)));
    QCOMPARE(page->question.at(0)->getReponse(), u"premiere"_s);

    // Enter on the ring opens row 2's own field; Enter in it moves field and ring to row 3.
    QVERIFY(clavier.touche(Qt::Key_Return, Qt::NoModifier));
    QCOMPARE(page->numeroQuestion, 1);
    clavier.suivreChamp(geometrie());
    QCOMPARE(clavier.focus(), champDe(1));
    harness.textFields().current()->type(u"deuxieme"_s);
    harness.textFields().current()->releaseKey(13);
    QCOMPARE(page->numeroQuestion, 2);
    clavier.suivreChamp(geometrie());
    QCOMPARE(clavier.focus(), champDe(2));
    QCOMPARE(page->question.at(1)->getReponse(), u"deuxieme"_s);
    QCOMPARE(page->question.at(0)->getReponse(), u"premiere"_s);

    // A tap on row 5's line: the ring follows the field there.
    harness.textFields().current()->loseFocus();
    OutilsEcrit::toucher(harness, page, champDe(4));
    QCOMPARE(page->numeroQuestion, 4);
    clavier.suivreChamp(geometrie());
    QCOMPARE(clavier.focus(), champDe(4));
}

// What a link shows on the page, in the scene: round its words.
QRectF vuDuLien(Container *lien)
{
    if (auto *l = qobject_cast<tondra::LienDansTexte *>(lien))
        return l->mapRectToScene(l->cadre());
    return lien->mapRectToScene(lien->boundingRect().united(lien->childrenBoundingRect()));
}

void tst_FocusClavier::lesLiensDuTexte_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("ouverte");
    QTest::addColumn<QSize>("ecran");
    // A paragraph that is a link (its near-invisible hit area) and a link inside a sentence,
    // on a phone and on a large screen.
    for (const QSize ecran : {QSize(320, 480), QSize(1080, 1920)}) {
        const QByteArray taille = QByteArray::number(ecran.width());
        QTest::newRow("carte orale, sous-page " + taille)
            << u"oral1"_s << u"oral1-2"_s << u"oral1-2"_s << ecran;
        QTest::newRow("informations, paragraphe lien " + taille)
            << u"information"_s << u"epreuve"_s << u"epreuve"_s << ecran;
        QTest::newRow("informations, adresse des auteurs " + taille)
            << u"information"_s << u"mailto:contact@permisd-revision.fr"_s << QString() << ecran;
    }
}

// The blue links of a page's text are reached by Tab in reading order, wear a ring that shows,
// and Enter opens them.
void tst_FocusClavier::lesLiensDuTexte()
{
    QFETCH(QString, page);
    QFETCH(QString, adresse);
    QFETCH(QString, ouverte);
    QFETCH(QSize, ecran);
    UiTestHarness harness(ecran.width(), ecran.height());
    Main *app = harness.startApp();
    harness.waitForLoads();
    auto *phase = OutilsEcrit::ouvrir(harness, new PagePhase(page));
    FocusClavier clavier(&harness.stage());
    const QList<Container *> cibles = clavier.cibles();

    auto adresseDe = [](Container *c) {
        if (auto *l = qobject_cast<tondra::LienDansTexte *>(c))
            return l->adresse();
        if (auto *b = qobject_cast<boutonClass *>(c); b && b->opacity() < 0.05)
            return b->nomFichier;
        return QString();
    };
    Container *lien = nullptr;
    for (Container *c : cibles)
        if (adresseDe(c) == adresse)
            lien = c;
    QVERIFY2(lien, "the link is one of the controls Tab goes through");
    // Reading order: what lies in the page above the link comes before it, what lies below
    // after it.
    const qsizetype rang = cibles.indexOf(lien);
    for (qsizetype i = 0; i < cibles.size(); ++i) {
        Container *autre = cibles.at(i);
        if (!phase->conteneur->isAncestorOf(autre) || autre == lien)
            continue;
        const qreal haut = autre->mapToItem(phase->conteneur, QPointF()).y();
        const qreal hautLien = lien->mapToItem(phase->conteneur, QPointF()).y();
        if (std::abs(haut - hautLien) > 2)
            QCOMPARE(i < rang, haut < hautLien);
    }

    while (clavier.focus() != lien)
        QVERIFY(clavier.touche(Qt::Key_Tab, Qt::NoModifier));
    // The ring is brought on screen and drawn at full strength round the link's words (not
    // through the hit area's near-invisible paint).
    const QRectF vu = vuDuLien(lien);
    QVERIFY2(vu.top() >= phase->hauteurTitre() && vu.bottom() <= ecran.height(),
             "brought into view");
    const QImage image = harness.stage().grab();
    harness.saveRender(u"focus-lien-"_s +
                       QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    // A dark line a few pixels out from the words, across their middle column.
    auto trait = [&](qreal depuis, int sens) {
        for (int d = 1; d <= 5; ++d) {
            const QPoint p(int(vu.center().x()), int(std::round(depuis)) + sens * d);
            if (image.rect().contains(p) && qGray(image.pixel(p)) < 60)
                return true;
        }
        return false;
    };
    QVERIFY2(trait(vu.top(), -1), "the ring shows above the link");
    QVERIFY2(trait(vu.bottom(), 1), "the ring shows below the link");

    QVERIFY(clavier.touche(Qt::Key_Return, Qt::NoModifier));
    harness.waitForLoads();
    if (ouverte.isEmpty()) {
        QCOMPARE(harness.urls().opened, QList<QUrl>{QUrl(adresse)});
        QCOMPARE(app->pageCourante(), phase);
    } else {
        auto *suivante = qobject_cast<PagePhase *>(app->pageCourante());
        QVERIFY(suivante && suivante != phase);
        QCOMPARE(suivante->racine, ouverte);
        QVERIFY(harness.urls().opened.isEmpty());
    }
    QVERIFY(app->estCoherent());
}

QTEST_MAIN(tst_FocusClavier)
#include "tst_FocusClavier.moc"
