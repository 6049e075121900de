#include "tondra/egalite/MotsAutourDuNombre.h"

#include "tondra/egalite/MotsTapes.h"
#include "tondra/egalite/Ponctuation.h"

namespace {
bool commenceParUnChiffre(QStringView texte)
{
    return !texte.isEmpty() && texte.at(0).isDigit();
}
} // namespace

QString MotsAutourDuNombre::sansMotsAvantLeNombre(const QString &texte)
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

QString MotsAutourDuNombre::sansUnNomDe(const QString &texte)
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

QString MotsAutourDuNombre::sansBorneApres(const QString &texte)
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
            QString garde = Ponctuation::sansPonctuationAuxBouts(reste.left(mots.at(i).debut));
            if (!apres.isEmpty() && garde.endsWith(u'('))
                garde = Ponctuation::sansPonctuationAuxBouts(garde.chopped(1));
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

QString MotsAutourDuNombre::avecVirgules(const QString &texte)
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

QString MotsAutourDuNombre::sansPhraseAvantLeNombre(const QString &texte)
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
