#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <pugixml.hpp>

// Walks the guide the way a candidate can: from the home grid and the information button,
// through every tile, page link, button and oral card menu, and checks that each screen reached
// is a real page of the shipped set.

namespace {

enum class Kind
{
    Index,
    Page
};

struct Reached
{
    QString name;
    Kind kind = Kind::Page;
    QString from;
};

struct Picture
{
    QString name;
    int height = 0;
    QString from;
};

QString dataDir()
{
    const QByteArray fromEnv = qgetenv("PERMISD_SOURCE_DIR");
    const QString root =
        fromEnv.isEmpty() ? QStringLiteral(PERMISD_SOURCE_DIR) : QString::fromLocal8Bit(fromEnv);
    return root + QStringLiteral("/data");
}

QString contentPath(const QString &name)
{
    return dataDir() + QLatin1Char('/') + name + QStringLiteral(".xml");
}

bool load(pugi::xml_document &doc, const QString &path, QString *error = nullptr)
{
    const pugi::xml_parse_result result = doc.load_file(QFile::encodeName(path).constData(),
                                                        pugi::parse_default, pugi::encoding_utf8);
    if (!result && error) {
        *error = QStringLiteral("%1 at offset %2")
                     .arg(QString::fromUtf8(result.description()))
                     .arg(result.offset);
    }
    return bool(result);
}

QString attr(const pugi::xml_node &node, const char *name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// The text a reader shows for an element, inline markup included.
QString shownText(const pugi::xml_node &node)
{
    QString text;
    for (const pugi::xml_node &child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += QString::fromUtf8(child.value());
        } else if (child.type() == pugi::node_element) {
            text += shownText(child);
        }
    }
    return text.trimmed();
}

bool isName(const pugi::xml_node &node, const char *name)
{
    return qstrcmp(node.name(), name) == 0;
}

// What a tap on a page button opens: an oral card menu (code 7), a content page (no code or
// a code without an action of its own), or nothing in the shipped files (the other codes).
enum class Target
{
    None,
    Index,
    Page
};

Target buttonTarget(const QString &typepage)
{
    bool isNumber = false;
    const double code = typepage.trimmed().toDouble(&isNumber);
    if (!isNumber) {
        return Target::Page;
    }
    if (code == 7) {
        return Target::Index;
    }
    static const QList<double> actions = {5,  6,  10, 11, 12, 13, 14, 15, 16, 30,
                                          31, 32, 33, 20, 17, 18, 19, 21, 22, 23};
    return actions.contains(code) ? Target::None : Target::Page;
}

} // namespace

class tst_GuideContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reachedFile_data();
    void reachedFile();
    void picture_data();
    void picture();
    void homeTile_data();
    void homeTile();
    void fixedTitle_data();
    void fixedTitle();
    void everyShippedPageIsReached();
    void summaryCardMirrorsFullCard_data();
    void summaryCardMirrorsFullCard();

private:
    void reach(const QString &name, Kind kind, const QString &from);

    QList<Reached> m_reached;
    QSet<QString> m_seen;
    QList<Picture> m_pictures;
};

void tst_GuideContent::reach(const QString &name, Kind kind, const QString &from)
{
    const QString key =
        (kind == Kind::Index ? QStringLiteral("index:") : QStringLiteral("page:")) + name;
    if (m_seen.contains(key)) {
        return;
    }
    m_seen.insert(key);
    m_reached.append({name, kind, from});
}

void tst_GuideContent::initTestCase()
{
    QVERIFY2(QFileInfo(dataDir()).isDir(), qPrintable(dataDir()));

    // The home grid opens "index"; its information button opens "pageinfo".
    reach(QStringLiteral("index"), Kind::Index, QStringLiteral("the app start"));
    reach(QStringLiteral("pageinfo"), Kind::Page, QStringLiteral("the information button"));

    for (qsizetype i = 0; i < m_reached.size(); ++i) {
        const Reached current = m_reached.at(i);
        pugi::xml_document doc;
        if (!load(doc, contentPath(current.name))) {
            continue; // reported by reachedFile
        }
        for (const pugi::xml_node &child : doc.child("data").children()) {
            if (current.kind == Kind::Index) {
                if (isName(child, "bt1")) {
                    reach(attr(child, "lien"), Kind::Page, current.name);
                }
                continue;
            }
            if (isName(child, "a")) {
                reach(attr(child, "href"), Kind::Page, current.name);
            } else if (isName(child, "bt1")) {
                switch (buttonTarget(attr(child, "typepage"))) {
                case Target::Index:
                    reach(attr(child, "lien"), Kind::Index, current.name);
                    break;
                case Target::Page:
                    reach(attr(child, "lien"), Kind::Page, current.name);
                    break;
                case Target::None:
                    break;
                }
            } else if (isName(child, "image")) {
                m_pictures.append({attr(child, "lien"),
                                   static_cast<int>(child.attribute("height").as_double()),
                                   current.name});
            }
        }
    }
}

void tst_GuideContent::reachedFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isIndex");
    for (const Reached &file : std::as_const(m_reached)) {
        const QString row =
            file.kind == Kind::Index
                ? QStringLiteral("index %1 (opened from %2) parses and has its title and tiles")
                : QStringLiteral("page %1 (opened from %2) parses and has its title and a body");
        QTest::newRow(qPrintable(row.arg(file.name, file.from)))
            << file.name << (file.kind == Kind::Index);
    }
}

void tst_GuideContent::reachedFile()
{
    QFETCH(QString, name);
    QFETCH(bool, isIndex);

    QVERIFY2(!name.isEmpty(), "a link or button names no page");
    const QString path = contentPath(name);
    QVERIFY2(QFileInfo::exists(path), qPrintable(path + QStringLiteral(" does not ship")));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readLine().trimmed(), QByteArray(R"(<?xml version="1.0" encoding="utf-8"?>)"));

    pugi::xml_document doc;
    QString error;
    QVERIFY2(load(doc, path, &error), qPrintable(error));
    const pugi::xml_node root = doc.document_element();
    QCOMPARE(QString::fromUtf8(root.name()), QStringLiteral("data"));

    if (isIndex) {
        const pugi::xml_node titre = root.child("titre");
        QVERIFY2(titre, "an index file needs its titre");
        QVERIFY(!attr(titre, "nom").trimmed().isEmpty());
        bool titreRead = false;
        int tiles = 0;
        for (const pugi::xml_node &child : root.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (isName(child, "titre")) {
                titreRead = true;
            } else if (isName(child, "bt1")) {
                QVERIFY2(titreRead, "a tile read before titre gets no size");
                QVERIFY2(!attr(child, "nom").trimmed().isEmpty(), "a tile without a caption");
                QVERIFY2(!attr(child, "lien").trimmed().isEmpty(), "a tile that opens nothing");
                ++tiles;
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown element <%1> in an index file")
                                     .arg(QString::fromUtf8(child.name()))));
            }
        }
        QVERIFY2(tiles > 0, "an index file without tiles");
        return;
    }

    static const QStringList pageElements = {
        QStringLiteral("h0"),  QStringLiteral("h1"),    QStringLiteral("h2"),
        QStringLiteral("h3"),  QStringLiteral("p"),     QStringLiteral("a"),
        QStringLiteral("bt1"), QStringLiteral("image"), QStringLiteral("bouton2")};
    static const QStringList richElements = {QStringLiteral("h1"), QStringLiteral("h2"),
                                             QStringLiteral("h3"), QStringLiteral("p"),
                                             QStringLiteral("a")};
    static const QStringList inlineMarkup = {QStringLiteral("b"), QStringLiteral("u"),
                                             QStringLiteral("br"), QStringLiteral("a")};

    bool hasTitle = false;
    bool hasBody = false;
    for (const pugi::xml_node &child : root.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const QString element = QString::fromUtf8(child.name());
        QVERIFY2(pageElements.contains(element),
                 qPrintable(QStringLiteral("unknown element <%1> in a page").arg(element)));
        if (element == QLatin1String("h0")) {
            hasTitle = true;
        }
        if (richElements.contains(element) || element == QLatin1String("bt1")) {
            hasBody = hasBody || !shownText(child).isEmpty();
        }
        if (richElements.contains(element)) {
            for (const pugi::xml_node &markup : child.children()) {
                if (markup.type() == pugi::node_element) {
                    const QString tag = QString::fromUtf8(markup.name());
                    QVERIFY2(inlineMarkup.contains(tag),
                             qPrintable(QStringLiteral("unknown markup <%1> in <%2>: %3")
                                            .arg(tag, element, shownText(child))));
                }
            }
        }
    }
    QVERIFY2(hasTitle, "a page needs its h0");
    QVERIFY2(hasBody, "a page a candidate can open must show text");
}

void tst_GuideContent::picture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    for (const Picture &picture : std::as_const(m_pictures)) {
        QTest::newRow(qPrintable(QStringLiteral("images/%1 named by %2 ships and has its height")
                                     .arg(picture.name, picture.from)))
            << picture.name << picture.height;
    }
}

void tst_GuideContent::picture()
{
    QFETCH(QString, name);
    QFETCH(int, height);
    QVERIFY(!name.isEmpty());
    const QString path = dataDir() + QStringLiteral("/images/") + name;
    QVERIFY2(QFileInfo::exists(path), qPrintable(path + QStringLiteral(" does not ship")));
    QVERIFY2(height > 0, "the page must reserve the picture's height");
}

void tst_GuideContent::homeTile_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("lien");
    const QList<QStringList> tiles = {
        {QStringLiteral("Ecrit"), QString(), QStringLiteral("phase0")},
        {QStringLiteral("Immo."), QStringLiteral("1"), QStringLiteral("phase1")},
        {QStringLiteral("Docu."), QStringLiteral("2"), QStringLiteral("phase2")},
        {QStringLiteral("V. Géné."), QStringLiteral("3"), QStringLiteral("phase3")},
        {QStringLiteral("C. Véhi."), QStringLiteral("4"), QStringLiteral("phase4")},
        {QStringLiteral("Thème"), QStringLiteral("5"), QStringLiteral("phase5")},
        {QStringLiteral("Oral"), QStringLiteral("6"), QStringLiteral("phase6")},
        {QStringLiteral("Marche"), QStringLiteral("7"), QStringLiteral("phase7")},
        {QStringLiteral("Freins"), QStringLiteral("8"), QStringLiteral("phase8")},
        {QStringLiteral("Gestes"), QString(), QStringLiteral("phase9")},
        {QStringLiteral("Manoeu."), QString(), QStringLiteral("phase10")},
        {QStringLiteral("Bilan"), QString(), QStringLiteral("phase11")},
    };
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const QStringList &tile = tiles.at(i);
        const QString row = tile.at(1).isEmpty()
                                ? QStringLiteral("tile %1 \"%2\" has no phase and opens %3")
                                      .arg(i + 1)
                                      .arg(tile.at(0), tile.at(2))
                                : QStringLiteral("tile %1 \"%2\" is phase %3 and opens %4")
                                      .arg(i + 1)
                                      .arg(tile.at(0), tile.at(1), tile.at(2));
        QTest::newRow(qPrintable(row)) << int(i) << tile.at(0) << tile.at(1) << tile.at(2);
    }
}

void tst_GuideContent::homeTile()
{
    QFETCH(int, position);
    QFETCH(QString, nom);
    QFETCH(QString, phase);
    QFETCH(QString, lien);

    pugi::xml_document doc;
    QVERIFY(load(doc, contentPath(QStringLiteral("index"))));
    const pugi::xml_node root = doc.child("data");
    QCOMPARE(attr(root.child("titre"), "nom"), QStringLiteral("Permis D"));

    QList<pugi::xml_node> tiles;
    for (const pugi::xml_node &tile : root.children("bt1")) {
        tiles.append(tile);
    }
    QCOMPARE(tiles.size(), 12);
    const pugi::xml_node tile = tiles.at(position);
    QCOMPARE(attr(tile, "nom"), nom);
    QCOMPARE(attr(tile, "phase"), phase);
    QCOMPARE(attr(tile, "lien"), lien);
    QVERIFY2(!shownText(tile).isEmpty(), "each tile carries its phase's full name");
}

void tst_GuideContent::fixedTitle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("notesHidden");

    const auto add = [](const QString &name, const QString &title, bool notesHidden) {
        const QString row = title.isEmpty()
                                ? QStringLiteral("%1 has an empty title").arg(name)
                                : QStringLiteral("%1 is titled \"%2\"").arg(name, title);
        QTest::newRow(qPrintable(notesHidden ? row + QStringLiteral(" without notes") : row))
            << name << title << notesHidden;
    };
    add(QStringLiteral("pageinfo"), QStringLiteral("Informations"), true);
    add(QStringLiteral("information"), QStringLiteral("Informations"), true);
    add(QStringLiteral("reinitialiser"), QStringLiteral("Réinitialiser"), true);
    add(QStringLiteral("phase0"), QStringLiteral("Ecrit"), false);
    add(QStringLiteral("phase01"), QStringLiteral("Ecrit"), false);
    for (int phase = 1; phase <= 8; ++phase) {
        add(QStringLiteral("phase%1").arg(phase), QStringLiteral("Phase %1").arg(phase), false);
    }
    for (int theme = 1; theme <= 6; ++theme) {
        add(QStringLiteral("phase5%1").arg(theme), QStringLiteral("Thème %1").arg(theme), false);
    }
    add(QStringLiteral("phase61"), QStringLiteral("Phase 6"), false);
    add(QStringLiteral("phase81"), QStringLiteral("Phase 8"), false);
    add(QStringLiteral("phase9"), QString(), false);
    add(QStringLiteral("phase10"), QStringLiteral("Manœuvres"), false);
    // The technique pages 105 to 108 are not the four official courses: they keep the
    // manoeuvre pages' title, and their buttons name what they teach.
    for (int page = 1; page <= 8; ++page) {
        add(QStringLiteral("phase10%1").arg(page), QStringLiteral("Maniabilités"), false);
    }
    add(QStringLiteral("phase11"), QStringLiteral("Bilan"), false);
}

void tst_GuideContent::fixedTitle()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(bool, notesHidden);

    pugi::xml_document doc;
    QVERIFY2(load(doc, contentPath(name)), qPrintable(name));
    const pugi::xml_node h0 = doc.child("data").child("h0");
    QVERIFY2(h0, "the page needs its h0");
    QCOMPARE(shownText(h0), title);
    QCOMPARE(attr(h0, "plus") == QLatin1String("false"), notesHidden);
    QVERIFY2(m_seen.contains(QStringLiteral("page:") + name),
             "every shipped guide page can be reached from the home grid");
}

void tst_GuideContent::everyShippedPageIsReached()
{
    // Files that are read by their own pages rather than opened as guide pages.
    static const QStringList notGuidePages = {QStringLiteral("bilan"), QStringLiteral("sommaire"),
                                              QStringLiteral("permis"), QStringLiteral("permisd"),
                                              QStringLiteral("menuoral")};
    QStringList orphans;
    const QFileInfoList files =
        QDir(dataDir()).entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        const QString name = file.completeBaseName();
        if (notGuidePages.contains(name)) {
            continue;
        }
        if (!m_seen.contains(QStringLiteral("page:") + name) &&
            !m_seen.contains(QStringLiteral("index:") + name)) {
            orphans.append(name);
        }
    }
    QVERIFY2(orphans.isEmpty(),
             qPrintable(QStringLiteral("shipped but reached from nowhere: ") + orphans.join(", ")));
}

// The links of a card page, in order.
static QStringList cardLinks(const QString &name)
{
    QStringList links;
    pugi::xml_document doc;
    if (load(doc, contentPath(name))) {
        for (const pugi::xml_node &link : doc.child("data").children("a")) {
            links.append(attr(link, "href"));
        }
    }
    return links;
}

void tst_GuideContent::summaryCardMirrorsFullCard_data()
{
    QTest::addColumn<int>("card");
    for (int card = 1; card <= 12; ++card) {
        QTest::newRow(qPrintable(QStringLiteral("card %1").arg(card))) << card;
    }
}

void tst_GuideContent::summaryCardMirrorsFullCard()
{
    QFETCH(int, card);
    const QString full = QStringLiteral("oral%1").arg(card);
    const QStringList fullLinks = cardLinks(full);
    const QStringList summaryLinks = cardLinks(full + QLatin1Char('s'));
    QCOMPARE(summaryLinks.size(), fullLinks.size());
    for (qsizetype k = 0; k < fullLinks.size(); ++k) {
        // Sub-page k of card N is oralN-k, and its summary oralN-ks.
        QCOMPARE(fullLinks.at(k), QStringLiteral("%1-%2").arg(full).arg(k + 1));
        QCOMPARE(summaryLinks.at(k), fullLinks.at(k) + QLatin1Char('s'));
        pugi::xml_document fullPage;
        pugi::xml_document summaryPage;
        QVERIFY(load(fullPage, contentPath(fullLinks.at(k))));
        QVERIFY(load(summaryPage, contentPath(summaryLinks.at(k))));
        // Both versions of a sub-page carry their card's title and the same topic.
        QCOMPARE(shownText(fullPage.child("data").child("h0")),
                 QStringLiteral("FICHE N°%1").arg(card));
        QCOMPARE(shownText(summaryPage.child("data").child("h0")),
                 QStringLiteral("FICHE N°%1").arg(card));
        QCOMPARE(shownText(summaryPage.child("data").child("h1")),
                 shownText(fullPage.child("data").child("h1")));
    }
}

QTEST_GUILESS_MAIN(tst_GuideContent)
#include "tst_GuideContent.moc"
