#include "EcouteEvenements.h"
#include "UiTestHarness.h"

#include "kavel/GestionCamera/GestionCameraRoll.h"
#include "kavel/GestionCamera/GestionCameraUI.h"
#include "kavel/singleton/EventNames.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
QString fichierImage(const QTemporaryDir &dossier, const QString &nom, int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString chemin = dossier.filePath(nom);
    image.save(chemin);
    return chemin;
}

void tourDeBoucle(UiTestHarness &h)
{
    h.waitForLoads();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
} // namespace

class TestGestionCamera : public QObject
{
    Q_OBJECT

private slots:
    void bibliothequeDonneLaPhotoChoisie();
    void deuxiemeChoixDonneLaNouvellePhoto();
    void bibliothequeSansPhoto_data();
    void bibliothequeSansPhoto();
    void bibliothequeNonSupportee();
    void cameraDonneLaPhotoPrise();
    void cameraSansPhoto_data();
    void cameraSansPhoto();
    void appareilSansCamera();
};

void TestGestionCamera::bibliothequeDonneLaPhotoChoisie()
{
    UiTestHarness h;
    QTemporaryDir dossier;
    GestionCameraRoll roll;
    EcouteEvenements ecoute;
    roll.chargerImage();
    QCOMPARE(h.photoLibrary().opened, 1);
    h.photoLibrary().pick(fichierImage(dossier, "a.png", 640, 480));
    // Decoding completes on a later turn of the event loop, at the photo's full size.
    QVERIFY(ecoute.recus.isEmpty());
    tourDeBoucle(h);
    QCOMPARE(ecoute.noms(), QStringList{GestionCameraRoll::EVENEMENT_IMAGE});
    QCOMPARE(ecoute.valeurs(GestionCameraRoll::EVENEMENT_IMAGE), QStringList{QString()});
    QCOMPARE(roll.imageCharger().size(), QSize(640, 480));
    // The request is over: a later pick that this wrapper did not ask for goes unheard.
    h.photoLibrary().pick(fichierImage(dossier, "b.png", 10, 10));
    tourDeBoucle(h);
    QCOMPARE(ecoute.recus.size(), 1);
}

void TestGestionCamera::deuxiemeChoixDonneLaNouvellePhoto()
{
    UiTestHarness h;
    QTemporaryDir dossier;
    GestionCameraRoll roll;
    roll.chargerImage();
    h.photoLibrary().pick(fichierImage(dossier, "a.png", 64, 48));
    tourDeBoucle(h);
    roll.chargerImage();
    h.photoLibrary().pick(fichierImage(dossier, "b.png", 30, 90));
    tourDeBoucle(h);
    QCOMPARE(roll.imageCharger().size(), QSize(30, 90));
}

void TestGestionCamera::bibliothequeSansPhoto_data()
{
    QTest::addColumn<int>("issue"); // 0 cancel, 1 picker error, 2 file that is no picture
    QTest::newRow("a cancelled pick raises nothing") << 0;
    QTest::newRow("a picker error raises nothing") << 1;
    QTest::newRow("a file that cannot be decoded raises nothing") << 2;
}

void TestGestionCamera::bibliothequeSansPhoto()
{
    QFETCH(int, issue);
    UiTestHarness h;
    QTemporaryDir dossier;
    GestionCameraRoll roll;
    EcouteEvenements ecoute;
    roll.chargerImage();
    if (issue == 0) {
        h.photoLibrary().cancel();
    } else if (issue == 1) {
        h.photoLibrary().fail("refus");
    } else {
        QFile faux(dossier.filePath("x.jpg"));
        QVERIFY(faux.open(QIODevice::WriteOnly));
        faux.write("pas une image");
        faux.close();
        h.photoLibrary().pick(faux.fileName());
    }
    tourDeBoucle(h);
    QVERIFY(ecoute.recus.isEmpty());
    QVERIFY(roll.imageCharger().isNull());
}

void TestGestionCamera::bibliothequeNonSupportee()
{
    UiTestHarness h;
    h.photoLibrary().supported = false;
    EcouteEvenements ecoute;
    GestionCameraRoll roll;
    QCOMPARE(ecoute.valeurs(EventNames::erreur), QStringList{"Camera roll n'est pas supprté."});
    roll.chargerImage();
    QCOMPARE(h.photoLibrary().opened, 0);
}

void TestGestionCamera::cameraDonneLaPhotoPrise()
{
    UiTestHarness h;
    EcouteEvenements ecoute;
    GestionCameraUI camera;
    QVERIFY(ecoute.recus.isEmpty());
    camera.chargerImage();
    QCOMPARE(h.camera().launched, 1);
    QImage photo(1200, 900, QImage::Format_RGB32);
    photo.fill(Qt::yellow);
    h.camera().shoot(photo);
    QVERIFY(ecoute.recus.isEmpty());
    tourDeBoucle(h);
    QCOMPARE(ecoute.noms(), QStringList{GestionCameraUI::EVENEMENT_IMAGE});
    QCOMPARE(camera.imageCharger().size(), QSize(1200, 900));
    // A second shot in the same visit gives the new picture.
    photo = QImage(20, 40, QImage::Format_RGB32);
    photo.fill(Qt::cyan);
    camera.chargerImage();
    h.camera().shoot(photo);
    tourDeBoucle(h);
    QCOMPARE(camera.imageCharger().size(), QSize(20, 40));
}

void TestGestionCamera::cameraSansPhoto_data()
{
    QTest::addColumn<int>("issue"); // 0 cancel, 1 device error, 2 empty shot
    QTest::addColumn<QString>("message");
    QTest::newRow("a cancelled capture says so") << 0 << "Prise de la photo annulée.";
    QTest::newRow("a camera error gives its text after Erreur:") << 1 << "Erreur : capteur occupé";
    QTest::newRow("an empty shot is an error") << 2 << "Erreur : la photo est vide";
}

void TestGestionCamera::cameraSansPhoto()
{
    QFETCH(int, issue);
    QFETCH(QString, message);
    UiTestHarness h;
    GestionCameraUI camera;
    EcouteEvenements ecoute;
    camera.chargerImage();
    if (issue == 0)
        h.camera().cancel();
    else if (issue == 1)
        h.camera().fail("capteur occupé");
    else
        h.camera().shoot(QImage());
    tourDeBoucle(h);
    QCOMPARE(ecoute.noms(), QStringList{EventNames::erreur});
    QCOMPARE(ecoute.valeurs(EventNames::erreur), QStringList{message});
    QVERIFY(camera.imageCharger().isNull());
}

void TestGestionCamera::appareilSansCamera()
{
    UiTestHarness h;
    h.camera().supported = false;
    EcouteEvenements ecoute;
    GestionCameraUI camera;
    QCOMPARE(ecoute.valeurs(EventNames::erreur), QStringList{"La camera n'est pas supportée."});
    camera.chargerImage();
    QCOMPARE(h.camera().launched, 0);
}

QTEST_MAIN(TestGestionCamera)
#include "tst_GestionCamera.moc"
