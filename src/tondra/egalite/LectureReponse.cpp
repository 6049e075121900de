#include "tondra/egalite/LectureReponse.h"

#include "tondra/egalite/MotsTapes.h"
#include "tondra/egalite/NombresEnLettres.h"
#include "tondra/egalite/StringEgalite.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
// Sentence punctuation and quotes that end or open an answer without changing it.
bool estPonctuationDeBout(QChar c)
{
    return c.isSpace() || QStringView(u".!?;:,…«»\"“”„'’‘`´").contains(c);
}

QString sansPonctuationAuxBouts(const QString &texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    // A point before a figure begins a number (".5"), not a sentence.
    while (debut < fin && estPonctuationDeBout(texte.at(debut)) &&
           !(texte.at(debut) == u'.' && debut + 1 < fin && texte.at(debut + 1).isDigit()))
        ++debut;
    while (fin > debut && estPonctuationDeBout(texte.at(fin - 1)))
        --fin;
    return texte.mid(debut, fin - debut);
}

// "ds 5 jours", "tjrs", "env. 30 min": the short forms people type on a phone, read as the
// words they stand for. Only whole words are read, never a part of one.
QString sansAbreviations(const QString &texte)
{
    static const QHash<QString, QString> formes = {
        {u"ds"_s, u"dans"_s},      {u"tjrs"_s, u"toujours"_s}, {u"tjs"_s, u"toujours"_s},
        {u"tjr"_s, u"toujours"_s}, {u"env"_s, u"environ"_s},   {u"pdt"_s, u"pendant"_s},
        {u"qd"_s, u"quand"_s},     {u"svt"_s, u"souvent"_s},   {u"ts"_s, u"tous"_s},
        {u"tt"_s, u"tout"_s},      {u"tte"_s, u"toute"_s},     {u"ttes"_s, u"toutes"_s},
        {u"bcp"_s, u"beaucoup"_s}, {u"jrs"_s, u"jours"_s},     {u"jr"_s, u"jour"_s},
        {u"hrs"_s, u"heures"_s},   {u"hr"_s, u"heure"_s},      {u"mn"_s, u"min"_s},
        {u"mns"_s, u"min"_s},      {u"nn"_s, u"non"_s},        {u"pr"_s, u"pour"_s},
        {u"ac"_s, u"avec"_s},      {u"avc"_s, u"avec"_s},      {u"dc"_s, u"donc"_s},
        {u"sem"_s, u"semaines"_s}, {u"ss"_s, u"sous"_s},       {u"pcq"_s, u"parce que"_s},
        {u"pck"_s, u"parce que"_s}};
    const MotsTapes mots(texte);
    QString resultat;
    qsizetype copie = 0;
    for (qsizetype i = 0; i < mots.size(); ++i) {
        const MotsTapes::Mot &mot = mots.at(i);
        QString forme = formes.value(mot.plie);
        // "x2", "2x", "2 x" for "2 fois": the sign of times glued to, or alone after, a figure.
        const bool chiffreAvant = mot.debut > 0 && texte.at(mot.debut - 1).isDigit();
        const bool chiffreAvantEspace =
            mot.debut > 1 && texte.at(mot.debut - 1) == u' ' && texte.at(mot.debut - 2).isDigit();
        const bool chiffreApres = mot.fin < texte.size() && texte.at(mot.fin).isDigit();
        if (mot.plie == u"x" && !chiffreApres && (chiffreAvant || chiffreAvantEspace))
            forme = chiffreAvant ? u" fois"_s : u"fois"_s;
        if (forme.isEmpty() || forme == mot.plie)
            continue;
        resultat += QStringView(texte).mid(copie, mot.debut - copie);
        resultat += forme;
        copie = mot.fin;
    }
    resultat += QStringView(texte).mid(copie);
    return resultat;
}

// "x2 par semaine": the sign of times before a figure says "2 fois".
QString foisDevantLeNombre(const QString &texte)
{
    const MotsTapes mots(texte);
    if (mots.size() == 0 || mots.at(0).debut != 0 || mots.plie(0) != u"x")
        return texte;
    qsizetype fin = mots.at(0).fin;
    while (fin < texte.size() && texte.at(fin).isSpace())
        ++fin;
    qsizetype nombre = fin;
    while (nombre < texte.size() && texte.at(nombre).isDigit())
        ++nombre;
    if (nombre == fin)
        return texte;
    return texte.mid(fin, nombre - fin) + u" fois"_s + texte.mid(nombre);
}

// Where the words of one of `phrases` begin, or -1.
qsizetype motsTrouves(const MotsTapes &mots, const QList<QStringView> &phrases)
{
    for (qsizetype i = 0; i < mots.size(); ++i)
        for (const QStringView phrase : phrases)
            if (mots.lit(i, phrase, u"'’-"))
                return i;
    return -1;
}

// "je pense que c'est le 15", "à mon avis 24 ans": the opinion that opens an answer is not
// part of it (a wrong answer stays wrong, "je ne pense pas" still denies).
QString sansAvis(const QString &texte)
{
    static const QList<QStringView> avis = {
        u"je pense que", u"je pense qu",      u"je pense",     u"je crois que", u"je crois qu",
        u"je crois",     u"il me semble que", u"il me semble", u"je dirais",    u"je dirai",
        u"a mon avis",   u"selon moi",        u"sauf erreur",  u"normalement"};
    const MotsTapes mots(texte);
    if (mots.size() == 0 || mots.at(0).debut != 0)
        return texte;
    for (const QStringView phrase : avis)
        if (mots.lit(0, phrase, u"'’")) {
            const qsizetype dernier = phrase.count(u' ');
            const QString garde = sansPonctuationAuxBouts(texte.mid(mots.at(dernier).fin));
            return garde.isEmpty() ? texte : garde;
        }
    return texte;
}

// "c'est le B", "il s'agit de l'ESP", "réponse : F2": the words that only present the answer.
// An answer with a figure is read by the sentence rule instead ("c'est limité à 50 km/h").
QString sansPresentation(const QString &texte)
{
    for (const QChar c : texte)
        if (c.isDigit())
            return texte;
    static const QList<QStringView> presentations = {
        u"il s agit du",   u"il s agit des", u"il s agit de", u"il s agit d", u"la reponse est",
        u"ma reponse est", u"ma reponse",    u"reponse",      u"c est"};
    const MotsTapes mots(texte);
    if (mots.size() < 2 || mots.at(0).debut != 0)
        return texte;
    for (const QStringView phrase : presentations)
        if (mots.lit(0, phrase, u"'’")) {
            const qsizetype dernier = phrase.count(u' ');
            const QString garde = sansPonctuationAuxBouts(texte.mid(mots.at(dernier).fin));
            return garde.isEmpty() ? texte : garde;
        }
    return texte;
}

// "classe III, je pense", "l'ESP bien sûr": an opinion after the answer is not part of it.
QString sansAvisApres(const QString &texte)
{
    static const QList<QStringView> avis = {
        u"je pense",    u"je crois",    u"il me semble", u"bien sur",  u"en general",
        u"normalement", u"sauf erreur", u"a mon avis",   u"selon moi", u"en principe"};
    const MotsTapes mots(texte);
    for (const QStringView phrase : avis) {
        const qsizetype i = mots.size() - (phrase.count(u' ') + 1);
        if (i < 1 || !mots.lit(i, phrase, u"'’") ||
            !sansPonctuationAuxBouts(texte.mid(mots.at(mots.size() - 1).fin)).isEmpty())
            continue;
        QString garde = sansPonctuationAuxBouts(texte.left(mots.at(i).debut));
        if (garde.endsWith(u'('))
            garde = sansPonctuationAuxBouts(garde.chopped(1));
        return garde.isEmpty() ? texte : garde;
    }
    return texte;
}

// "pas la FIMO, la FCO", "non pas le col mais le tunnel": the answer rejects first, then says
// what it keeps.
QString sansCeQuiEstRejeteDAbord(const QString &texte)
{
    const MotsTapes mots(texte);
    qsizetype i = 0;
    if (mots.size() > 0 && mots.at(0).debut == 0 && mots.plie(0) == u"non" &&
        mots.plie(1) == u"pas")
        i = 1;
    if (mots.size() == 0 || mots.at(0).debut != 0 || mots.plie(i) != u"pas")
        return texte;
    for (qsizetype k = i + 1; k < mots.size(); ++k) {
        if (mots.plie(k) == u"mais" || mots.avant(k).contains(u',')) {
            const qsizetype debut = mots.plie(k) == u"mais"
                                        ? mots.at(k).fin
                                        : mots.at(k - 1).fin + mots.avant(k).indexOf(u',') + 1;
            const QString garde = sansPonctuationAuxBouts(texte.mid(debut));
            return garde.isEmpty() ? texte : garde;
        }
    }
    return texte;
}

// "le tunnel plutôt que le col", "FCO, pas la FIMO": what follows is what the answer rejects.
QString sansCeQuiEstRejete(const QString &texte)
{
    static const QList<QStringView> rejets = {
        u"plutot que", u"plutot qu", u"au lieu de", u"au lieu du", u"au lieu des", u"au lieu d",
        u"et non pas", u"et non",    u"et pas",     u"mais pas",   u"mais non",    u"non pas"};
    const MotsTapes mots(texte);
    qsizetype coupe = -1;
    const qsizetype rejet = motsTrouves(mots, rejets);
    if (rejet > 0)
        coupe = mots.at(rejet).debut;
    for (qsizetype i = 1; i < mots.size() && (coupe < 0 || mots.at(i).debut < coupe); ++i) {
        const QStringView mot = mots.plie(i);
        if ((mot == u"pas" || mot == u"non" || mot == u"jamais") &&
            mots.avant(i).trimmed().startsWith(u',')) {
            coupe = mots.at(i).debut;
            break;
        }
    }
    if (coupe <= 0)
        return sansCeQuiEstRejeteDAbord(texte);
    const QString garde = sansPonctuationAuxBouts(texte.left(coupe));
    return garde.isEmpty() ? texte : garde;
}

// "21 à 24 ans", "0,2 à 0,25 g/l": a range between two figures offers each of them.
bool estUnIntervalle(const QString &texte, qsizetype depuis, const MotsTapes::Mot &a)
{
    bool chiffreAvant = false;
    for (qsizetype k = depuis; k < a.debut && !chiffreAvant; ++k)
        chiffreAvant = texte.at(k).isDigit();
    qsizetype apres = a.fin;
    while (apres < texte.size() && texte.at(apres).isSpace())
        ++apres;
    if (!chiffreAvant || apres == a.fin || apres >= texte.size() || !texte.at(apres).isDigit())
        return false;
    // "de 22 h à 5 h" is a span of the clock: it says when it begins.
    const MotsTapes avant(texte.mid(depuis, a.debut - depuis));
    const bool de = avant.size() > 0 && avant.at(0).debut == 0 &&
                    (avant.plie(0) == u"de" || avant.plie(0) == u"d" || avant.plie(0) == u"du");
    return !(de && avant.size() >= 2 && avant.plie(1) == u"h");
}

// "couverture de survie ou de secours", "un risque d'incendie ou d'explosion": an alternative
// that opens on a "de" or "à" the first one also has names the other kind of the same thing,
// and says it of the first one's head ("couverture de secours"). A lone word is left alone:
// "autres tâches ou repos" does not say "autres repos". Figures are left to the unit they share
// (uniteCommune).
QString avecLaTeteDuPremier(const QString &premier, const QString &autre)
{
    for (const QChar c : premier + autre)
        if (c.isDigit())
            return autre;
    const MotsTapes tete(premier);
    const MotsTapes mots(autre);
    if (tete.size() < 2 || mots.size() == 0 || mots.at(0).debut != 0)
        return autre;
    const QStringView lien = mots.plie(0);
    if (lien != u"de" && lien != u"d" && lien != u"a" && lien != u"en")
        return autre;
    for (qsizetype i = 1; i < tete.size(); ++i)
        if (tete.plie(i) == lien || (lien == u"d" && tete.plie(i) == u"de") ||
            (lien == u"de" && tete.plie(i) == u"d"))
            return premier.left(tete.at(i).debut) + autre;
    return autre;
}

// "1 an ou 2 ans", "2 voire 3", "21 à 24 ans": the alternatives, each as typed.
QStringList alternativesDe(const QString &texte)
{
    const MotsTapes mots(texte);
    QStringList parts;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < mots.size(); ++i) {
        const QStringView mot = mots.plie(i);
        // "ABS/ESP", "tunnel/col": one slash between two words offers both; not a unit ("km/h",
        // "g/litre") nor a list ("protéger/alerter/secourir").
        if (i > 0 && mots.avant(i) == u"/" && texte.count(u'/') == 1 &&
            mots.at(i - 1).fin - mots.at(i - 1).debut > 1 &&
            mots.at(i).fin - mots.at(i).debut > 1 && mots.at(i - 1).debut >= debut &&
            mot != u"heure" && mot != u"litre") {
            parts.append(texte.mid(debut, mots.at(i - 1).fin - debut));
            debut = mots.at(i).debut;
        }
        if (mot == u"a" && estUnIntervalle(texte, debut, mots.at(i))) {
            parts.append(texte.mid(debut, mots.at(i).debut - debut));
            debut = mots.at(i).fin;
            continue;
        }
        if (mot != u"ou" && mot != u"voire" && mot != u"sinon")
            continue;
        // "le pays où il est": "où" with its accent says where, not or.
        if (QStringView(texte).mid(mots.at(i).debut, mots.at(i).fin - mots.at(i).debut) != mot)
            continue;
        // "0,8 g/l ou plus" ends on a bound, not on a second answer.
        const QStringView suivant = mots.plie(i + 1);
        if (i + 2 == mots.size() &&
            (suivant == u"plus" || suivant == u"moins" || suivant == u"davantage")) {
            parts.append(texte.mid(debut, mots.at(i).debut - debut));
            debut = texte.size();
            break;
        }
        parts.append(texte.mid(debut, mots.at(i).debut - debut));
        debut = mots.at(i).fin;
        if (mot == u"ou" && mots.plie(i + 1) == u"bien") {
            debut = mots.at(i + 1).fin;
            ++i;
        }
    }
    parts.append(texte.mid(debut));
    QStringList resultat;
    for (const QString &part : std::as_const(parts)) {
        const QString propre = sansPonctuationAuxBouts(part);
        if (!propre.isEmpty())
            resultat.append(propre);
    }
    for (qsizetype k = 1; k < resultat.size(); ++k)
        resultat[k] = avecLaTeteDuPremier(resultat.first(), resultat.at(k));
    return resultat;
}

bool commenceParUnChiffre(QStringView texte)
{
    return !texte.isEmpty() && texte.at(0).isDigit();
}

// Words that may stand before a figure without changing what it says: "dans 5 jours",
// "sous 7 jours", "au minimum 3", "plus de 8", "ne pas dépasser 50 km/h", "le 15". The bound
// they name is read apart (bornesDite) and set against the question's by the marking.
QString sansMotsAvantLeNombre(const QString &texte)
{
    // Longer phrases stand before the shorter ones they begin with.
    static const QStringList entrees =
        QStringLiteral(
            "en regle generale|en general|en principe|il ne faut pas depasser|on ne doit pas "
            "depasser|il ne faut jamais depasser|"
            "ne jamais depasser|ne doit pas depasser|ne pas depasser|ne pas aller au dela de|pas "
            "au dela de|"
            "pas plus de|pas plus d|jamais plus de|a peu pres|de l ordre de|au bout de|au bout d|"
            "au moins|au minimum|au plus|au maximum|au dela de|au dela d|a partir de|a partir d|"
            "jusqu a|jusqu au|plus de|plus d|moins de|moins d|superieur a|superieure a|"
            "inferieur a|inferieure a|egal a|egale a|tous les|toutes les|tout les|il faut avoir|"
            "il faut|il y a|c est|elle est de|il est de|est de|elle est|il est|multiplie "
            "par|multipliee par|le numero|numero|reponse|n|no|"
            "dans|sous|en|entre|environ|env|vers|autour de|approximativement|le|la|les|l|a|au|"
            "aux|de|d|du|des|apres|pendant|durant|par|x|minimum|mini|min|maximum|maxi|max|jusque|"
            "soit|avoir|chaque|valable|valables|valide|valides|exactement|precisement|pile|"
            "generalement")
            .split(u'|');
    const MotsTapes mots(texte);
    qsizetype i = 0;
    // "une fois tous les 5 ans" says "tous les 5 ans".
    if (mots.size() > 2 && texte.startsWith(u'1') && mots.plie(0) == u"fois" &&
        QStringView(texte).left(mots.at(0).debut).trimmed() == u"1" &&
        (mots.lit(1, u"tous les", u"") || mots.lit(1, u"toutes les", u"") ||
         mots.plie(1) == u"chaque"))
        i = 1;
    else if (mots.size() == 0 || mots.at(0).debut != 0)
        return texte;
    while (i < mots.size()) {
        qsizetype longueur = 0;
        for (const QString &entree : entrees)
            if (mots.lit(i, entree, u"'’-")) {
                longueur = entree.count(u' ') + 1;
                break;
            }
        if (longueur == 0)
            return texte;
        i += longueur;
        qsizetype apres = mots.at(i - 1).fin;
        while (apres < texte.size() &&
               (texte.at(apres).isSpace() || QStringView(u"'’-°:.").contains(texte.at(apres))))
            ++apres;
        if (commenceParUnChiffre(QStringView(texte).mid(apres)))
            return texte.mid(apres);
        if (i >= mots.size() || mots.at(i).debut != apres)
            return texte;
    }
    return texte;
}

// "dans un délai de 24 heures", "un maximum de 16", "une amende de 4 500 €": the noun that
// only introduces the figure is left out, before its "un" is read as the number 1.
QString sansUnNomDe(const QString &texte)
{
    static const QList<QStringView> noms = {
        u"delai",      u"maximum",   u"minimum",    u"max",        u"min",           u"total",
        u"duree",      u"periode",   u"distance",   u"vitesse",    u"pause",         u"repos",
        u"ecart",      u"taux",      u"montant",    u"amende",     u"peine",         u"age",
        u"intervalle", u"poids",     u"espace",     u"limite",     u"limitation",    u"masse",
        u"charge",     u"seuil",     u"ptac",       u"retrait",    u"perte",         u"validite",
        u"frequence",  u"franchise", u"suspension", u"espacement", u"interdistance", u"profondeur",
        u"pente",      u"formation", u"tolerance"};
    static const QList<QStringView> qualifiants = {
        u"maximal", u"maximale", u"maximum",  u"minimal",      u"minimale",    u"minimum",
        u"legal",   u"legale",   u"autorise", u"autorisee",    u"forfaitaire", u"normal",
        u"normale", u"totale",   u"total",    u"reglementaire"};
    const MotsTapes mots(texte);
    for (qsizetype i = 0; i + 2 < mots.size() && i < 4; ++i) {
        const QStringView article = mots.plie(i);
        if (article != u"un" && article != u"une")
            continue;
        if (!noms.contains(mots.plie(i + 1)))
            return texte;
        // "une vitesse maximale de 90 km/h", "une peine de prison de 2 ans": a word that only
        // says which one may stand between the noun and its "de".
        qsizetype de = i + 2;
        while (de < i + 5 && de + 1 < mots.size() && qualifiants.contains(mots.plie(de)))
            ++de;
        if (de < i + 5 && de + 2 < mots.size() &&
            (mots.plie(de) == u"de" || mots.plie(de) == u"d") &&
            (mots.plie(de + 1) == u"prison" || mots.plie(de + 1) == u"emprisonnement"))
            de += 2;
        if (mots.plie(de) != u"de" && mots.plie(de) != u"d")
            return texte;
        qsizetype apres = mots.at(de).fin;
        while (apres < texte.size() &&
               (texte.at(apres).isSpace() || texte.at(apres) == u'\'' || texte.at(apres) == u'’'))
            ++apres;
        return texte.left(mots.at(i).debut) + texte.mid(apres);
    }
    return texte;
}

// "3 au plus", "2 heures tout au plus", "10 ans maximum": a bound or a qualifier after the
// figure says nothing more than the figure (the bound is read apart, by bornesDite, and set
// against the question's). Only at the end of an answer that holds a figure; "min" stays, it
// reads "minutes".
QString sansBorneApres(const QString &texte)
{
    static const QList<QStringView> fins = {u"tout au plus",
                                            u"au grand maximum",
                                            u"grand maximum",
                                            u"au grand max",
                                            u"grand max",
                                            u"au plus",
                                            u"au maximum",
                                            u"au max",
                                            u"maximum",
                                            u"maxi",
                                            u"max",
                                            u"au moins",
                                            u"au minimum",
                                            u"minimum",
                                            u"environ",
                                            u"a peu pres",
                                            u"en tout",
                                            u"au total",
                                            u"pas plus",
                                            u"pas moins",
                                            u"seulement",
                                            u"uniquement",
                                            u"pile",
                                            u"exactement",
                                            u"maximal",
                                            u"maximale",
                                            u"minimal",
                                            u"minimale",
                                            u"en general",
                                            u"generalement",
                                            u"en regle generale",
                                            u"en principe",
                                            u"normalement",
                                            u"je crois",
                                            u"je pense",
                                            u"il me semble",
                                            u"sauf erreur",
                                            u"a mon avis",
                                            u"selon moi"};
    bool chiffre = false;
    for (const QChar c : texte)
        chiffre = chiffre || c.isDigit();
    if (!chiffre)
        return texte;
    QString reste = texte;
    for (int tour = 0; tour < 3; ++tour) {
        const MotsTapes mots(reste);
        bool coupe = false;
        for (const QStringView fin : fins) {
            const qsizetype longueur = fin.count(u' ') + 1;
            const qsizetype i = mots.size() - longueur;
            if (i < 0 || !mots.lit(i, fin, u"'’-"))
                continue;
            // "8 (je crois)": the brackets go with the words they hold.
            const QString apres =
                QStringView(reste).mid(mots.at(mots.size() - 1).fin).trimmed().toString();
            if (!apres.isEmpty() && apres != u")")
                continue;
            QString garde = sansPonctuationAuxBouts(reste.left(mots.at(i).debut));
            if (!apres.isEmpty() && garde.endsWith(u'('))
                garde = sansPonctuationAuxBouts(garde.chopped(1));
            bool chiffreGarde = false;
            for (const QChar c : garde)
                chiffreGarde = chiffreGarde || c.isDigit();
            if (!chiffreGarde)
                break;
            reste = garde;
            coupe = true;
            break;
        }
        if (!coupe)
            break;
    }
    return reste;
}

// The length of the figure `texte` begins with ("0,25" in "0,25 g/l"), or 0.
qsizetype longueurDuNombre(QStringView texte)
{
    qsizetype n = 0;
    while (n < texte.size() && texte.at(n).isDigit())
        ++n;
    if (n > 0 && n + 1 < texte.size() && (texte.at(n) == u',' || texte.at(n) == u'.') &&
        texte.at(n + 1).isDigit()) {
        ++n;
        while (n < texte.size() && texte.at(n).isDigit())
            ++n;
    }
    return n;
}

// The word that names the unit of the figure ending at `fin` ("ans" in "5 ans", "km/h"), without
// a plural s, and where it ends; empty for a bare figure.
QString uniteApres(const QString &texte, qsizetype *fin)
{
    qsizetype debut = *fin;
    while (debut < texte.size() && texte.at(debut).isSpace())
        ++debut;
    qsizetype bout = debut;
    while (bout < texte.size() && !texte.at(bout).isSpace() && !texte.at(bout).isDigit() &&
           texte.at(bout) != u',' && texte.at(bout) != u';')
        ++bout;
    QString unite = MotsTapes::plier(texte.mid(debut, bout - debut));
    if (unite == u"et" || unite == u"/")
        return {};
    *fin = bout;
    if (unite.size() > 1 && unite.endsWith(u's'))
        unite.chop(1);
    return unite;
}

// "5 ans et 10 ans", "15 et 18", "19 t, 26 t": two figures of the same unit side by side are
// two answers, as with "ou". Figures of other units ("10 h, 2 fois par semaine") stay one.
QStringList figuresCoteACote(const QString &texte)
{
    QStringList parts;
    qsizetype debutPart = 0;
    qsizetype i = 0;
    QString unitePrecedente;
    bool fractionPrecedente = false;
    qsizetype finPrecedente = -1;
    while (i < texte.size()) {
        if (!texte.at(i).isDigit() ||
            (i > 0 && (texte.at(i - 1).isLetterOrNumber() || texte.at(i - 1) == u',' ||
                       texte.at(i - 1) == u'.'))) {
            ++i;
            continue;
        }
        const qsizetype debutFigure = i;
        i += longueurDuNombre(QStringView(texte).mid(i));
        // "8/10 et 1/10": a fraction is one figure, and fractions side by side say one thing
        // of two parts (the better and the other eye), not two answers.
        const bool fraction =
            i + 1 < texte.size() && texte.at(i) == u'/' && texte.at(i + 1).isDigit();
        if (fraction) {
            ++i;
            while (i < texte.size() && texte.at(i).isDigit())
                ++i;
        }
        qsizetype fin = i;
        const QString unite = uniteApres(texte, &fin);
        if (finPrecedente >= 0) {
            const QString entre =
                MotsTapes::plier(texte.mid(finPrecedente, debutFigure - finPrecedente)).trimmed();
            const bool separe = entre == u"," || entre == u"et" || entre == u", et" ||
                                entre == u";" || (entre == u"/" && !unitePrecedente.isEmpty());
            if (separe && !(fraction && fractionPrecedente) &&
                (unitePrecedente.isEmpty() || unitePrecedente == unite)) {
                parts.append(texte.mid(debutPart, finPrecedente - debutPart));
                debutPart = debutFigure;
            }
        }
        unitePrecedente = unite;
        fractionPrecedente = fraction;
        finPrecedente = fin;
        i = fin;
    }
    parts.append(texte.mid(debutPart));
    return parts;
}

// "1 virgule 6 mm" (numbers in words already read as figures): the decimal comma said aloud.
QString avecVirgules(const QString &texte)
{
    const MotsTapes mots(texte);
    QString resultat;
    qsizetype copie = 0;
    for (qsizetype i = 0; i < mots.size(); ++i) {
        if (mots.plie(i) != u"virgule")
            continue;
        qsizetype avant = mots.at(i).debut;
        while (avant > copie && texte.at(avant - 1).isSpace())
            --avant;
        qsizetype apres = mots.at(i).fin;
        while (apres < texte.size() && texte.at(apres).isSpace())
            ++apres;
        if (avant == copie || !texte.at(avant - 1).isDigit() || apres >= texte.size() ||
            !texte.at(apres).isDigit())
            continue;
        resultat += QStringView(texte).mid(copie, avant - copie);
        resultat += u',';
        copie = apres;
    }
    resultat += QStringView(texte).mid(copie);
    return resultat;
}

// "0,2 ou 0,25 g/l": a bare figure before the last alternative takes the unit it names.
void uniteCommune(QStringList *lues)
{
    if (lues->size() < 2)
        return;
    const QString derniere = lues->last().trimmed();
    const qsizetype nombre = longueurDuNombre(derniere);
    const QString unite = derniere.mid(nombre);
    if (nombre == 0 || unite.trimmed().isEmpty())
        return;
    for (qsizetype i = 0; i + 1 < lues->size(); ++i) {
        const QString lue = (*lues)[i].trimmed();
        if (!lue.isEmpty() && longueurDuNombre(lue) == lue.size())
            (*lues)[i] = lue + unite;
    }
}

// "il faut l'envoyer sous 5 jours", "la FCO dure 35 h": a short sentence whose subject is a
// pronoun or a noun with its article says the figure that ends it. Never across a denial or a
// hedge.
QString sansPhraseAvantLeNombre(const QString &texte)
{
    static const QList<QStringView> sujets = {u"il", u"elle", u"on", u"ils", u"elles", u"c", u"ca",
                                              u"je", u"j",    u"le", u"la",  u"les",   u"l"};
    static const QList<QStringView> arrets = {u"ne",   u"n",     u"pas",    u"jamais",
                                              u"rien", u"aucun", u"aucune", u"ni",
                                              u"non",  u"ou",    u"sinon",  u"voire"};
    const MotsTapes mots(texte);
    if (mots.size() < 2 || mots.at(0).debut != 0 || !sujets.contains(mots.plie(0)))
        return texte;
    qsizetype chiffre = -1;
    for (qsizetype k = 0; k < texte.size() && k < 60 && chiffre < 0; ++k)
        if (texte.at(k).isDigit())
            chiffre = k;
    // "la case F2", "le D1": a figure inside a word is no figure of its own.
    if (chiffre <= 0 || texte.at(chiffre - 1).isLetter())
        return texte;
    qsizetype nombreDeMots = 0;
    for (qsizetype i = 0; i < mots.size() && mots.at(i).debut < chiffre; ++i) {
        if (arrets.contains(mots.plie(i)) || ++nombreDeMots > 6)
            return texte;
    }
    return texte.mid(chiffre);
}

// The bound words of an answer, upper bounds that hold a lower one's words first ("pas plus
// de" before "plus de"). "min" and "dès" are left out: they also read "minutes" and "des".
void bornesDite(const QString &texte, bool *auMoins, bool *auPlus)
{
    static const QList<QStringView> hautes = {u"il ne faut pas depasser",
                                              u"on ne doit pas depasser",
                                              u"il ne faut jamais depasser",
                                              u"ne jamais depasser",
                                              u"ne doit pas depasser",
                                              u"ne pas depasser",
                                              u"pas au dela de",
                                              u"pas plus de",
                                              u"pas plus d",
                                              u"jamais plus de",
                                              u"au plus",
                                              u"au maximum",
                                              u"maximum",
                                              u"maxi",
                                              u"max",
                                              u"jusqu a",
                                              u"jusqu au",
                                              u"moins de",
                                              u"moins d",
                                              u"inferieur a",
                                              u"inferieure a"};
    static const QList<QStringView> basses = {
        u"au moins", u"au minimum", u"minimum",    u"mini",      u"a partir de", u"a partir d",
        u"plus de",  u"plus d",     u"au dela de", u"au dela d", u"superieur a", u"superieure a"};
    const MotsTapes mots(texte);
    qsizetype i = 0;
    while (i < mots.size()) {
        qsizetype longueur = 0;
        for (const QStringView phrase : hautes)
            if (mots.lit(i, phrase, u"'’-")) {
                *auPlus = true;
                longueur = phrase.count(u' ') + 1;
                break;
            }
        if (longueur == 0)
            for (const QStringView phrase : basses)
                if (mots.lit(i, phrase, u"'’-")) {
                    *auMoins = true;
                    longueur = phrase.count(u' ') + 1;
                    break;
                }
        i += longueur > 0 ? longueur : 1;
    }
}

bool nieLesMots(const QString &texte)
{
    const MotsTapes mots(texte);
    bool chiffre = false;
    for (const QChar c : texte)
        chiffre = chiffre || c.isDigit();
    if (mots.size() < 2 && !chiffre)
        return false;
    for (qsizetype i = 0; i < mots.size(); ++i) {
        const QStringView mot = mots.plie(i);
        const QStringView apres = QStringView(texte).mid(mots.at(i).fin, 1);
        if (mot == u"ne" || mot == u"pas" || mot == u"jamais" || mot == u"aucun" ||
            mot == u"aucune" || mot == u"ni" || mot == u"nullement" || mot == u"aucunement" ||
            mot == u"rien")
            return true;
        // "n'est", "n’a", but not "n°"; "non éteints", but not "non-respect".
        if (mot == u"n" && (apres == u"'" || apres == u"’"))
            return true;
        if (mot == u"non" && apres != u"-")
            return true;
    }
    return false;
}
} // namespace

LectureReponse::LectureReponse(const QString &tapee)
    : m_texte(sansPonctuationAuxBouts(tapee.toLower())),
      m_entiere(StringEgalite::normaliser(m_texte))
{
    // Beyond what the field lets anyone type, the answer is marked as it is (and refused).
    if (tapee.size() > StringEgalite::longueurMaxReponseMarquee) {
        m_entiere = StringEgalite::normaliser(tapee);
        m_alternatives = {m_entiere};
        m_alternativesSansPhrase = m_alternatives;
        return;
    }
    m_texte = sansAvisApres(sansPresentation(sansAvis(sansAbreviations(m_texte))));
    m_entiere = StringEgalite::normaliser(m_texte);
    QStringList lues;
    QStringList phrases;
    QStringList enChiffresToutes;
    for (const QString &alternative :
         alternativesDe(sansCeQuiEstRejete(foisDevantLeNombre(m_texte))))
        enChiffresToutes +=
            figuresCoteACote(avecVirgules(NombresEnLettres::enChiffres(sansUnNomDe(alternative))));
    for (const QString &enChiffres : std::as_const(enChiffresToutes)) {
        if (lues.size() > alternativesMax)
            break;
        bornesDite(enChiffres, &m_ditAuMoins, &m_ditAuPlus);
        const MotsTapes mots(enChiffres);
        m_ditAPartirDe =
            m_ditAPartirDe || motsTrouves(mots, {u"a partir de", u"a partir d", u"au moins",
                                                 u"au minimum", u"minimum", u"mini"}) >= 0;
        const QString lue = sansBorneApres(sansMotsAvantLeNombre(enChiffres));
        m_nie = m_nie || nieLesMots(lue);
        lues.append(lue);
        const QString phrase = sansPhraseAvantLeNombre(enChiffres);
        phrases.append(phrase == enChiffres ? lue : sansBorneApres(sansMotsAvantLeNombre(phrase)));
    }
    uniteCommune(&lues);
    uniteCommune(&phrases);
    for (const QString &lue : std::as_const(lues))
        m_alternatives.append(StringEgalite::normaliser(lue));
    for (const QString &phrase : std::as_const(phrases))
        m_alternativesSansPhrase.append(StringEgalite::normaliser(phrase));
}

LectureReponse::Borne LectureReponse::borneDemandee(const QString &question)
{
    if (question.isEmpty())
        return Borne::aucune;
    QString texte = MotsTapes::plier(question);
    // "à au moins deux sections", "de 12 ans au plus": a bound on a figure of the question
    // itself is not the one it asks for.
    static const QRegularExpression borneDUnChiffre(
        u"(au moins|au plus) (un|une|deux|trois|quatre|cinq|six|sept|huit|neuf|dix|[0-9])|"
        "[0-9][^ ]* ?[a-z]* au (moins|plus)"_s);
    texte.replace(borneDUnChiffre, u" "_s);
    // "des personnes de moins de quel âge" asks an upper bound, "de plus de combien de
    // mètres" a lower one; "dès quel âge", "à partir de quel taux", "au-delà de combien" a
    // lower one, "dans quel délai" an upper one.
    const bool auMoins =
        texte.contains(u"minima") || texte.contains(u"minimum") || texte.contains(u"au moins") ||
        texte.contains(u"plus de quel") || texte.contains(u"plus de combien") ||
        texte.contains(u"des quel age") || texte.contains(u"a partir de quel") ||
        texte.contains(u"a partir de combien") || texte.contains(u"au-dela de quel") ||
        texte.contains(u"au-dela de combien") || texte.contains(u"au dela de quel") ||
        texte.contains(u"au dela de combien");
    const bool auPlus = texte.contains(u"moins de quel") || texte.contains(u"moins de combien") ||
                        texte.contains(u"maxima") || texte.contains(u"maximum") ||
                        texte.contains(u"au plus") || texte.contains(u"pas depasser") ||
                        texte.contains(u"jamais etre depasse") ||
                        texte.contains(u"pas etre depasse") || texte.contains(u"quel delai") ||
                        texte.contains(u"jusqu'a combien") || texte.contains(u"jusqu’a combien");
    if (auMoins == auPlus)
        return Borne::aucune;
    return auMoins ? Borne::auMoins : Borne::auPlus;
}

bool LectureReponse::demandeAuDelaDeCombien(const QString &question)
{
    const QString texte = MotsTapes::plier(question);
    return texte.contains(u"au-dela de combien") || texte.contains(u"au dela de combien");
}

bool LectureReponse::estOuiNon(const QString &attendu)
{
    const QString mot = attendu.toLower();
    return mot == u"oui"_s || mot == u"non"_s || mot == u"vrai"_s || mot == u"faux"_s;
}

bool LectureReponse::repondOuiNon(const QString &attendu) const
{
    const QString oui = attendu.toLower();
    if (!estOuiNon(oui) || m_texte.size() > StringEgalite::longueurMaxReponseMarquee)
        return false;
    const QString contraire = oui == u"oui"_s    ? u"non"_s
                              : oui == u"non"_s  ? u"oui"_s
                              : oui == u"vrai"_s ? u"faux"_s
                                                 : u"vrai"_s;
    const MotsTapes mots(m_texte);
    if (mots.size() == 0 || mots.at(0).debut != 0)
        return false;
    // The words that say yes, no, true or false by themselves ("tout à fait", "pas du tout",
    // "c'est exact"), longest first: "absolument pas" is no "absolument".
    struct Confirmation
    {
        QStringView mots;
        QStringView dit;
    };
    static const QList<Confirmation> confirmations = {{u"absolument pas", u"non"},
                                                      {u"pas du tout", u"non"},
                                                      {u"en aucun cas", u"non"},
                                                      {u"surtout pas", u"non"},
                                                      {u"certainement pas", u"non"},
                                                      {u"bien sur que non", u"non"},
                                                      {u"bien sur que oui", u"oui"},
                                                      {u"c est vrai", u"vrai"},
                                                      {u"c est exact", u"vrai"},
                                                      {u"c est juste", u"vrai"},
                                                      {u"c est faux", u"faux"},
                                                      {u"c est inexact", u"faux"},
                                                      {u"tout a fait", u"oui"},
                                                      {u"bien sur", u"oui"},
                                                      {u"absolument", u"oui"},
                                                      {u"evidemment", u"oui"},
                                                      {u"exactement", u"oui"},
                                                      {u"certainement", u"oui"},
                                                      {u"affirmatif", u"oui"},
                                                      {u"ouais", u"oui"},
                                                      {u"jamais", u"non"},
                                                      {u"nan", u"non"},
                                                      {u"negatif", u"non"},
                                                      {u"exact", u"vrai"},
                                                      {u"inexact", u"faux"},
                                                      {u"oui", u"oui"},
                                                      {u"non", u"non"},
                                                      {u"vrai", u"vrai"},
                                                      {u"faux", u"faux"}};
    qsizetype i = -1;
    for (const Confirmation &confirmation : confirmations)
        if (mots.lit(0, confirmation.mots, u"'’-")) {
            // "tout à fait" or "absolument" for "vrai" as well as for "oui".
            const bool vraiCommeOui = oui == u"vrai"_s && confirmation.dit == u"oui" &&
                                      confirmation.mots != u"oui" && confirmation.mots != u"ouais";
            if (confirmation.dit != oui && !vraiCommeOui)
                return false;
            i = confirmation.mots.count(u' ');
            break;
        }
    if (i < 0)
        return false;
    for (qsizetype k = i + 1; k < mots.size(); ++k) {
        const QStringView mot = mots.plie(k);
        const QStringView suivant = mots.plie(k + 1);
        const bool ouContraire =
            (mot == u"ou" || mot == u"voire") &&
            (suivant == contraire || suivant == u"pas" || suivant == u"non" || suivant == oui);
        if (mot == contraire || ouContraire || mot == u"parfois" || mot == u"depend" ||
            mots.lit(k, u"peut etre", u"-") || mots.lit(k, u"sais pas", u""))
            return false;
    }
    return true;
}
