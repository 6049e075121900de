#include "GuideTestContent.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/guide/PageOral.h"
#include "MesClass/guide/PagePhase.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/FontWarmUp.h"
#include "platform/TextBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

#include <pugixml.hpp>

#include <fstream>

namespace {
// Where Debian installs the DejaVu fonts (fonts-dejavu-core).
const char *const dossierDejaVu = "/usr/share/fonts/truetype/dejavu";

// Every text of a content file: its elements' text and its attributes' values.
void textesDe(const pugi::xml_node &noeud, QString &textes)
{
    for (const pugi::xml_attribute &attribut : noeud.attributes())
        textes += QString::fromUtf8(attribut.value());
    for (const pugi::xml_node &enfant : noeud.children()) {
        if (enfant.type() == pugi::node_pcdata || enfant.type() == pugi::node_cdata)
            textes += QString::fromUtf8(enfant.value());
        textesDe(enfant, textes);
    }
}

// Share of the picture that is not the white background.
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

/// A system without the app's fonts (no Liberation, Arial or Helvetica; only DejaVu, as on a
/// minimal desktop): the app reads that system's font configuration as it does at start-up,
/// and its texts must still come out in the sans-serif face the system substitutes, with a
/// glyph for every character of the shipped content. The screens are drawn into the build's
/// renders/ folder (substitute_*.png) to be looked at.
class TestSubstitutedFont : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void textsTakeTheSystemsSansSerif();
    void everyShippedCharacterHasAGlyph();
    void screensAreDrawn_data();
    void screensAreDrawn();
};

void TestSubstitutedFont::initTestCase()
{
#ifndef PERMISD_HAVE_FONTCONFIG
    QSKIP("built without fontconfig: the system's fonts are not read through a configuration");
#endif
    if (!QDir(QString::fromUtf8(dossierDejaVu)).exists())
        QSKIP("the DejaVu fonts are not installed (fonts-dejavu-core)");
    if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        QFAIL("the test's font configuration still offers Liberation Sans");
}

void TestSubstitutedFont::textsTakeTheSystemsSansSerif()
{
    UiTestHarness harness;
    for (const bool gras : {false, true}) {
        TextBox::Format format;
        format.bold = gras;
        const QFontInfo police(TextBox::fontFor(format));
        QCOMPARE(police.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(police.bold(), gras);
    }
}

void TestSubstitutedFont::everyShippedCharacterHasAGlyph()
{
    UiTestHarness harness;
    const QRawFont police = QRawFont::fromFont(TextBox::fontFor(TextBox::Format{}));
    QVERIFY(police.isValid());
    const QDir dossier(UiTestHarness::sourceDataDir());
    const QStringList fichiers = dossier.entryList({QStringLiteral("*.xml")}, QDir::Files);
    QVERIFY(!fichiers.isEmpty());
    QSet<uint> manquants;
    for (const QString &fichier : fichiers) {
        pugi::xml_document document;
        QVERIFY2(document.load_file(QFile::encodeName(dossier.filePath(fichier)).constData()),
                 qPrintable(fichier));
        QString textes;
        textesDe(document, textes);
        for (const uint c : textes.toUcs4())
            if (!QChar::isSpace(c) && QChar::category(c) != QChar::Other_Control &&
                QChar::category(c) != QChar::Other_Format && !police.supportsCharacter(c))
                manquants.insert(c);
    }
    QStringList noms;
    for (const uint c : manquants)
        noms.append(QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')));
    QVERIFY2(manquants.isEmpty(), qPrintable(noms.join(u' ')));
}

void TestSubstitutedFont::screensAreDrawn_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<QString>("ecran"); // "accueil", "oral:<index>", "ecrit" or a page name
    QTest::addColumn<qreal>("minimum"); // least share of the screen drawn
    for (const QSize taille : {QSize(320, 480), QSize(1080, 1920)}) {
        const QByteArray suffixe =
            QByteArray::number(taille.width()) + 'x' + QByteArray::number(taille.height());
        QTest::newRow("home grid " + suffixe)
            << taille.width() << taille.height() << "accueil" << 0.35;
        QTest::newRow("oral menu " + suffixe)
            << taille.width() << taille.height() << "oral:indexOral" << 0.35;
        QTest::newRow("oral phase " + suffixe)
            << taille.width() << taille.height() << "phase6" << 0.1;
        QTest::newRow("oral card " + suffixe)
            << taille.width() << taille.height() << "oral1" << 0.08;
        QTest::newRow("written tests " + suffixe)
            << taille.width() << taille.height() << "ecrit" << 0.2;
    }
}

void TestSubstitutedFont::screensAreDrawn()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(QString, ecran);
    QFETCH(qreal, minimum);
    UiTestHarness harness(largeur, hauteur);
    Main *app = harness.startApp();
    harness.waitForLoads();
    MonSingleton *etat = MonSingleton::getInstance();
    if (ecran.startsWith(QStringLiteral("oral:")))
        etat->dispatchChangerPage.dispatch(new PageOral(ecran.mid(5)));
    else if (ecran == QStringLiteral("ecrit"))
        etat->dispatchChangerPage.dispatch(new PageEcrit(PageEcrit::modeTest));
    else if (ecran != QStringLiteral("accueil"))
        etat->dispatchChangerPage.dispatch(new PagePhase(ecran));
    harness.waitForLoads();
    harness.frames().step(5);
    QVERIFY(app->estCoherent());
    const QString nom = QStringLiteral("substitute_%1_%2x%3")
                            .arg(QString(ecran).replace(QLatin1Char(':'), QLatin1Char('_')))
                            .arg(largeur)
                            .arg(hauteur);
    const QImage image(harness.saveRender(nom));
    QCOMPARE(image.size(), QSize(largeur, hauteur));
    QVERIFY2(partDessinee(image) >= minimum, qPrintable(nom));
}

int main(int argc, char *argv[])
{
    // The system's configuration of a machine whose only fonts are DejaVu: its font folder,
    // a cache of its own, and the system's rules (substitutions included).
    QTemporaryDir systeme;
    const QString fichier = systeme.filePath(QStringLiteral("fonts.conf"));
    {
        std::ofstream sortie(fichier.toStdString());
        sortie << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" << dossierDejaVu
               << "</dir>\n  <cachedir>" << systeme.filePath(QStringLiteral("cache")).toStdString()
               << "</cachedir>\n  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
               << "</fontconfig>\n";
    }
    // The user's own files stay out of it: they may name other folders.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(systeme.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(systeme.filePath(QStringLiteral("data"))));
    qunsetenv("FONTCONFIG_FILE");
    qunsetenv("FONTCONFIG_PATH");
    const QByteArray chemin = QFile::encodeName(fichier);
    FontWarmUp::readConfiguration(chemin.constData());
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestSubstitutedFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SubstitutedFont.moc"
