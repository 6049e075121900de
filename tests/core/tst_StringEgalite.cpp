#include <QtTest>

#include "tondra/egalite/StringEgalite.h"

using namespace Qt::StringLiterals;

class tst_StringEgalite : public QObject
{
    Q_OBJECT

private slots:
    void normaliser_data();
    void normaliser();
    void estJuste_data();
    void estJuste();
    void expression_data();
    void expression();
    void entreeDemesuree_data();
    void entreeDemesuree();
};

void tst_StringEgalite::normaliser_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("lower case and every space removed") << u"1 AN "_s << u"1an"_s;
    QTest::newRow("accented capitals are lowered, not folded") << u"ÉTÉ À"_s << u"étéà"_s;
    QTest::newRow("white space other than U+0020 stays") << u"a\tb\u00A0c"_s << u"a\tb\u00A0c"_s;
}

void tst_StringEgalite::normaliser()
{
    QFETCH(QString, tape);
    QFETCH(QString, attendu);
    QCOMPARE(StringEgalite::normaliser(tape), attendu);
}

void tst_StringEgalite::estJuste_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<bool>("nan");
    QTest::addColumn<bool>("juste");

    const QString an = u"1 an"_s, unAn = u"1&an"_s;
    QTest::newRow("1&an: number and word") << u"1 an"_s << an << unAn << false << true;
    QTest::newRow("1&an: case folded") << u"1 AN"_s << an << unAn << false << true;
    QTest::newRow("1&an: first comma read as a point, 1.0 equals 1")
        << u"1,0 an"_s << an << unAn << false << true;
    QTest::newRow("1&an: pattern found inside a word")
        << u"1 année"_s << an << unAn << false << true;
    QTest::newRow("1&an: a number in words reads as its figure")
        << u"un an"_s << an << unAn << false << true;
    QTest::newRow("1&an: a word that is no number") << u"an"_s << an << unAn << false << false;
    QTest::newRow("1&an: word missing") << u"1"_s << an << unAn << false << false;
    QTest::newRow("1&an: other number") << u"12 ans"_s << an << unAn << false << false;

    const QString cinq = u"5 ans"_s, cinqAn = u"5&an"_s;
    QTest::newRow("5&an: with space") << u"5 ans"_s << cinq << cinqAn << false << true;
    QTest::newRow("5&an: without space") << u"5ans"_s << cinq << cinqAn << false << true;
    QTest::newRow("5&an: number in words") << u"cinq ans"_s << cinq << cinqAn << false << true;
    QTest::newRow("5&an: another number in words")
        << u"six ans"_s << cinq << cinqAn << false << false;
    QTest::newRow("5&an: number alone") << u"5"_s << cinq << cinqAn << false << false;

    const QString gl = u"0,2 g/l"_s, glSol = u"0,2&g/l"_s;
    QTest::newRow("nan 0,2&g/l: comma") << u"0,2 g/l"_s << gl << glSol << true << true;
    QTest::newRow("nan 0,2&g/l: point") << u"0.2g/l"_s << gl << glSol << true << true;
    QTest::newRow("nan 0,2&g/l: capitals") << u"0,2 G/L"_s << gl << glSol << true << true;
    QTest::newRow("nan 0,2&g/l: pattern found inside 0.20")
        << u"0,20 g/l"_s << gl << glSol << true << true;
    QTest::newRow("nan 0,2&g/l: other rate") << u"0,5 g/l"_s << gl << glSol << true << false;
    QTest::newRow("nan 0,2&g/l: unit missing") << u"0,2"_s << gl << glSol << true << false;
    QTest::newRow("nan: the point of a pattern stands for any character")
        << u"0x2g/l"_s << gl << glSol << true << true;

    const QString fimo = u"FIMO"_s, vrai = u"vrai"_s, rien;
    QTest::newRow("plain: lower case") << u"fimo"_s << fimo << rien << false << true;
    QTest::newRow("plain: mixed case") << u"Fimo"_s << fimo << rien << false << true;
    QTest::newRow("plain: spaces removed") << u"F I M O"_s << fimo << rien << false << true;
    QTest::newRow("plain: extra word") << u"la FIMO"_s << fimo << rien << false << false;
    QTest::newRow("plain: capital") << u"Vrai"_s << vrai << rien << false << true;
    QTest::newRow("plain: trailing space") << u"vrai "_s << vrai << rien << false << true;
    QTest::newRow("plain: sentence punctuation at the end left out")
        << u"vrai."_s << vrai << rien << false << true;
    QTest::newRow("plain: punctuation inside kept") << u"vr.ai"_s << vrai << rien << false << false;
    QTest::newRow("plain: no comma turned into a point")
        << u"0.5"_s << u"0,5"_s << rien << false << false;
    QTest::newRow("plain: a reponse with a space never matches")
        << u"1 an"_s << an << rien << false << false;
    QTest::newRow("plain: accented capitals in the reponse are lowered")
        << u"été"_s << u"ÉTÉ"_s << rien << false << true;

    // A slip in a long word of the expected answer, where the solution is a stem or a pattern.
    const QString pas = u"protéger, alerter, secourir"_s, pasSol = u"prot.*ale.*sec"_s;
    QTest::newRow("slip: two letters swapped in a word of the answer")
        << u"prtoéger, alerter, secourir"_s << pas << pasSol << false << true;
    QTest::newRow("slip: a letter left out")
        << u"protéger, alerer, secourir"_s << pas << pasSol << false << true;
    QTest::newRow("slip: the order still counts")
        << u"alerter, prtoéger, secourir"_s << pas << pasSol << false << false;
    QTest::newRow("slip: two slips in one word")
        << u"portéegr, alerter, secourir"_s << pas << pasSol << false << false;
    QTest::newRow("slip: the stem of the answer's word")
        << u"anplitude"_s << u"amplitude"_s << u"ampl"_s << false << true;
    QTest::newRow("slip: a short word of the answer takes none")
        << u"dmi-tour"_s << u"un demi-tour"_s << u"demi-?tour"_s << false << false;
    QTest::newRow("slip: a word the solution refuses stays refused")
        << u"hors agglomératoin"_s << u"agglomération"_s << u"agglo&!hors"_s << false << false;
}

void tst_StringEgalite::estJuste()
{
    QFETCH(QString, tape);
    QFETCH(QString, reponse);
    QFETCH(QString, solution);
    QFETCH(bool, nan);
    QFETCH(bool, juste);
    StringEgalite matcher;
    QCOMPARE(StringEgalite::estJuste(matcher, tape, reponse, solution, nan), juste);
}

// Answers here are already normalised, as egalite receives them.
void tst_StringEgalite::expression_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<bool>("nan");
    QTest::addColumn<bool>("juste");

    QTest::newRow("a|b&c is (a or b) and c: c missing") << u"b"_s << u"a|b&c"_s << false << false;
    QTest::newRow("a|b&c is (a or b) and c: met") << u"bc"_s << u"a|b&c"_s << false << true;
    QTest::newRow("a&b|c is a and (b or c): a missing") << u"c"_s << u"a&b|c"_s << false << false;
    QTest::newRow("a&b|c is a and (b or c): met") << u"ac"_s << u"a&b|c"_s << false << true;
    QTest::newRow("(a&b)|c: parentheses lift the and") << u"c"_s << u"(a&b)|c"_s << false << true;
    QTest::newRow("(a&b)|c: and side alone") << u"ab"_s << u"(a&b)|c"_s << false << true;
    QTest::newRow("(a&b)|c: neither side") << u"a"_s << u"(a&b)|c"_s << false << false;
    QTest::newRow("(a|b)&c: or inside parentheses") << u"bc"_s << u"(a|b)&c"_s << false << true;
    QTest::newRow("a&b&c: every term needed") << u"ab"_s << u"a&b&c"_s << false << false;
    QTest::newRow("!x without x") << u"abc"_s << u"!x"_s << false << true;
    QTest::newRow("!x with x") << u"axc"_s << u"!x"_s << false << false;
    QTest::newRow("!5 numeric: other number") << u"4"_s << u"!5"_s << false << true;
    QTest::newRow("!5 numeric: no number") << u"abc"_s << u"!5"_s << false << true;
    QTest::newRow("!5 numeric: same number") << u"5"_s << u"!5"_s << false << false;
    QTest::newRow("single term: leading number counts")
        << u"45places"_s << u"45"_s << false << true;
    QTest::newRow("single term: other number") << u"4"_s << u"45"_s << false << false;
    QTest::newRow("numeric term: letters after its number ignored")
        << u"3m"_s << u"3mois"_s << false << true;
    QTest::newRow("nan: numbers are patterns") << u"45places"_s << u"^4"_s << true << true;
    QTest::newRow("nan: 45 as a pattern found anywhere") << u"n°45"_s << u"45"_s << true << true;
    QTest::newRow("only the first comma of the answer turns")
        << u"1,5,2"_s << u"1\\.5&!\\.2"_s << true << true;
    QTest::newRow("number: exponent read") << u"1e3m"_s << u"1000"_s << false << true;
    QTest::newRow("number: lone e is no exponent") << u"1e"_s << u"1"_s << false << true;
    QTest::newRow("number: fraction without integer part") << u".5"_s << u"0,5"_s << false << true;
    QTest::newRow("number: sign read") << u"-3x"_s << u"-3"_s << false << true;
    QTest::newRow("number: plus sign read") << u"+2"_s << u"2"_s << false << true;
    QTest::newRow("number: exact equality, no tolerance")
        << u"0.30000001"_s << u"0,3"_s << false << false;
    QTest::newRow("number: the answer must begin with it") << u"a1"_s << u"1"_s << false << false;
    QTest::newRow("pattern: case-sensitive") << u"an"_s << u"AN"_s << false << false;
    QTest::newRow("pattern: point is one whole accented character")
        << u"année"_s << u"ann.e"_s << false << true;
    QTest::newRow("pattern: accented literal") << u"élève"_s << u"élè"_s << false << true;
    QTest::newRow("long word: a letter changed")
        << u"lamplitide"_s << u"amplitude"_s << false << true;
    QTest::newRow("long word: two letters swapped")
        << u"amplitdue"_s << u"amplitude"_s << false << true;
    QTest::newRow("long word: a letter left out")
        << u"ampltude"_s << u"amplitude"_s << false << true;
    QTest::newRow("long word: a letter added")
        << u"amplittude"_s << u"amplitude"_s << false << true;
    QTest::newRow("long word: its last letter left out at the end")
        << u"l'amplitud"_s << u"amplitude"_s << false << true;
    QTest::newRow("long word: two slips") << u"anplitdue"_s << u"amplitude"_s << false << false;
    QTest::newRow("long word: slip and accents")
        << u"compreseur"_s << u"compresseur"_s << false << true;
    QTest::newRow("long word: a figure is no slip")
        << u"1foistousles2ans"_s << u"touslesans"_s << false << false;
    QTest::newRow("short word: no slip allowed") << u"tunel"_s << u"tunnel"_s << false << false;
    QTest::newRow("a pattern is no word: no slip allowed")
        << u"amplitdue"_s << u"amplit.de"_s << false << false;
    QTest::newRow("word anchored at the start: one slip")
        << u"anplitude"_s << u"^amplitude"_s << false << true;
    QTest::newRow("word anchored at the start: found elsewhere")
        << u"uneanplitude"_s << u"^amplitude"_s << false << false;
    QTest::newRow("word anchored at the end: its ending tells words apart")
        << u"classeii"_s << u"classeiii$"_s << false << false;
    QTest::newRow("a refused word takes no slip")
        << u"ilsebloque"_s << u"!debloqu"_s << false << true;
    QTest::newRow("invalid pattern counts as not found") << u"a[b"_s << u"a[b"_s << false << false;
    QTest::newRow("invalid pattern negated holds") << u"a"_s << u"!a[b"_s << false << true;
    QTest::newRow("unbalanced parentheses never crash") << u"a"_s << u"((a)|b"_s << false << false;
}

void tst_StringEgalite::expression()
{
    QFETCH(QString, reponse);
    QFETCH(QString, solution);
    QFETCH(bool, nan);
    QFETCH(bool, juste);
    StringEgalite matcher;
    QCOMPARE(matcher.egalite(reponse, solution, nan), juste);
}

void tst_StringEgalite::entreeDemesuree_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<bool>("juste");

    const QString longue(StringEgalite::longueurMaxReponseMarquee, u'a');
    QTest::newRow("answer of tens of thousands of characters is wrong")
        << QString(50000, u'a') << u"a"_s << false;
    QTest::newRow("answer at the marking limit is still marked") << longue << u"a+$"_s << true;
    QTest::newRow("backtracking pattern on the longest marked answer")
        << longue << u"[ab]*c"_s << false;
    QTest::newRow("nested repetitions do not backtrack without end")
        << longue.left(60) << u"(a*)*b"_s << false;
    QTest::newRow("a term with a back-reference is never met")
        << u"xaax"_s << u"((a))\\1"_s << false;
    QTest::newRow("a back-reference after repeated repetitions is refused at once")
        << longue << u"(a)a*a*a*a*a*a*a*\\1b"_s << false;
    QTest::newRow("a back-reference number too long for the pattern compiler")
        << u"a"_s << u"a\\66666666666666666666n|\\66666666666666666666n"_s << false;
    QTest::newRow("a repetition count too long for the pattern compiler")
        << u"aa"_s << u"a{1,99999999999999999999}"_s << false;
    QTest::newRow("solution nested thousands of parentheses deep")
        << u"a"_s << QString(5000, u'(') + u'a' + QString(5000, u')') << false;
    QTest::newRow("deep parentheses within the solution limit")
        << u"a"_s << QString(400, u'(') + u'a' + QString(400, u')') << true;
    QString chaine = u"a"_s;
    for (int i = 0; i < StringEgalite::profondeurMax + 10; ++i)
        chaine += u"&a"_s;
    QTest::newRow("chain deeper than the nesting limit is never met") << u"a"_s << chaine << false;
    QTest::newRow("overflowing number reads as infinity") << u"1e999"_s << u"2e999"_s << true;
    QTest::newRow("underflowing number reads as zero") << u"1e-999"_s << u"0"_s << true;
    QTest::newRow("hundreds of digits") << QString(400, u'9') << u"1e400"_s << true;
}

void tst_StringEgalite::entreeDemesuree()
{
    QFETCH(QString, reponse);
    QFETCH(QString, solution);
    QFETCH(bool, juste);
    StringEgalite matcher;
    QCOMPARE(matcher.egalite(reponse, solution, false), juste);
    // The same instance goes on marking normally afterwards.
    QVERIFY(matcher.egalite(u"1an"_s, u"1&an"_s, false));
}

QTEST_GUILESS_MAIN(tst_StringEgalite)
#include "tst_StringEgalite.moc"
