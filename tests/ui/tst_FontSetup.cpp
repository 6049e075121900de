#include "UiTestHarness.h"

#include "platform/AppFontConfiguration.h"
#include "platform/FontFamilies.h"
#include "platform/TextBox.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#ifdef PERMISD_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <pugixml.hpp>

namespace {
void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QStringList includesOf(const QByteArray &xml)
{
    pugi::xml_document document;
    if (!document.load_buffer(xml.constData(), size_t(xml.size())))
        return {QStringLiteral("<unreadable>")};
    QStringList includes;
    for (const pugi::xml_node &include : document.child("fontconfig").children("include"))
        includes.append(QString::fromUtf8(include.text().get()));
    return includes;
}

#ifdef PERMISD_HAVE_FONTCONFIG
// What Qt reads from fontconfig to set up one of the app's fonts: the file and how its glyphs
// are drawn. Hinting is not asked: the app's fonts prefer none, which Qt follows whatever
// fontconfig says.
QString renderingOf(FcConfig *config, const char *family, double pixels, int weight)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixels);
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return QStringLiteral("no match");
    QString rendering;
    FcChar8 *file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        rendering += QString::fromUtf8(reinterpret_cast<const char *>(file));
    for (const char *property : {FC_ANTIALIAS, FC_EMBOLDEN}) {
        FcBool value = FcFalse;
        const FcResult found = FcPatternGetBool(match, property, 0, &value);
        rendering += QStringLiteral(" %1=%2")
                         .arg(QLatin1String(property))
                         .arg(found == FcResultMatch ? int(value) : -1);
    }
    for (const char *property : {FC_RGBA, FC_LCD_FILTER}) {
        int value = 0;
        const FcResult found = FcPatternGetInteger(match, property, 0, &value);
        rendering += QStringLiteral(" %1=%2")
                         .arg(QLatin1String(property))
                         .arg(found == FcResultMatch ? value : -1);
    }
    FcPatternDestroy(match);
    return rendering;
}
#endif
} // namespace

class TestFontSetup : public QObject
{
    Q_OBJECT
private slots:
    void keepsFilesByNumber_data();
    void keepsFilesByNumber();
    void derivesFromTheSystemFile();
    void unreadableSystemFileGivesNothing();
    void drawsTheAppFontsAsTheSystemConfigurationDoes();
    void keepsTheUsersOwnSettings();
    void resolvesTheFirstInstalledFamily_data();
    void resolvesTheFirstInstalledFamily();
    void missingGlyphsStillFallBack();
    void textsAreKerned_data();
    void textsAreKerned();
};

void TestFontSetup::keepsFilesByNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    QTest::newRow("font folders") << "09-texlive-fonts.conf" << true;
    QTest::newRow("rendering defaults") << "10-yes-antialias.conf" << true;
    QTest::newRow("subpixel order") << "10-sub-pixel-rgb.conf" << true;
    QTest::newRow("lcd filter") << "11-lcdfilter-default.conf" << true;
    QTest::newRow("hinting style: texts are unhinted") << "10-hinting-slight.conf" << false;
    QTest::newRow("auto-hinter") << "10-autohint.conf" << false;
    QTest::newRow("hinting off for small sizes") << "20-unhint-small-vera.conf" << false;
    QTest::newRow("hinting off for other scripts") << "25-unhint-nonlatin.conf" << false;
    QTest::newRow("a user's file may be about hinting") << "50-user-hinting.conf" << true;
    QTest::newRow("family substitution") << "30-metric-aliases.conf" << false;
    QTest::newRow("generic identification") << "49-sansserif.conf" << false;
    QTest::newRow("user and site files") << "50-user.conf" << true;
    QTest::newRow("local file") << "51-local.conf" << true;
    QTest::newRow("generic aliases") << "60-latin.conf" << false;
    QTest::newRow("last generic alias") << "69-unifont.conf" << false;
    QTest::newRow("font selection") << "70-no-bitmaps.conf" << true;
    QTest::newRow("synthesis") << "90-synthetic.conf" << true;
    QTest::newRow("not a configuration file") << "README" << false;
    QTest::newRow("one digit: fontconfig skips it") << "5-odd.conf" << false;
    QTest::newRow("other extension") << "10-hinting.conf.bak" << false;
}

void TestFontSetup::keepsFilesByNumber()
{
    QFETCH(QString, name);
    QFETCH(bool, kept);
    QCOMPARE(AppFontConfiguration::keeps(name), kept);
}

void TestFontSetup::derivesFromTheSystemFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString confd = dir.filePath(QStringLiteral("conf.d"));
    QVERIFY(QDir().mkpath(confd));
    for (const char *name :
         {"70-no-bitmaps.conf", "10-yes-antialias.conf", "10-hinting-slight.conf",
          "30-metric-aliases.conf", "50-user.conf", "65-nonlatin.conf", "README"})
        write(QDir(confd).filePath(QLatin1String(name)), "<fontconfig/>");
    write(dir.filePath(QStringLiteral("local.conf")), "<fontconfig/>");
    const QString system = dir.filePath(QStringLiteral("fonts.conf"));
    const QByteArray xml =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig>\n"
        "  <dir>/usr/share/fonts</dir>\n"
        "  <dir prefix=\"xdg\">fonts</dir>\n"
        "  <include ignore_missing=\"yes\">conf.d</include>\n"
        "  <include ignore_missing=\"yes\">local.conf</include>\n"
        "  <include ignore_missing=\"yes\" prefix=\"xdg\">fontconfig/fonts.conf</include>\n"
        "  <include ignore_missing=\"yes\">~/.fonts.conf</include>\n"
        "  <cachedir>/var/cache/fontconfig</cachedir>\n"
        "  <config><rescan><int>30</int></rescan></config>\n"
        "</fontconfig>\n";
    const QByteArray derived = AppFontConfiguration::derive(xml, system);

    // The folder's kept files in reading order, then the other includes, paths made absolute.
    const QStringList expected{QDir(confd).filePath(QStringLiteral("10-yes-antialias.conf")),
                               QDir(confd).filePath(QStringLiteral("50-user.conf")),
                               QDir(confd).filePath(QStringLiteral("70-no-bitmaps.conf")),
                               dir.filePath(QStringLiteral("local.conf")),
                               QStringLiteral("fontconfig/fonts.conf"),
                               QStringLiteral("~/.fonts.conf")};
    QCOMPARE(includesOf(derived), expected);
    pugi::xml_document document;
    QVERIFY(document.load_buffer(derived.constData(), size_t(derived.size())));
    const pugi::xml_node root = document.child("fontconfig");
    QCOMPARE(QString::fromUtf8(root.child("dir").text().get()), QStringLiteral("/usr/share/fonts"));
    QCOMPARE(QString::fromUtf8(root.child("dir").next_sibling("dir").attribute("prefix").value()),
             QStringLiteral("xdg"));
    QCOMPARE(QString::fromUtf8(root.child("cachedir").text().get()),
             QStringLiteral("/var/cache/fontconfig"));
    QCOMPARE(root.child("config").child("rescan").child("int").text().as_int(), 30);
    for (const pugi::xml_node &include : root.children("include"))
        QCOMPARE(QString::fromUtf8(include.attribute("ignore_missing").value()),
                 QStringLiteral("yes"));
    const pugi::xml_node rejected =
        root.child("selectfont").child("rejectfont").child("pattern").child("patelt");
    QCOMPARE(QString::fromUtf8(rejected.attribute("name").value()), QStringLiteral("fontformat"));
    QCOMPARE(QString::fromUtf8(rejected.child("string").text().get()), QStringLiteral("Type 1"));
}

void TestFontSetup::unreadableSystemFileGivesNothing()
{
    for (const QByteArray &text : {QByteArray(), QByteArray("<fontconfig><dir>"),
                                   QByteArray("<other/>"), QByteArray("\xff\xfe garbage")})
        QVERIFY2(
            AppFontConfiguration::derive(text, QStringLiteral("/etc/fonts/fonts.conf")).isEmpty(),
            text.constData());
}

#ifdef PERMISD_HAVE_FONTCONFIG
namespace {
// The app's configuration derived from the system's file, or empty when there is none to
// derive from here.
QByteArray derivedSystemConfiguration()
{
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") ||
        qEnvironmentVariableIsSet("FONTCONFIG_PATH"))
        return {};
    FcChar8 *name = FcConfigFilename(nullptr);
    if (!name)
        return {};
    const QString systemFile = QString::fromUtf8(reinterpret_cast<const char *>(name));
    FcStrFree(name);
    QFile file(systemFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return AppFontConfiguration::derive(file.readAll(), systemFile);
}

FcConfig *loaded(const QByteArray &configuration)
{
    FcConfig *config = FcConfigCreate();
    if (configuration.isEmpty()) {
        FcConfigParseAndLoad(config, nullptr, FcTrue);
    } else {
        FcConfigParseAndLoadFromMemory(
            config, reinterpret_cast<const FcChar8 *>(configuration.constData()), FcTrue);
    }
    FcConfigBuildFonts(config);
    return config;
}
} // namespace
#endif

// The app's configuration must draw its own texts exactly as the system's would, and offer
// the same fonts to fall back on.
void TestFontSetup::drawsTheAppFontsAsTheSystemConfigurationDoes()
{
#ifndef PERMISD_HAVE_FONTCONFIG
    QSKIP("built without fontconfig");
#else
    const QByteArray derived = derivedSystemConfiguration();
    if (derived.isEmpty())
        QSKIP("no system font configuration to derive from");
    FcConfig *system = loaded({});
    FcConfig *app = loaded(derived);

    const FcFontSet *systemFonts = FcConfigGetFonts(system, FcSetSystem);
    const FcFontSet *appFonts = FcConfigGetFonts(app, FcSetSystem);
    QVERIFY(systemFonts && appFonts);
    // Every font but the Type 1 ones, and every family that has another kind of font.
    const auto contents = [](const FcFontSet *fonts) {
        QSet<QString> files, families;
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8 *text = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FONTFORMAT, 0, &text) == FcResultMatch &&
                qstrcmp(reinterpret_cast<const char *>(text), "Type 1") == 0)
                continue;
            int index = 0;
            FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &text) == FcResultMatch)
                files.insert(QString::fromUtf8(reinterpret_cast<const char *>(text)) + u'#' +
                             QString::number(index));
            if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &text) == FcResultMatch)
                families.insert(QString::fromUtf8(reinterpret_cast<const char *>(text)));
        }
        return std::pair{files, families};
    };
    const auto [systemFiles, systemFamilies] = contents(systemFonts);
    const auto [appFiles, appFamilies] = contents(appFonts);
    QCOMPARE(appFonts->nfont, int(appFiles.size()));
    QCOMPARE(appFiles, systemFiles);
    QCOMPARE(appFamilies, systemFamilies);

    // Hinting is left out of the comparison (and its files out of the app's configuration)
    // only because the app's texts are drawn unhinted.
    QCOMPARE(TextBox::fontFor(TextBox::Format{}).hintingPreference(), QFont::PreferNoHinting);
    const QString family = TextBox::fontFor(TextBox::Format{}).families().constFirst();
    const QByteArray familyName = family.toUtf8();
    for (const double pixels : {12.0, 18.0, 20.0, 35.0, 40.0, 67.0, 135.0})
        for (const int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD}) {
            const QString expected = renderingOf(system, familyName.constData(), pixels, weight);
            QCOMPARE(renderingOf(app, familyName.constData(), pixels, weight), expected);
            QVERIFY2(expected.contains(QLatin1String("iberation")) ||
                         expected.contains(QLatin1String("rial")),
                     qPrintable(expected));
        }
    FcConfigDestroy(app);
    FcConfigDestroy(system);
#endif
}

// The user's own fontconfig file is read by the app's configuration as by the system's.
void TestFontSetup::keepsTheUsersOwnSettings()
{
#ifndef PERMISD_HAVE_FONTCONFIG
    QSKIP("built without fontconfig");
#else
    const QByteArray derived = derivedSystemConfiguration();
    if (derived.isEmpty())
        QSKIP("no system font configuration to derive from");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("fontconfig"))));
    write(home.filePath(QStringLiteral("fontconfig/fonts.conf")),
          "<fontconfig><match target=\"font\"><edit name=\"rgba\" mode=\"assign\">"
          "<const>bgr</const></edit></match></fontconfig>");
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    FcConfig *system = loaded({});
    FcConfig *app = loaded(derived);
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", before);
    else
        qunsetenv("XDG_CONFIG_HOME");

    const QByteArray family = TextBox::fontFor(TextBox::Format{}).families().constFirst().toUtf8();
    const QString bySystem = renderingOf(system, family.constData(), 20, FC_WEIGHT_REGULAR);
    const QString byApp = renderingOf(app, family.constData(), 20, FC_WEIGHT_REGULAR);
    FcConfigDestroy(app);
    FcConfigDestroy(system);
    if (!bySystem.contains(QStringLiteral("rgba=%1").arg(FC_RGBA_BGR)))
        QSKIP("this system does not read the user's fontconfig file");
    QCOMPARE(byApp, bySystem);
#endif
}

void TestFontSetup::resolvesTheFirstInstalledFamily_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QStringList>("resolved");
    QTest::newRow("missing families are skipped")
        << QStringList{"No Such Family", "Liberation Sans", "sans-serif"}
        << QStringList{"Liberation Sans"};
    QTest::newRow("any case") << QStringList{"liberation sans"} << QStringList{"liberation sans"};
    QTest::newRow("none installed: left for fontconfig to substitute")
        << QStringList{"No Such Family", "sans-serif"}
        << QStringList{"No Such Family", "sans-serif"};
    QTest::newRow("nothing asked") << QStringList{} << QStringList{};
}

void TestFontSetup::resolvesTheFirstInstalledFamily()
{
    QFETCH(QStringList, wanted);
    QFETCH(QStringList, resolved);
    UiTestHarness harness;
    QCOMPARE(FontFamilies::resolved(wanted), resolved);
    // The app's texts get the font their list would give, named alone.
    const QFont font = TextBox::fontFor(TextBox::Format{});
    QCOMPARE(font.families().size(), 1);
    QCOMPARE(QFontInfo(font).family(), font.families().constFirst());
}

// Naming one family must not lose Qt's fallback: a character the app's font lacks (typed in a
// note, say) is still drawn from another installed font.
void TestFontSetup::missingGlyphsStillFallBack()
{
    UiTestHarness harness;
    const QFont font = TextBox::fontFor(TextBox::Format{});
    const QString text = QStringLiteral("Bus \u65E5\u672C");
    const QRawFont primary = QRawFont::fromFont(font);
    if (primary.supportsCharacter(QChar(0x65E5)))
        QSKIP("the app's font has these glyphs itself");
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool fellBack = false;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        if (run.rawFont().familyName() == primary.familyName())
            continue;
        fellBack = true;
        for (const quint32 glyph : run.glyphIndexes())
            QVERIFY(glyph != 0);
    }
    if (!fellBack && !QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        QFAIL("an installed font has these glyphs, yet none was used");
}

void TestFontSetup::textsAreKerned_data()
{
    QTest::addColumn<qreal>("size");
    QTest::newRow("body text on 320x480") << 20.0;
    QTest::newRow("body text on 1080x1920") << 67.0;
}

// Texts are shaped, so the font's kerning pairs apply: laid out without them, words in
// capitals ("TRAVAUX", "AVERTISSEUR") and pairs such as "Vo" open visible gaps.
void TestFontSetup::textsAreKerned()
{
    QFETCH(qreal, size);
    UiTestHarness harness;
    TextBox::Format format;
    format.size = size;
    const QFont font = TextBox::fontFor(format);
    if (!QFontInfo(font).family().contains(QLatin1String("Liberation")))
        QSKIP("the app's font is not installed");
    const auto width = [&font](const QString &text) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return line.naturalTextWidth();
    };
    for (const QString &pair : {QStringLiteral("AV"), QStringLiteral("Vo"), QStringLiteral("Te")})
        QVERIFY2(width(pair) < width(pair.left(1)) + width(pair.mid(1)) - size / 40,
                 qPrintable(pair));
}

QTEST_MAIN(TestFontSetup)
#include "tst_FontSetup.moc"
