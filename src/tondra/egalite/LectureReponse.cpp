#include "tondra/egalite/LectureReponse.h"

#include "tondra/egalite/MotsTapes.h"
#include "tondra/egalite/NombresEnLettres.h"
#include "tondra/egalite/StringEgalite.h"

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

// Where the words of one of `phrases` begin, or -1.
qsizetype motsTrouves(const MotsTapes &mots, const QList<QStringView> &phrases)
{
    for (qsizetype i = 0; i < mots.size(); ++i)
        for (const QStringView phrase : phrases)
            if (mots.lit(i, phrase, u"'’-"))
                return i;
    return -1;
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
        return texte;
    const QString garde = sansPonctuationAuxBouts(texte.left(coupe));
    return garde.isEmpty() ? texte : garde;
}

// "1 an ou 2 ans", "2 voire 3": the alternatives, each as typed.
QStringList alternativesDe(const QString &texte)
{
    const MotsTapes mots(texte);
    QStringList parts;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < mots.size(); ++i) {
        const QStringView mot = mots.plie(i);
        if (mot != u"ou" && mot != u"voire" && mot != u"sinon")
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
            "ne doit pas depasser|ne pas depasser|ne pas aller au dela de|pas au dela de|"
            "pas plus de|pas plus d|jamais plus de|a peu pres|de l ordre de|au bout de|au bout d|"
            "au moins|au minimum|au plus|au maximum|au dela de|au dela d|a partir de|a partir d|"
            "jusqu a|jusqu au|plus de|plus d|moins de|moins d|superieur a|superieure a|"
            "inferieur a|inferieure a|egal a|egale a|tous les|toutes les|tout les|il faut avoir|"
            "il faut|il y a|c est|elle est de|il est de|est de|elle est|il est|multiplie "
            "par|multipliee par|le numero|numero|reponse|n|no|"
            "dans|sous|en|entre|environ|env|vers|autour de|approximativement|le|la|les|l|a|au|"
            "aux|de|d|du|des|apres|pendant|durant|par|x|minimum|mini|min|maximum|maxi|max|jusque|"
            "soit|avoir")
            .split(u'|');
    const MotsTapes mots(texte);
    if (mots.size() == 0 || mots.at(0).debut != 0)
        return texte;
    qsizetype i = 0;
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

// The bound words of an answer, upper bounds that hold a lower one's words first ("pas plus
// de" before "plus de"). "min" and "dès" are left out: they also read "minutes" and "des".
void bornesDite(const QString &texte, bool *auMoins, bool *auPlus)
{
    static const QList<QStringView> hautes = {u"ne doit pas depasser",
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
            mot == u"aucune" || mot == u"ni" || mot == u"nullement" || mot == u"aucunement")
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
        return;
    }
    for (const QString &alternative : alternativesDe(sansCeQuiEstRejete(m_texte))) {
        if (m_alternatives.size() > alternativesMax)
            break;
        const QString enChiffres = NombresEnLettres::enChiffres(alternative);
        bornesDite(enChiffres, &m_ditAuMoins, &m_ditAuPlus);
        const QString lue = sansMotsAvantLeNombre(enChiffres);
        m_nie = m_nie || nieLesMots(lue);
        m_alternatives.append(StringEgalite::normaliser(lue));
    }
}

LectureReponse::Borne LectureReponse::borneDemandee(const QString &question)
{
    if (question.isEmpty())
        return Borne::aucune;
    const QString texte = MotsTapes::plier(question);
    const bool auMoins =
        texte.contains(u"minima") || texte.contains(u"minimum") || texte.contains(u"au moins");
    const bool auPlus = texte.contains(u"maxima") || texte.contains(u"maximum") ||
                        texte.contains(u"au plus") || texte.contains(u"pas depasser") ||
                        texte.contains(u"jusqu'a combien") || texte.contains(u"jusqu’a combien");
    if (auMoins == auPlus)
        return Borne::aucune;
    return auMoins ? Borne::auMoins : Borne::auPlus;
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
    qsizetype i = 0;
    if ((oui == u"vrai"_s || oui == u"faux"_s) && mots.lit(0, u"c est", u"'’"))
        i = 2;
    if (i >= mots.size() || (i == 0 && mots.at(0).debut != 0))
        return false;
    const QStringView premier = mots.plie(i);
    if (premier != oui && !(oui == u"non"_s && premier == u"jamais"))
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
