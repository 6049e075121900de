#include <QtTest>

#include "tondra/egalite/LectureReponse.h"
#include "tondra/egalite/NombresEnLettres.h"
#include "tondra/egalite/StringEgalite.h"

using namespace Qt::StringLiterals;

class tst_LectureReponse : public QObject
{
    Q_OBJECT

private slots:
    void nombresEnLettres_data();
    void nombresEnLettres();
    void lecture_data();
    void lecture();
    void ouiNon_data();
    void ouiNon();
    void notation_data();
    void notation();
    void bornes_data();
    void bornes();
};

void tst_LectureReponse::nombresEnLettres_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("units") << u"huit mètres"_s << u"8 mètres"_s;
    QTest::newRow("un and une") << u"un an, une heure"_s << u"1 an, 1 heure"_s;
    QTest::newRow("zéro") << u"zéro"_s << u"0"_s;
    QTest::newRow("teens") << u"seize passagers"_s << u"16 passagers"_s;
    QTest::newRow("dix-huit with a hyphen or a space") << u"dix-huit dix huit"_s << u"18 18"_s;
    QTest::newRow("tens with a unit") << u"vingt-quatre ans"_s << u"24 ans"_s;
    QTest::newRow("vingt et un") << u"vingt et un ans"_s << u"21 ans"_s;
    QTest::newRow("soixante et onze") << u"soixante et onze"_s << u"71"_s;
    QTest::newRow("soixante-dix-huit") << u"soixante-dix-huit"_s << u"78"_s;
    QTest::newRow("quatre-vingts") << u"quatre-vingts km/h"_s << u"80 km/h"_s;
    QTest::newRow("quatre-vingt-dix") << u"quatre-vingt-dix"_s << u"90"_s;
    QTest::newRow("quatre-vingt-dix-sept") << u"quatre-vingt-dix-sept"_s << u"97"_s;
    QTest::newRow("Belgian and Swiss tens") << u"septante nonante-neuf"_s << u"70 99"_s;
    QTest::newRow("cent") << u"cent km/h"_s << u"100 km/h"_s;
    QTest::newRow("hundreds") << u"deux cents, trois cent cinquante"_s << u"200, 350"_s;
    QTest::newRow("thousands") << u"quatre mille cinq cents euros"_s << u"4500 euros"_s;
    QTest::newRow("a year") << u"deux mille quinze"_s << u"2015"_s;
    QTest::newRow("mille alone") << u"mille"_s << u"1000"_s;
    QTest::newRow("capitals and accents") << u"ZÉRO Cinq"_s << u"0 5"_s;
    QTest::newRow("une demi-heure") << u"une demi-heure"_s << u"0.5-heure"_s;
    QTest::newRow("a number and a half") << u"deux et demi"_s << u"2.5"_s;
    QTest::newRow("et demie after a unit stays words")
        << u"quatre heures et demie"_s << u"4 heures et demie"_s;
    QTest::newRow("ordinals") << u"troisième semaine, quatrième classe"_s
                              << u"3e semaine, 4e classe"_s;
    QTest::newRow("pour cent") << u"cinq pour cent"_s << u"5 %"_s;
    QTest::newRow("whole words only")
        << u"septembre, neufs, dixième"_s << u"septembre, neufs, 10e"_s;
    QTest::newRow("words that make no number together are read one by one")
        << u"deux trois"_s << u"2 3"_s;
    QTest::newRow("a comma separates numbers") << u"vingt, deux"_s << u"20, 2"_s;
    QTest::newRow("a lone et or cents is no number") << u"et cents"_s << u"et cents"_s;
    QTest::newRow("figures stay") << u"19 000 kg"_s << u"19 000 kg"_s;
}

void tst_LectureReponse::nombresEnLettres()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(NombresEnLettres::enChiffres(texte), attendu);
}

void tst_LectureReponse::lecture_data()
{
    QTest::addColumn<QString>("tapee");
    QTest::addColumn<QString>("alternatives");
    QTest::addColumn<bool>("nie");
    QTest::newRow("normalised as before") << u"1 AN"_s << u"1an"_s << false;
    QTest::newRow("full stop at the end") << u"Oui."_s << u"oui"_s << false;
    QTest::newRow("exclamation after a space") << u"non !"_s << u"non"_s << false;
    QTest::newRow("no-break space and quotes") << u"« tunnel »\u00A0!"_s << u"tunnel"_s << false;
    QTest::newRow("full stop after a figure") << u"2,55 m."_s << u"2,55m"_s << false;
    QTest::newRow("a point before a figure begins a number") << u".5"_s << u".5"_s << false;
    QTest::newRow("lead-in before a figure") << u"sous 5 jours"_s << u"5jours"_s << false;
    QTest::newRow("two lead-ins") << u"dans les 24 h"_s << u"24h"_s << false;
    QTest::newRow("a bound") << u"au minimum 3"_s << u"3"_s << false;
    QTest::newRow("à partir de") << u"à partir de 24 ans"_s << u"24ans"_s << false;
    QTest::newRow("jusqu'à") << u"jusqu'à 10 h"_s << u"10h"_s << false;
    QTest::newRow("ne pas dépasser is a bound, no denial")
        << u"ne pas dépasser 50 km/h"_s << u"50km/h"_s << false;
    QTest::newRow("lead-in before a number in words")
        << u"au bout d'une heure"_s << u"1heure"_s << false;
    QTest::newRow("lead-in glued to the figure") << u"x4"_s << u"4"_s << false;
    QTest::newRow("il est multiplié par") << u"elle est multipliée par quatre"_s << u"4"_s << false;
    QTest::newRow("lead-in words before other words stay")
        << u"à l'arrière"_s << u"àl'arrière"_s << false;
    QTest::newRow("le before a word stays") << u"le tunnel"_s << u"letunnel"_s << false;
    QTest::newRow("a hedge gives its alternatives") << u"1 an ou 2 ans"_s << u"1an|2ans"_s << false;
    QTest::newRow("ou bien, voire") << u"2 ou bien 3, voire 4"_s << u"2|3|4"_s << false;
    QTest::newRow("ou plus at the end is a bound") << u"0,8 g/l ou plus"_s << u"0,8g/l"_s << false;
    QTest::newRow("ou plus before more words hedges") << u"8 ou plus de 16"_s << u"8|16"_s << false;
    QTest::newRow("ou inside a word is none") << u"outil"_s << u"outil"_s << false;
    QTest::newRow("the rejected part is dropped")
        << u"le tunnel plutôt que le col"_s << u"letunnel"_s << false;
    QTest::newRow("rejected after a comma") << u"FCO, pas la FIMO"_s << u"fco"_s << false;
    QTest::newRow("et non") << u"le passager et non le conducteur"_s << u"lepassager"_s << false;
    QTest::newRow("the rejected part first")
        << u"le col plutôt que le tunnel"_s << u"lecol"_s << false;
    QTest::newRow("pas de") << u"pas de feu"_s << u"pasdefeu"_s << true;
    QTest::newRow("ne ... pas") << u"il ne se serre pas"_s << u"ilneseserrepas"_s << true;
    QTest::newRow("n' with an apostrophe") << u"il n’y en a aucun"_s << u"iln’yenaaucun"_s << true;
    QTest::newRow("non before a word") << u"non éteints"_s << u"nonéteints"_s << true;
    QTest::newRow("non in a compound is no denial")
        << u"non-respect"_s << u"non-respect"_s << false;
    QTest::newRow("n° is no denial") << u"n° 15"_s << u"15"_s << false;
    QTest::newRow("a lone pas is the initials") << u"PAS"_s << u"pas"_s << false;
    QTest::newRow("pas with a figure denies") << u"pas 5"_s << u"pas5"_s << true;
    QTest::newRow("empty") << u" . "_s << QString() << false;
}

void tst_LectureReponse::lecture()
{
    QFETCH(QString, tapee);
    QFETCH(QString, alternatives);
    QFETCH(bool, nie);
    const LectureReponse lue(tapee);
    QCOMPARE(lue.alternatives().join(u'|'), alternatives);
    QCOMPARE(lue.nie(), nie);
}

void tst_LectureReponse::ouiNon_data()
{
    QTest::addColumn<QString>("tapee");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<bool>("juste");
    QTest::newRow("the word") << u"Oui"_s << u"oui"_s << true;
    QTest::newRow("with punctuation") << u"Vrai."_s << u"vrai"_s << true;
    QTest::newRow("with its reason") << u"oui, à l'abri"_s << u"oui"_s << true;
    QTest::newRow("with a reason that denies") << u"non, jamais seul"_s << u"non"_s << true;
    QTest::newRow("a reason without a comma") << u"non sauf urgence"_s << u"non"_s << true;
    QTest::newRow("jamais says non") << u"jamais"_s << u"non"_s << true;
    QTest::newRow("c'est vrai") << u"c'est vrai"_s << u"vrai"_s << true;
    QTest::newRow("the opposite") << u"non"_s << u"oui"_s << false;
    QTest::newRow("both") << u"oui, non"_s << u"oui"_s << false;
    QTest::newRow("a hedge") << u"oui ou non"_s << u"oui"_s << false;
    QTest::newRow("ou pas") << u"oui ou pas"_s << u"oui"_s << false;
    QTest::newRow("ou in the reason") << u"oui, par une annonce ou une vidéo"_s << u"oui"_s << true;
    QTest::newRow("parfois") << u"oui, parfois"_s << u"oui"_s << false;
    QTest::newRow("peut-être") << u"non, peut-être"_s << u"non"_s << false;
    QTest::newRow("ça dépend") << u"oui, ça dépend"_s << u"oui"_s << false;
    QTest::newRow("a word that begins like it") << u"ouistiti"_s << u"oui"_s << false;
    QTest::newRow("something before it") << u"je dirais oui"_s << u"oui"_s << false;
    QTest::newRow("vrai for faux") << u"c'est vrai"_s << u"faux"_s << false;
    QTest::newRow("not a yes/no answer") << u"fimo"_s << u"fimo"_s << false;
}

void tst_LectureReponse::ouiNon()
{
    QFETCH(QString, tapee);
    QFETCH(QString, attendu);
    QFETCH(bool, juste);
    QCOMPARE(LectureReponse(tapee).repondOuiNon(attendu), juste);
}

// The rules as the test page meets them, on solutions like the bank's.
void tst_LectureReponse::notation_data()
{
    QTest::addColumn<QString>("tapee");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<bool>("juste");
    QTest::newRow("a denial is wrong")
        << u"pas de feu"_s << u"incendie"_s << u"incendi|feu"_s << false;
    QTest::newRow("a denial the expected answer shares")
        << u"il ne change pas"_s << u"il ne change pas"_s << u"change"_s << true;
    QTest::newRow("a hedge with a wrong alternative")
        << u"1 an ou 2 ans"_s << u"1 an"_s << u"1&an"_s << false;
    QTest::newRow("a hedge whose alternatives are all right")
        << u"1 an ou un an"_s << u"1 an"_s << u"1&an"_s << true;
    QTest::newRow("the figure a hedge names first is not enough")
        << u"2 ou 3 ans"_s << u"3 ans"_s << u"3&an"_s << false;
    QTest::newRow("the rejected part is not marked")
        << u"le tunnel plutôt que le col"_s << u"le tunnel"_s << u"tunnel"_s << true;
    QTest::newRow("the chosen part is marked")
        << u"le col plutôt que le tunnel"_s << u"le tunnel"_s << u"tunnel"_s << false;
    QTest::newRow("a lead-in before the figure")
        << u"sous 5 jours"_s << u"5 jours"_s << u"5&j"_s << true;
    QTest::newRow("number in words after a lead-in")
        << u"dans les vingt-quatre heures"_s << u"24 h"_s << u"24&h"_s << true;
    QTest::newRow("accents are not marked")
        << u"electrique"_s << u"électrique"_s << u"électri"_s << true;
    QTest::newRow("accents are not marked, either way")
        << u"évacuation"_s << u"évacuer"_s << u"evacu"_s << true;
    QTest::newRow("an empty answer meets a negated term as before")
        << u""_s << u"x"_s << u"!x"_s << true;
    QString liste = u"1 an"_s;
    for (int i = 0; i < LectureReponse::alternativesMax; ++i)
        liste += u" ou 1 an"_s;
    QTest::newRow("more alternatives than any answer offers")
        << liste << u"1 an"_s << u"1&an"_s << false;
    QTest::newRow("yes/no with its reason") << u"oui, à l'abri"_s << u"oui"_s << QString() << true;
    QTest::newRow("yes/no plain comparison still folds case and spaces")
        << u" N O N "_s << u"non"_s << QString() << true;
}

void tst_LectureReponse::notation()
{
    QFETCH(QString, tapee);
    QFETCH(QString, reponse);
    QFETCH(QString, solution);
    QFETCH(bool, juste);
    StringEgalite matcher;
    QCOMPARE(StringEgalite::estJuste(matcher, tapee, reponse, solution, false), juste);
}

void tst_LectureReponse::bornes_data()
{
    QTest::addColumn<QString>("tapee");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("juste");
    const QString minimal = u"Quel âge minimal faut-il avoir ?"_s;
    const QString maximal = u"Quelle vitesse ne faut-il pas dépasser ?"_s;
    QTest::newRow("a lower bound for a minimum") << u"au moins 24 ans"_s << minimal << true;
    QTest::newRow("after the figure") << u"24 ans minimum"_s << minimal << true;
    QTest::newRow("an upper bound for a minimum") << u"moins de 24 ans"_s << minimal << false;
    QTest::newRow("maximum after the figure for a minimum")
        << u"24 ans maximum"_s << minimal << false;
    QTest::newRow("an upper bound for a maximum") << u"pas plus de 24 ans"_s << maximal << true;
    QTest::newRow("a lower bound for a maximum") << u"plus de 24 ans"_s << maximal << false;
    QTest::newRow("no bound named") << u"24 ans"_s << maximal << true;
    QTest::newRow("min is minutes, not a bound") << u"24 ans 0 min"_s << maximal << true;
    QTest::newRow("a question without a bound takes either")
        << u"moins de 24 ans"_s << u"Quel âge ?"_s << true;
    QTest::newRow("no question given") << u"moins de 24 ans"_s << QString() << true;
}

void tst_LectureReponse::bornes()
{
    QFETCH(QString, tapee);
    QFETCH(QString, question);
    QFETCH(bool, juste);
    StringEgalite matcher;
    QCOMPARE(StringEgalite::estJuste(matcher, tapee, u"24 ans"_s, u"24&an"_s, false, question),
             juste);
}

QTEST_GUILESS_MAIN(tst_LectureReponse)
#include "tst_LectureReponse.moc"
