#include "tondra/egalite/Alternatives.h"

#include "tondra/egalite/MotsTapes.h"
#include "tondra/egalite/Ponctuation.h"

namespace {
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
} // namespace

QStringList Alternatives::alternativesDe(const QString &texte)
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
        const QString propre = Ponctuation::sansPonctuationAuxBouts(part);
        if (!propre.isEmpty())
            resultat.append(propre);
    }
    for (qsizetype k = 1; k < resultat.size(); ++k)
        resultat[k] = avecLaTeteDuPremier(resultat.first(), resultat.at(k));
    return resultat;
}

QStringList Alternatives::figuresCoteACote(const QString &texte)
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

void Alternatives::uniteCommune(QStringList *lues)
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
