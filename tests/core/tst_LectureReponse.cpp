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
    QTest::newRow("demi right after a figure stays a word") << u"1 demi-tour"_s << u"1 demi-tour"_s;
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
    QTest::newRow("times glued before the figure") << u"x4"_s << u"4fois"_s << false;
    QTest::newRow("times glued after the figure")
        << u"2x par semaine"_s << u"2foisparsemaine"_s << false;
    QTest::newRow("times after the figure and a space") << u"2 x"_s << u"2fois"_s << false;
    QTest::newRow("x in a word is none") << u"taxi"_s << u"taxi"_s << false;
    QTest::newRow("phone short form: ds") << u"ds 5 jours"_s << u"5jours"_s << false;
    QTest::newRow("phone short form: env.") << u"env. 30 min"_s << u"30min"_s << false;
    QTest::newRow("phone short form: tjrs") << u"tjrs à gauche"_s << u"toujoursàgauche"_s << false;
    QTest::newRow("phone short form: jrs, ts les") << u"ts les 28 jrs"_s << u"28jours"_s << false;
    QTest::newRow("a short form inside a word stays") << u"dsl"_s << u"dsl"_s << false;
    QTest::newRow("a bound after the figure") << u"3 au plus"_s << u"3"_s << false;
    QTest::newRow("a bound after the unit") << u"2 heures tout au plus"_s << u"2heures"_s << false;
    QTest::newRow("maximum after the figure") << u"10 ans maximum."_s << u"10ans"_s << false;
    QTest::newRow("pas plus after the figure is no denial") << u"3 pas plus"_s << u"3"_s << false;
    QTest::newRow("a bound word without a figure stays")
        << u"au plus vite"_s << u"auplusvite"_s << false;
    QTest::newRow("a bound only at the end") << u"3 au plus près"_s << u"3auplusprès"_s << false;
    QTest::newRow("valable before the figure") << u"valable 5 ans"_s << u"5ans"_s << false;
    QTest::newRow("exactement before the figure") << u"exactement 3"_s << u"3"_s << false;
    QTest::newRow("c'est before the answer") << u"c'est le B"_s << u"leb"_s << false;
    QTest::newRow("il s'agit de before the answer")
        << u"il s'agit de l'ESP"_s << u"l'esp"_s << false;
    QTest::newRow("ce n'est pas still denies") << u"c'est pas le B"_s << u"pasleb"_s << true;
    QTest::newRow("an opinion after the answer")
        << u"classe III, je pense"_s << u"classeiii"_s << false;
    QTest::newRow("bien sûr after the answer") << u"l'ABS bien sûr"_s << u"l'abs"_s << false;
    QTest::newRow("en règle générale before the figure")
        << u"en règle générale 10 h"_s << u"10h"_s << false;
    QTest::newRow("an opinion in brackets after the figure")
        << u"8 (je crois)"_s << u"8"_s << false;
    QTest::newRow("normalement after the figure") << u"5 ans normalement"_s << u"5ans"_s << false;
    QTest::newRow("une fois tous les") << u"une fois tous les 5 ans"_s << u"5ans"_s << false;
    QTest::newRow("une fois par stays") << u"une fois par an"_s << u"1foisparan"_s << false;
    QTest::newRow("a noun and its qualifier before the figure")
        << u"une vitesse maximale de 90 km/h"_s << u"90km/h"_s << false;
    QTest::newRow("une peine de prison de")
        << u"une peine de prison de 2 ans"_s << u"2ans"_s << false;
    QTest::newRow("a dimension is no mere lead-in")
        << u"une largeur de 2,55 m"_s << u"1largeurde2,55m"_s << false;
    QTest::newRow("two fractions side by side are one answer")
        << u"8/10 et 1/10"_s << u"8/10et1/10"_s << false;
    QTest::newRow("two fractions joined by ou stay two")
        << u"8/10 ou 5/10"_s << u"8/10|5/10"_s << false;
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
    QTest::newRow("something before it") << u"pourquoi oui"_s << u"oui"_s << false;
    QTest::newRow("an opinion before it") << u"je dirais oui"_s << u"oui"_s << true;
    QTest::newRow("an opinion before the opposite") << u"je pense que non"_s << u"oui"_s << false;
    QTest::newRow("a denied opinion") << u"je ne pense pas"_s << u"oui"_s << false;
    QTest::newRow("vrai for faux") << u"c'est vrai"_s << u"faux"_s << false;
    QTest::newRow("not a yes/no answer") << u"fimo"_s << u"fimo"_s << false;
    QTest::newRow("oui confirmed in words") << u"oui tout à fait"_s << u"oui"_s << true;
    QTest::newRow("tout à fait says oui") << u"tout à fait"_s << u"oui"_s << true;
    QTest::newRow("bien sûr says oui") << u"Bien sûr !"_s << u"oui"_s << true;
    QTest::newRow("absolument says oui") << u"absolument, à l'abri"_s << u"oui"_s << true;
    QTest::newRow("absolument pas says non") << u"absolument pas"_s << u"non"_s << true;
    QTest::newRow("absolument pas is no oui") << u"absolument pas"_s << u"oui"_s << false;
    QTest::newRow("bien sûr que non is no oui") << u"bien sûr que non"_s << u"oui"_s << false;
    QTest::newRow("pas du tout says non") << u"pas du tout"_s << u"non"_s << true;
    QTest::newRow("en aucun cas says non") << u"en aucun cas"_s << u"non"_s << true;
    QTest::newRow("nn typed for non") << u"nn"_s << u"non"_s << true;
    QTest::newRow("jamais de la vie") << u"jamais de la vie"_s << u"non"_s << true;
    QTest::newRow("c'est exact says vrai") << u"c'est exact"_s << u"vrai"_s << true;
    QTest::newRow("tout à fait says vrai") << u"tout à fait"_s << u"vrai"_s << true;
    QTest::newRow("oui is no vrai") << u"oui"_s << u"vrai"_s << false;
    QTest::newRow("inexact says faux") << u"inexact"_s << u"faux"_s << true;
    QTest::newRow("c'est faux for vrai") << u"c'est faux"_s << u"vrai"_s << false;
    QTest::newRow("tout à fait with a hedge") << u"tout à fait, parfois"_s << u"oui"_s << false;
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
    QTest::newRow("ouais says oui") << u"ouais, à l'abri"_s << u"oui"_s << QString() << true;
    QTest::newRow("what the answer rejects first is not marked")
        << u"pas la FIMO, la FCO"_s << u"FCO"_s << u"fco&!fimo"_s << true;
    QTest::newRow("what it keeps after rejecting is marked")
        << u"pas la FCO, la FIMO"_s << u"FCO"_s << u"fco&!fimo"_s << false;
    QTest::newRow("non pas… mais…")
        << u"non pas le col mais le tunnel"_s << u"le tunnel"_s << u"tunnel"_s << true;
    QTest::newRow("a lone denial stays one") << u"pas la FIMO"_s << u"FCO"_s << u"!fimo"_s << false;
    QTest::newRow("a bare figure takes the unit of the last alternative")
        << u"0,2 ou 0,25 g/l"_s << u"0,2 à 0,25 g/l"_s << u"(0,2|0,25)&g/l"_s << true;
    QTest::newRow("the shared unit leaves a wrong figure wrong")
        << u"1 ou 2 ans"_s << u"1 an"_s << u"1&an"_s << false;
    QTest::newRow("a noun that introduces the figure")
        << u"dans un délai de vingt-quatre heures"_s << u"24 h"_s << u"24&h"_s << true;
    QTest::newRow("an opinion before the answer")
        << u"Je pense que c'est le 15."_s << u"15"_s << u"^15$"_s << true;
    QTest::newRow("a one-word opinion before a figure")
        << u"normalement 15"_s << u"15"_s << u"^15$"_s << true;
    QTest::newRow("a one-word opinion alone stays")
        << u"normalement"_s << u"15"_s << u"^15$"_s << false;
    QTest::newRow("an opinion before a wrong answer")
        << u"je crois 18"_s << u"15"_s << u"^15$"_s << false;
    QTest::newRow("il ne faut pas dépasser is a bound, not a denial")
        << u"il ne faut pas dépasser 50 km/h"_s << u"50 km/h"_s << u"50&km"_s << true;
    QTest::newRow("a range offers each of its figures")
        << u"21 à 24 ans"_s << u"21 ans"_s << u"21&an"_s << false;
    QTest::newRow("a range whose figures are both right")
        << u"0,2 à 0,25 g/l"_s << u"0,2 à 0,25 g/l"_s << u"(0,2|0,25)&g/l"_s << true;
    QTest::newRow("a span of the clock says when it begins")
        << u"de 22 h à 5 h"_s << u"22 h"_s << u"^22h"_s << true;
    QTest::newRow("où is no alternative")
        << u"le pays où il se trouve"_s << u"le pays"_s << u"pays"_s << true;
    QTest::newRow("a decimal comma in words")
        << u"un virgule six millimètres"_s << u"1,6 mm"_s << u"1,6&mm|millim"_s << true;
    QTest::newRow("virgule between words is no comma")
        << u"1 virgule"_s << u"1,6 mm"_s << u"1,6&mm|millim"_s << false;
    QTest::newRow("two figures of one unit side by side")
        << u"5 ans et 10 ans"_s << u"5 ans"_s << u"5&an"_s << false;
    QTest::newRow("two bare figures after a comma") << u"15, 18"_s << u"15"_s << u"^15$"_s << false;
    QTest::newRow("figures of other units stay one answer")
        << u"10 h, 2 fois par semaine"_s << u"10 h"_s << u"10&h&!h[0-9]"_s << true;
    QTest::newRow("a slash between two words offers both")
        << u"ABS/ESP"_s << u"ABS"_s << u"abs"_s << false;
    QTest::newRow("a slash inside a unit is no alternative")
        << u"50 km/h"_s << u"50 km/h"_s << u"50&km/h"_s << true;
    QTest::newRow("a short sentence before the figure")
        << u"il faut l'envoyer sous 5 jours"_s << u"5 jours"_s << u"5&j"_s << true;
    QTest::newRow("a short sentence that denies")
        << u"il ne faut pas l'envoyer sous 5 jours"_s << u"5 jours"_s << u"5&j"_s << false;
    QTest::newRow("a sentence with a noun for subject")
        << u"la FCO dure 35 h"_s << u"35 h"_s << u"35&h"_s << true;
    QTest::newRow("the words of the sentence may be the answer")
        << u"le dimanche à 24 h"_s << u"dimanche 24 h"_s << u"dimanche"_s << true;
    QTest::newRow("a figure inside a word is not where the sentence ends")
        << u"la case F2"_s << u"F2"_s << u"f2"_s << true;
    QTest::newRow("un maximum de") << u"un maximum de 16"_s << u"16"_s << u"^16$"_s << true;
    QTest::newRow("un before another noun stays a number")
        << u"un enfant"_s << u"1"_s << u"^1e"_s << true;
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
    const QString auDela = u"Au-delà de combien d'années faut-il payer ?"_s;
    const QString moinsDeQuelAge = u"Des personnes de moins de quel âge ?"_s;
    QTest::newRow("an upper bound for « moins de quel âge »")
        << u"moins de 24 ans"_s << moinsDeQuelAge << true;
    QTest::newRow("a lower bound for « moins de quel âge »")
        << u"plus de 24 ans"_s << moinsDeQuelAge << false;
    QTest::newRow("an inclusive threshold for one the question excludes")
        << u"à partir de 25 ans"_s << auDela << true;
    QTest::newRow("an inclusive threshold one too low")
        << u"à partir de 24 ans"_s << auDela << false;
    QTest::newRow("an inclusive threshold for a question that asks no threshold")
        << u"à partir de 25 ans"_s << u"Quel âge ?"_s << false;
    QTest::newRow("minimum after the figure is an inclusive threshold")
        << u"24 ans minimum"_s << auDela << false;
    QTest::newRow("« au-delà de combien » asks a lower bound")
        << u"24 ans au plus"_s << auDela << false;
    const QString desQuelAge = u"Dès quel âge peut-on conduire ?"_s;
    QTest::newRow("« dès quel âge » asks a lower bound")
        << u"24 ans maximum"_s << desQuelAge << false;
    QTest::newRow("« dès quel âge » with its bound") << u"24 ans au moins"_s << desQuelAge << true;
    const QString delai = u"Dans quel délai faut-il le faire ?"_s;
    QTest::newRow("« dans quel délai » asks an upper bound")
        << u"au moins 24 ans"_s << delai << false;
    QTest::newRow("« dans quel délai » with its bound") << u"24 ans au plus"_s << delai << true;
    const QString jamaisDepassee = u"Quelle durée ne doit jamais être dépassée ?"_s;
    QTest::newRow("« ne doit jamais être dépassée » asks an upper bound")
        << u"24 ans au moins"_s << jamaisDepassee << false;
    const QString borneDUnChiffre = u"Quel âge maximal pour un car à au moins deux essieux ?"_s;
    QTest::newRow("a bound on a figure of the question is not the one asked")
        << u"au moins 24 ans"_s << borneDUnChiffre << false;
    QTest::newRow("a bound on a figure of the question leaves the one asked")
        << u"24 ans au plus"_s << borneDUnChiffre << true;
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
