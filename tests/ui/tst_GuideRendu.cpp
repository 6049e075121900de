#include "GuideTestContent.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/guide/PageOral.h"
#include "MesClass/guide/PagePhase.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/BoiteDeDialogue.h"

#include <QtTest>

#include <optional>

namespace {
/// Share of the picture that is not the white background.
qreal partDessinee(const QImage &image)
{
    qint64 dessines = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++dessines;
    return dessines / ((image.width() / 4.0) * (image.height() / 4.0));
}
} // namespace

/// Draws the guide's screens into PNG files under the build's renders/ folder, to be looked at.
class TestGuideRendu : public QObject
{
    Q_OBJECT

private slots:
    void ecrans_data();
    void ecrans();
};

void TestGuideRendu::ecrans_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<QString>("ecran"); // "accueil", "oral:<index>" or a page name
    QTest::addColumn<qreal>("minimum"); // least share of the screen drawn
    QTest::addColumn<bool>("livre");    // the shipped guide rather than the test fixtures
    for (const QSize taille : {QSize(320, 480), QSize(1080, 1920)}) {
        const QByteArray suffixe =
            QByteArray::number(taille.width()) + 'x' + QByteArray::number(taille.height());
        QTest::newRow("fixture home grid " + suffixe)
            << taille.width() << taille.height() << "accueil" << 0.35 << false;
        QTest::newRow("fixture oral menu " + suffixe)
            << taille.width() << taille.height() << "oral:menu" << 0.35 << false;
        QTest::newRow("fixture content page " + suffixe)
            << taille.width() << taille.height() << "contenu" << 0.1 << false;
        QTest::newRow("fixture oral card " + suffixe)
            << taille.width() << taille.height() << "carte1" << 0.08 << false;
        QTest::newRow("home grid " + suffixe)
            << taille.width() << taille.height() << "accueil" << 0.35 << true;
        QTest::newRow("oral menu " + suffixe)
            << taille.width() << taille.height() << "oral:indexOral" << 0.35 << true;
        QTest::newRow("information menu " + suffixe)
            << taille.width() << taille.height() << "pageinfo" << 0.1 << true;
        QTest::newRow("oral phase " + suffixe)
            << taille.width() << taille.height() << "phase6" << 0.1 << true;
        QTest::newRow("brake checks " + suffixe)
            << taille.width() << taille.height() << "phase8" << 0.1 << true;
        QTest::newRow("about the app " + suffixe)
            << taille.width() << taille.height() << "information" << 0.1 << true;
        QTest::newRow("reset question " + suffixe)
            << taille.width() << taille.height() << "question:reinitialiser" << 0.3 << true;
        QTest::newRow("oral card " + suffixe)
            << taille.width() << taille.height() << "oral1" << 0.08 << true;
        QTest::newRow("off-road test overview " + suffixe)
            << taille.width() << taille.height() << "epreuve" << 0.1 << true;
        QTest::newRow("citizen driving " + suffixe)
            << taille.width() << taille.height() << "oral9-2" << 0.1 << true;
        QTest::newRow("manoeuvres menu " + suffixe)
            << taille.width() << taille.height() << "phase10" << 0.1 << true;
    }
}

void TestGuideRendu::ecrans()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(QString, ecran);
    QFETCH(qreal, minimum);
    QFETCH(bool, livre);
    if (livre && !QFile::exists(UiTestHarness::sourceDataDir() + QStringLiteral("/index.xml")))
        QSKIP("the guide's content files are not in data/ yet");

    UiTestHarness harness(largeur, hauteur);
    std::optional<GuideTestContent> contenu;
    if (!livre) {
        contenu.emplace();
        contenu->picture(QStringLiteral("schema.png"), 120, 60);
    }
    Main *app = harness.startApp();
    harness.waitForLoads();
    if (ecran.startsWith(QStringLiteral("oral:")))
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(new PageOral(ecran.mid(5)));
    else if (ecran.startsWith(QStringLiteral("question:"))) {
        auto *page = new PagePhase(ecran.mid(9));
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(page);
        harness.waitForLoads();
        harness.clickOn(childrenOf<BoutonCouleur>(page->conteneur).first());
        QVERIFY(page->boiteDeDialogie);
    } else if (ecran != QStringLiteral("accueil"))
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(new PagePhase(ecran));
    harness.waitForLoads();
    harness.frames().step(5);
    QVERIFY(app->estCoherent());

    const QString nom = QStringLiteral("guide_%1%2_%3x%4")
                            .arg(livre ? QString() : QStringLiteral("essai_"))
                            .arg(QString(ecran).replace(QLatin1Char(':'), QLatin1Char('_')))
                            .arg(largeur)
                            .arg(hauteur);
    const QString chemin = harness.saveRender(nom);
    const QImage image(chemin);
    QCOMPARE(image.size(), QSize(largeur, hauteur));
    QVERIFY2(partDessinee(image) >= minimum, qPrintable(nom));
}

QTEST_MAIN(TestGuideRendu)
#include "tst_GuideRendu.moc"
