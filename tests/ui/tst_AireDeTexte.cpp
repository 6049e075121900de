#include "UiTestHarness.h"

#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "platform/TextBox.h"
#include "tondra/texte/AireDeTexte.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// What the box shows, read from its document: the font and colour it draws with.
struct Shown
{
    bool bold;
    bool italic;
    int size;
    quint32 colour;
    Qt::Alignment alignment;
};

Shown shownBy(const TextBox *box)
{
    QTextCursor cursor(box->document()->firstBlock());
    cursor.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat chars = cursor.charFormat();
    const QFont font = chars.font().resolve(box->document()->defaultFont());
    const QColor colour = chars.hasProperty(QTextFormat::ForegroundBrush)
                              ? chars.foreground().color()
                              : box->defaultTextColor();
    // Markup paragraphs carry their alignment; plain text takes the document's.
    const QTextBlockFormat block = box->document()->firstBlock().blockFormat();
    const Qt::Alignment alignment = block.hasProperty(QTextFormat::BlockAlignment)
                                        ? block.alignment()
                                        : box->document()->defaultTextOption().alignment();
    return {font.bold(), font.italic(), font.pixelSize(), quint32(colour.rgb() & 0xFFFFFF),
            alignment & Qt::AlignHorizontal_Mask};
}

QStringList calls(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *call : list)
        result.append(QString::fromUtf8(call));
    return result;
}

// Calls "name=argument" on a tondra text area.
void apply(tondra::AireDeTexte &aire, const QString &call)
{
    const QString name = call.section(QLatin1Char('='), 0, 0);
    const QString argument = call.section(QLatin1Char('='), 1);
    if (name == QLatin1String("gras"))
        aire.gras(argument);
    else if (name == QLatin1String("italique"))
        aire.italique(argument);
    else if (name == QLatin1String("couleur"))
        aire.couleur(argument);
    else if (name == QLatin1String("taille"))
        aire.taille(argument);
    else if (name == QLatin1String("align"))
        aire.align(argument);
    else
        QFAIL(qPrintable(QStringLiteral("unknown call ") + call));
}

void apply(kavel::AireDeTexte &aire, const QString &call)
{
    const QString name = call.section(QLatin1Char('='), 0, 0);
    const QString argument = call.section(QLatin1Char('='), 1);
    if (name == QLatin1String("setBold"))
        aire.setBold(argument == QLatin1String("true"));
    else if (name == QLatin1String("couleur"))
        aire.couleur(argument);
    else if (name == QLatin1String("align"))
        aire.align(argument);
    else
        QFAIL(qPrintable(QStringLiteral("unknown call ") + call));
}

// Centre of the character at `position`, in scene coordinates.
QPointF sceneCentreOfCharacter(const TextBox *box, int position)
{
    const QTextBlock block = box->document()->findBlock(position);
    const QRectF blockRect = box->document()->documentLayout()->blockBoundingRect(block);
    const int inBlock = position - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(inBlock);
    const qreal x0 = line.cursorToX(inBlock);
    const qreal x1 = line.cursorToX(inBlock + 1);
    return box->mapToScene(blockRect.x() + (x0 + x1) / 2,
                           blockRect.y() + line.y() + line.height() / 2);
}
} // namespace

class TestAireDeTexte : public QObject
{
    Q_OBJECT
private slots:
    void tondraFormatRules_data();
    void tondraFormatRules();
    void kavelFormatRules_data();
    void kavelFormatRules();
    void formatChangesOnlyTheNextText();
    void initialTexts();
    void markupAndPlainText();
    void linksAndParagraphsKeepTheAreaStyle_data();
    void linksAndParagraphsKeepTheAreaStyle();
    void longTextWrapsAndGrowsDown_data();
    void longTextWrapsAndGrowsDown();
    void tapOnLinkOpensItsAddress_data();
    void tapOnLinkOpensItsAddress();
    void borderFollowsTheBox();
};

void TestAireDeTexte::tondraFormatRules_data()
{
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("size");
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<int>("alignment");

    const int left = Qt::AlignLeft;
    QTest::newRow("defaults: base size, black, left, plain")
        << calls({}) << false << false << 20 << 0x000000u << left;
    QTest::newRow("gras exactly true is bold")
        << calls({"gras=true"}) << true << false << 20 << 0x000000u << left;
    QTest::newRow("gras TRUE in capitals is not bold")
        << calls({"gras=TRUE"}) << false << false << 20 << 0x000000u << left;
    QTest::newRow("gras empty turns bold off")
        << calls({"gras=true", "gras="}) << false << false << 20 << 0x000000u << left;
    QTest::newRow("italique exactly true is italic")
        << calls({"italique=true"}) << false << true << 20 << 0x000000u << left;
    QTest::newRow("italique other word is not italic")
        << calls({"italique=true", "italique=oui"}) << false << false << 20 << 0x000000u << left;
    QTest::newRow("couleur decimal digits")
        << calls({"couleur=11184810"}) << false << false << 20 << 0xAAAAAAu << left;
    QTest::newRow("couleur 0xFF0000 is red")
        << calls({"couleur=0xFF0000"}) << false << false << 20 << 0xFF0000u << left;
    QTest::newRow("couleur empty keeps the previous colour")
        << calls({"couleur=0xFF0000", "couleur="}) << false << false << 20 << 0xFF0000u << left;
    QTest::newRow("couleur not a number is black") << calls({"couleur=0xFF0000", "couleur=rouge"})
                                                   << false << false << 20 << 0x000000u << left;
    QTest::newRow("taille 2 doubles the base size")
        << calls({"taille=2"}) << false << false << 40 << 0x000000u << left;
    QTest::newRow("taille 1 after 2 is the base size again")
        << calls({"taille=2", "taille=1"}) << false << false << 20 << 0x000000u << left;
    QTest::newRow("taille 1.5 is one and a half times the base")
        << calls({"taille=1.5"}) << false << false << 30 << 0x000000u << left;
    QTest::newRow("taille empty keeps the size")
        << calls({"taille=2", "taille="}) << false << false << 40 << 0x000000u << left;
    QTest::newRow("taille not a number keeps the size")
        << calls({"taille=2", "taille=grand"}) << false << false << 40 << 0x000000u << left;
    QTest::newRow("align center centres")
        << calls({"align=center"}) << false << false << 20 << 0x000000u << int(Qt::AlignHCenter);
    QTest::newRow("align CENTER centres too")
        << calls({"align=CENTER"}) << false << false << 20 << 0x000000u << int(Qt::AlignHCenter);
    QTest::newRow("align Right aligns right")
        << calls({"align=Right"}) << false << false << 20 << 0x000000u << int(Qt::AlignRight);
    QTest::newRow("align empty aligns left")
        << calls({"align=center", "align="}) << false << false << 20 << 0x000000u << left;
    QTest::newRow("align other word aligns left")
        << calls({"align=center", "align=justify"}) << false << false << 20 << 0x000000u << left;
}

void TestAireDeTexte::tondraFormatRules()
{
    QFETCH(QStringList, calls);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, size);
    QFETCH(quint32, colour);
    QFETCH(int, alignment);
    UiTestHarness harness;

    tondra::AireDeTexte aire(20, 300);
    for (const QString &call : calls)
        apply(aire, call);
    aire.setText(QStringLiteral("Le conducteur"));

    const Shown shown = shownBy(aire.textBox());
    QCOMPARE(shown.bold, bold);
    QCOMPARE(shown.italic, italic);
    QCOMPARE(shown.size, size);
    QCOMPARE(shown.colour, colour);
    QCOMPARE(int(shown.alignment), alignment);
    QCOMPARE(aire.taillePolice, 20);
    QCOMPARE(aire.textBox()->textFormat().families, TextBox::appFamilies());
}

void TestAireDeTexte::kavelFormatRules_data()
{
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<int>("alignment");

    const int left = Qt::AlignLeft;
    QTest::newRow("defaults: black, left, plain") << calls({}) << false << 0x000000u << left;
    QTest::newRow("setBold true is bold") << calls({"setBold=true"}) << true << 0x000000u << left;
    QTest::newRow("setBold false after true is plain")
        << calls({"setBold=true", "setBold=false"}) << false << 0x000000u << left;
    QTest::newRow("couleur 16777215 is white")
        << calls({"couleur=16777215"}) << false << 0xFFFFFFu << left;
    QTest::newRow("couleur 0xFF0000 is red")
        << calls({"couleur=0xFF0000"}) << false << 0xFF0000u << left;
    QTest::newRow("couleur empty keeps the previous colour")
        << calls({"couleur=0xFF0000", "couleur="}) << false << 0xFF0000u << left;
    QTest::newRow("couleur not a number is black")
        << calls({"couleur=16777215", "couleur=blanc"}) << false << 0x000000u << left;
    QTest::newRow("align center centres")
        << calls({"align=center"}) << false << 0x000000u << int(Qt::AlignHCenter);
    QTest::newRow("align CENTER aligns left: no case folding")
        << calls({"align=CENTER"}) << false << 0x000000u << left;
    QTest::newRow("align right aligns right")
        << calls({"align=right"}) << false << 0x000000u << int(Qt::AlignRight);
    QTest::newRow("align Right aligns left")
        << calls({"align=Right"}) << false << 0x000000u << left;
}

void TestAireDeTexte::kavelFormatRules()
{
    QFETCH(QStringList, calls);
    QFETCH(bool, bold);
    QFETCH(quint32, colour);
    QFETCH(int, alignment);
    UiTestHarness harness;

    for (bool markup : {true, false}) {
        kavel::AireDeTexte aire(20, 300);
        for (const QString &call : calls)
            apply(aire, call);
        if (markup)
            aire.setText(QStringLiteral("Voulez-vous sauvegarder le bilan final?"));
        else
            aire.setText2(QStringLiteral("Ma note"));

        const Shown shown = shownBy(aire.textBox());
        QCOMPARE(shown.bold, bold);
        QCOMPARE(shown.italic, false);
        QCOMPARE(shown.size, 20);
        QCOMPARE(shown.colour, colour);
        QCOMPARE(int(shown.alignment), alignment);
    }
}

void TestAireDeTexte::formatChangesOnlyTheNextText()
{
    UiTestHarness harness;
    tondra::AireDeTexte page(20, 300);
    page.setText(QStringLiteral("Avant"));
    page.gras(QStringLiteral("true"));
    page.couleur(QStringLiteral("0xFF0000"));
    page.taille(QStringLiteral("2"));
    page.align(QStringLiteral("center"));

    Shown shown = shownBy(page.textBox());
    QCOMPARE(shown.bold, false);
    QCOMPARE(shown.colour, 0x000000u);
    QCOMPARE(shown.size, 20);
    QCOMPARE(int(shown.alignment), int(Qt::AlignLeft));

    page.setText(QStringLiteral("Après"));
    shown = shownBy(page.textBox());
    QCOMPARE(shown.bold, true);
    QCOMPARE(shown.colour, 0xFF0000u);
    QCOMPARE(shown.size, 40);
    QCOMPARE(int(shown.alignment), int(Qt::AlignHCenter));

    kavel::AireDeTexte ligne(20, 300);
    ligne.setText(QStringLiteral("Avant"));
    ligne.setBold(true);
    QCOMPARE(shownBy(ligne.textBox()).bold, false);
    ligne.setText(QStringLiteral("Après"));
    QCOMPARE(shownBy(ligne.textBox()).bold, true);
}

void TestAireDeTexte::initialTexts()
{
    UiTestHarness harness;
    QCOMPARE(tondra::AireDeTexte().getText(), QStringLiteral("????"));
    QCOMPARE(kavel::AireDeTexte().getText(), QStringLiteral(" "));
}

void TestAireDeTexte::markupAndPlainText()
{
    UiTestHarness harness;
    const QString text = QStringLiteral("Arrêt <b>obligatoire</b>");

    kavel::AireDeTexte note(20, 300);
    note.setText2(text);
    QCOMPARE(note.getText(), text);

    kavel::AireDeTexte ligne(20, 300);
    ligne.setText(text);
    QCOMPARE(ligne.getText(), QStringLiteral("Arrêt obligatoire"));
    QVERIFY(ligne.getHtmlText().contains(QLatin1String("font-weight")));

    tondra::AireDeTexte page(20, 300);
    page.setText(QStringLiteral("Ligne un<br/>Ligne <u>deux</u> & fin"));
    QCOMPARE(page.getText(), QStringLiteral("Ligne un\nLigne deux & fin"));
}

void TestAireDeTexte::linksAndParagraphsKeepTheAreaStyle_data()
{
    QTest::addColumn<QString>("markup");
    QTest::newRow("link") << QStringLiteral("Voir <a href=\"https://example.fr\">ici</a>.");
    QTest::newRow("link in capitals")
        << QStringLiteral("Voir <A HREF=\"https://example.fr\">ici</A>.");
    QTest::newRow("paragraphs") << QStringLiteral("<p>Un</p><p>Deux</p>");
    QTest::newRow("paragraphs in capitals") << QStringLiteral("<P>Un</P><P>Deux</P>");
    QTest::newRow("link after a lone <") << QStringLiteral("1 < 2 <a href=\"x\">ici</a>");
}

void TestAireDeTexte::linksAndParagraphsKeepTheAreaStyle()
{
    // Links take the area's colour without an underline, paragraphs no margins of their own.
    QFETCH(QString, markup);
    UiTestHarness harness;
    tondra::AireDeTexte aire(20, 300);
    aire.couleur(QStringLiteral("0xAA0000"));
    aire.setText(markup);
    const QTextDocument *doc = aire.textBox()->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QCOMPARE(block.blockFormat().topMargin(), 0.0);
        QCOMPARE(block.blockFormat().bottomMargin(), 0.0);
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor())
                continue;
            QCOMPARE(format.foreground().color(), QColor(0xAA0000));
            QVERIFY(!format.fontUnderline());
        }
    }
}

void TestAireDeTexte::longTextWrapsAndGrowsDown_data()
{
    QTest::addColumn<bool>("tondraWidget");
    QTest::newRow("page text area") << true;
    QTest::newRow("general text area") << false;
}

void TestAireDeTexte::longTextWrapsAndGrowsDown()
{
    QFETCH(bool, tondraWidget);
    UiTestHarness harness;
    const QString shortText = QStringLiteral("Fiche");
    const QString longText = QStringLiteral(
        "Avant de partir, le conducteur vérifie les pneumatiques, les feux et les rétroviseurs "
        "de son véhicule.");
    std::unique_ptr<Container> aire;
    TextBox *box = nullptr;
    auto show = [&](const QString &text) {
        if (tondraWidget) {
            auto *a = new tondra::AireDeTexte(20, 200);
            a->setText(text);
            box = a->textBox();
            aire.reset(a);
        } else {
            auto *a = new kavel::AireDeTexte(20, 200);
            a->setText(text);
            box = a->textBox();
            aire.reset(a);
        }
    };

    show(shortText);
    const qreal oneLine = box->boxHeight();
    show(longText);

    QCOMPARE(box->boundingRect().width(), 200.0);
    QVERIFY(box->boxHeight() > 2 * oneLine);
    QCOMPARE(aire->height(), box->boxHeight());
    QCOMPARE(box->pos(), QPointF(0, 0));
}

void TestAireDeTexte::tapOnLinkOpensItsAddress_data()
{
    QTest::addColumn<bool>("touch");
    QTest::addColumn<bool>("onLink");
    QTest::addColumn<bool>("gateOpen");
    QTest::addColumn<int>("opened");

    QTest::newRow("click on the link opens it once") << false << true << true << 1;
    QTest::newRow("touch tap on the link opens it once") << true << true << true << 1;
    QTest::newRow("tap on plain text opens nothing") << true << false << true << 0;
    QTest::newRow("release ending a drag opens nothing") << true << true << false << 0;
}

void TestAireDeTexte::tapOnLinkOpensItsAddress()
{
    QFETCH(bool, touch);
    QFETCH(bool, onLink);
    QFETCH(bool, gateOpen);
    QFETCH(int, opened);
    UiTestHarness harness;
    auto *aire = new tondra::AireDeTexte(20, 300);
    aire->setPosition(10, 100);
    aire->setText(QStringLiteral("Une question&nbsp;? <a href=\"mailto:auteurs@example.fr\">"
                                 "Écrivez-nous</a> et merci."));
    harness.root()->addChild(aire);
    MonSingleton::getInstance()->cliquePossible = gateOpen;

    const QString shown = aire->getText();
    const int position = onLink ? int(shown.indexOf(QStringLiteral("Écrivez"))) + 2
                                : int(shown.indexOf(QStringLiteral("merci"))) + 2;
    const QPointF point = sceneCentreOfCharacter(aire->textBox(), position);
    harness.stage().press(point, touch);
    harness.stage().release(point, touch);

    QCOMPARE(harness.urls().opened.size(), opened);
    if (opened)
        QCOMPARE(harness.urls().opened.first(), QUrl(QStringLiteral("mailto:auteurs@example.fr")));
}

void TestAireDeTexte::borderFollowsTheBox()
{
    UiTestHarness harness;
    kavel::AireDeTexte aire(20, 200);
    aire.setBorder(true);
    aire.setText(QStringLiteral("Une ligne, puis une autre ligne encore, et une troisième."));
    QCOMPARE(aire.graphics().bounds().adjusted(0.5, 0.5, -0.5, -0.5),
             aire.textBox()->boundingRect());
    aire.setBorder(false);
    QVERIFY(aire.graphics().isEmpty());
}

QTEST_MAIN(TestAireDeTexte)
#include "tst_AireDeTexte.moc"
