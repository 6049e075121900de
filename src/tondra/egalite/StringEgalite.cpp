#include "tondra/egalite/StringEgalite.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <utility>

#include "tondra/egalite/LectureReponse.h"
#include "tondra/egalite/MotsTapes.h"

namespace {
// White space as a leading-number reader skips it (the ECMAScript set).
bool estEspace(char16_t c)
{
    switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0xA0:
    case 0xFEFF:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return QChar::category(c) == QChar::Separator_Space;
    }
}

bool estChiffre(const QString &texte, qsizetype i)
{
    return i < texte.size() && texte.at(i) >= u'0' && texte.at(i) <= u'9';
}

// The decimal number at the start of a text, after any white space, with optional sign,
// fraction and exponent; what follows is ignored ("1an" reads 1, "1e" reads 1, ".5" reads 0.5).
std::optional<double> nombreEnTete(const QString &texte)
{
    qsizetype i = 0;
    while (i < texte.size() && estEspace(texte.at(i).unicode()))
        ++i;
    bool negatif = false;
    if (i < texte.size() && (texte.at(i) == u'+' || texte.at(i) == u'-')) {
        negatif = texte.at(i) == u'-';
        ++i;
    }
    std::string mantisse;
    int chiffresEntiers = 0; // significant digits before the point
    int zerosFraction = 0;   // zeros after the point before the first significant digit
    bool significatif = false;
    bool chiffres = false;
    for (; estChiffre(texte, i); ++i) {
        const char c = char(texte.at(i).unicode());
        mantisse += c;
        chiffres = true;
        if (c != '0' || significatif) {
            significatif = true;
            ++chiffresEntiers;
        }
    }
    if (i < texte.size() && texte.at(i) == u'.' && (chiffres || estChiffre(texte, i + 1))) {
        mantisse += '.';
        for (++i; estChiffre(texte, i); ++i) {
            const char c = char(texte.at(i).unicode());
            mantisse += c;
            chiffres = true;
            if (!significatif && c == '0')
                ++zerosFraction;
            else
                significatif = true;
        }
    }
    if (!chiffres)
        return std::nullopt;
    long exposant = 0;
    std::string ecrit = mantisse;
    if (i < texte.size() && (texte.at(i) == u'e' || texte.at(i) == u'E')) {
        qsizetype j = i + 1;
        bool exposantNegatif = false;
        if (j < texte.size() && (texte.at(j) == u'+' || texte.at(j) == u'-')) {
            exposantNegatif = texte.at(j) == u'-';
            ++j;
        }
        if (estChiffre(texte, j)) {
            ecrit += exposantNegatif ? "e-" : "e";
            for (; estChiffre(texte, j); ++j) {
                ecrit += char(texte.at(j).unicode());
                if (exposant < 100000)
                    exposant = exposant * 10 + (texte.at(j).unicode() - u'0');
            }
            if (exposantNegatif)
                exposant = -exposant;
        }
    }
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(ecrit.data(), ecrit.data() + ecrit.size(), valeur);
    Q_UNUSED(fin);
    if (erreur == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero.
        if (!significatif)
            valeur = 0;
        else if ((chiffresEntiers > 0 ? chiffresEntiers - 1 : -zerosFraction - 1) + exposant >= 0)
            valeur = std::numeric_limits<double>::infinity();
        else
            valeur = 0;
    } else if (erreur != std::errc()) {
        return std::nullopt;
    }
    return negatif ? -valeur : valeur;
}

// A back-reference or a repetition count of more than nine digits: libstdc++ reads such a
// number into a long without checking, which overflows.
bool nombreDemesure(const std::wstring &motif)
{
    const auto chiffresAPartirDe = [&motif](size_t i) {
        size_t n = 0;
        while (i + n < motif.size() && motif[i + n] >= L'0' && motif[i + n] <= L'9')
            ++n;
        return n;
    };
    for (size_t i = 0; i < motif.size(); ++i) {
        if (motif[i] == L'\\') {
            if (chiffresAPartirDe(i + 1) > 9)
                return true;
            ++i;
        } else if (motif[i] == L'{') {
            for (size_t j = i + 1; j < motif.size(); ++j) {
                const size_t n = chiffresAPartirDe(j);
                if (n > 9)
                    return true;
                j += n;
                if (j >= motif.size() || motif[j] != L',')
                    break;
            }
        }
    }
    return false;
}

// A pattern that does not compile counts as not found. With libstdc++ the pattern runs in its
// breadth-first mode: in the ordinary, backtracking mode a pattern with nested or repeated
// repetitions such as "(a*)*b" takes exponential time on a twenty-letter answer. That mode
// refuses back-references, so a term with one is never met: run by backtracking, "(a)a*a*a*\1b"
// alike freezes the page on a few dozen letters.
// Accents are spelling, which the marking does not judge: both sides are read without them.
bool motifTrouve(const QString &motif, const QString &texte)
{
    const std::wstring motifLarge = MotsTapes::sansAccents(motif).toStdWString();
    if (nombreDemesure(motifLarge))
        return false;
    const std::wstring texteLarge = MotsTapes::sansAccents(texte).toStdWString();
    try {
#if defined(__GLIBCXX__)
        const std::wregex expression(motifLarge, std::regex_constants::ECMAScript |
                                                     std::regex_constants::__polynomial);
#else
        const std::wregex expression(motifLarge);
#endif
        return std::regex_search(texteLarge, expression);
    } catch (const std::exception &) {
        return false;
    }
}

// Words this long are spelt wrongly by one slip of the finger more often than they are confused
// with another word one letter away.
constexpr qsizetype longueurMotTolerant = 7;

// A term that is one plain word (letters, hyphens, apostrophes), such as "amplitude", maybe
// anchored at the start of the answer ("^amplitude"); `mot` gets the word without its anchor.
// A term anchored at the end ("classeiii$") is kept for endings that tell words apart, where
// one letter is the whole difference ("classeii"), and tolerates no slip.
bool estUnMot(const QString &motif, QString *mot, bool *auDebut)
{
    QStringView vue(motif);
    *auDebut = vue.startsWith(u'^');
    if (*auDebut)
        vue = vue.mid(1);
    if (vue.size() < longueurMotTolerant)
        return false;
    for (const QChar c : vue)
        if (!c.isLetter() && c != u'-' && c != u'\'')
            return false;
    *mot = vue.toString();
    return true;
}

// The length of what texte and mot share from texte[debut] and mot[depuis] on.
qsizetype communs(QStringView texte, qsizetype debut, QStringView mot, qsizetype depuis)
{
    qsizetype n = 0;
    while (debut + n < texte.size() && depuis + n < mot.size() &&
           texte.at(debut + n) == mot.at(depuis + n))
        ++n;
    return n;
}

// `mot` stands somewhere in `texte` with at most one slip: a letter changed, left out, added,
// or two neighbours swapped ("amplitdue"), never a figure. Linear in the text for each letter of
// the word.
// With `auDebut` the word must open the text.
bool presqueTrouve(QStringView mot, QStringView texte, bool auDebut)
{
    const qsizetype m = mot.size();
    for (qsizetype i = 0; i + m - 1 <= texte.size() && (i == 0 || !auDebut); ++i) {
        const qsizetype p = communs(texte, i, mot, 0);
        if (p >= m - 1)
            return true; // whole word, or all but its last letter
        const auto reste = [&](qsizetype dansTexte, qsizetype dansMot) {
            return communs(texte, dansTexte, mot, dansMot) == m - dansMot;
        };
        // A figure is never a slip: "tous les 2 ans" is not "tous les ans".
        const bool chiffre = i + p < texte.size() && texte.at(i + p).isDigit();
        if ((!chiffre && reste(i + p + 1, p + 1)) || reste(i + p, p + 1) ||
            (!chiffre && reste(i + p + 1, p)))
            return true; // changed, left out, added
        if (i + p + 1 < texte.size() && texte.at(i + p) == mot.at(p + 1) &&
            texte.at(i + p + 1) == mot.at(p) && reste(i + p + 2, p + 2))
            return true; // swapped
    }
    return false;
}

// The two words differ by one slip: a letter changed, left out, added, or two neighbours
// swapped.
bool uneFauteEntre(QStringView a, QStringView b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > 1)
        return false;
    qsizetype p = 0;
    while (p < a.size() && a.at(p) == b.at(p))
        ++p;
    if (p == a.size())
        return true; // equal, or one letter added at the end
    if (a.size() == b.size()) {
        if (a.mid(p + 1) == b.mid(p + 1))
            return true; // changed
        return p + 1 < a.size() && a.at(p) == b.at(p + 1) && a.at(p + 1) == b.at(p) &&
               a.mid(p + 2) == b.mid(p + 2); // swapped
    }
    return a.mid(p) == b.mid(p + 1); // left out, or added
}

// "prtoéger, alerter, secourir", "anplitude": a typed word one slip from a long word of the
// expected answer is read as that word, the way spelling is not marked. Words of the answer
// shorter than longueurMotTolerant, and typed words with a figure, are left as typed.
QString corrigeVersLaReponse(const QString &tapee, const QString &reponse)
{
    const MotsTapes attendus(reponse);
    QList<QString> longs;
    for (qsizetype i = 0; i < attendus.size(); ++i)
        if (attendus.plie(i).size() >= longueurMotTolerant)
            longs.append(attendus.plie(i).toString());
    if (longs.isEmpty())
        return tapee;
    const MotsTapes mots(tapee);
    QString resultat;
    qsizetype copie = 0;
    for (qsizetype i = 0; i < mots.size(); ++i) {
        const QStringView mot = mots.plie(i);
        if (mot.size() < longueurMotTolerant - 1 || longs.contains(mot))
            continue;
        const MotsTapes::Mot &place = mots.at(i);
        const bool chiffreAutour = (place.debut > 0 && tapee.at(place.debut - 1).isDigit()) ||
                                   (place.fin < tapee.size() && tapee.at(place.fin).isDigit());
        if (chiffreAutour)
            continue;
        QString choisi;
        int trouves = 0;
        for (const QString &attendu : std::as_const(longs))
            if (choisi != attendu && uneFauteEntre(mot, attendu)) {
                choisi = attendu;
                ++trouves;
            }
        if (trouves != 1)
            continue;
        resultat += QStringView(tapee).mid(copie, place.debut - copie);
        resultat += choisi;
        copie = place.fin;
    }
    if (copie == 0)
        return tapee;
    resultat += QStringView(tapee).mid(copie);
    return resultat;
}

QString sansPremier(QString texte, QChar caractere)
{
    const qsizetype position = texte.indexOf(caractere);
    if (position >= 0)
        texte.remove(position, 1);
    return texte;
}

QString premiereVirguleEnPoint(QString texte)
{
    const qsizetype position = texte.indexOf(u',');
    if (position >= 0)
        texte[position] = u'.';
    return texte;
}

bool aOperateur(const QString &texte)
{
    return texte.contains(u'&') || texte.contains(u'|');
}

// The whole number a normalised answer begins with, one less: the last count an inclusive
// threshold leaves out ("9passagers" reads "8passagers"). Other answers are kept.
QString seuilExclu(const QString &alternative)
{
    qsizetype chiffres = 0;
    while (chiffres < alternative.size() && chiffres < 6 && alternative.at(chiffres).isDigit())
        ++chiffres;
    const QStringView suite = QStringView(alternative).mid(chiffres);
    if (chiffres == 0 ||
        (!suite.isEmpty() && (suite.at(0).isDigit() || suite.at(0) == u'.' || suite.at(0) == u',')))
        return alternative;
    const int valeur = QStringView(alternative).left(chiffres).toInt();
    if (valeur < 1)
        return alternative;
    return QString::number(valeur - 1) + suite.toString();
}
} // namespace

bool StringEgalite::egalite(const QString &reponseTapee, const QString &solution, bool pasNan)
{
    if (reponseTapee.size() > longueurMaxReponseMarquee || solution.size() > longueurMaxSolution)
        return false;
    m_reponse = premiereVirguleEnPoint(reponseTapee);
    m_pasNan = pasNan;
    m_profondeur = 0;
    return traiterEquation(solution);
}

QString StringEgalite::normaliser(const QString &reponseTapee)
{
    return reponseTapee.toLower().remove(u' ');
}

bool StringEgalite::estJuste(StringEgalite &matcher, const QString &reponseTapee,
                             const QString &reponse, const QString &solution, bool nan,
                             const QString &question)
{
    if (estJusteTelleQuelle(matcher, reponseTapee, reponse, solution, nan, question))
        return true;
    // Beyond what the field lets anyone type the answer is wrong as it is; reading its words
    // again would only take time.
    if (reponseTapee.size() > longueurMaxReponseMarquee)
        return false;
    const QString corrigee = corrigeVersLaReponse(reponseTapee, reponse);
    return corrigee != reponseTapee &&
           estJusteTelleQuelle(matcher, corrigee, reponse, solution, nan, question);
}

bool StringEgalite::estJusteTelleQuelle(StringEgalite &matcher, const QString &reponseTapee,
                                        const QString &reponse, const QString &solution, bool nan,
                                        const QString &question)
{
    const LectureReponse lecture(reponseTapee);
    if (solution.isEmpty()) {
        const QString attendue = reponse.toLower();
        return lecture.entiere() == attendue ||
               (LectureReponse::estOuiNon(attendue) && lecture.repondOuiNon(attendue));
    }
    if (lecture.alternatives().isEmpty())
        return matcher.egalite(lecture.entiere(), solution, nan);
    if (lecture.alternatives().size() > LectureReponse::alternativesMax)
        return false;
    // A denial is wrong unless the expected answer itself denies.
    if (lecture.nie() && !LectureReponse(reponse).nie())
        return false;
    const LectureReponse::Borne demandee = LectureReponse::borneDemandee(question);
    if ((demandee == LectureReponse::Borne::auMoins &&
         lecture.dit(LectureReponse::Borne::auPlus)) ||
        (demandee == LectureReponse::Borne::auPlus && lecture.dit(LectureReponse::Borne::auMoins)))
        return false;
    // "à partir de 9 passagers" answers "au-delà de combien de passagers" with 8.
    const bool seuilInclus =
        lecture.ditAPartirDe() && LectureReponse::demandeAuDelaDeCombien(question);
    const auto tient = [&](const QString &alternative) {
        return matcher.egalite(seuilInclus ? seuilExclu(alternative) : alternative, solution, nan);
    };
    for (qsizetype i = 0; i < lecture.alternatives().size(); ++i) {
        const QString &sansPhrase = lecture.alternativesSansPhrase().at(i);
        if (!tient(lecture.alternatives().at(i)) &&
            (sansPhrase == lecture.alternatives().at(i) || !tient(sansPhrase)))
            return false;
    }
    return true;
}

bool StringEgalite::traiterEquation(const QString &equation)
{
    if (m_profondeur >= profondeurMax)
        return false;
    int profondeur = 0;
    qsizetype positionEt = -1;
    qsizetype positionOu = -1;
    int profondeurEt = 0;
    int profondeurOu = 0;
    for (qsizetype i = 0; i < equation.size(); ++i) {
        const QChar c = equation.at(i);
        if (c == u'(') {
            ++profondeur;
        } else if (c == u')') {
            --profondeur;
        } else if (c == u'&') {
            if (positionEt < 0 || profondeur < profondeurEt) {
                positionEt = i;
                profondeurEt = profondeur;
            }
        } else if (c == u'|') {
            if (positionOu < 0 || profondeur < profondeurOu) {
                positionOu = i;
                profondeurOu = profondeur;
            }
        }
    }
    if (positionEt < 0 && positionOu < 0)
        return testString(equation);

    ++m_profondeur;
    bool resultat = false;
    if (positionEt >= 0 && (positionOu < 0 || profondeurEt <= profondeurOu))
        resultat = et(equation.left(positionEt), equation.mid(positionEt + 1));
    else
        resultat = ou(equation.left(positionOu), equation.mid(positionOu + 1));
    --m_profondeur;
    return resultat;
}

bool StringEgalite::et(const QString &gauche, const QString &droite)
{
    const bool resultatGauche = evaluerCote(gauche);
    const bool resultatDroite = evaluerCote(droite);
    return resultatGauche && resultatDroite;
}

bool StringEgalite::ou(const QString &gauche, const QString &droite)
{
    const bool resultatGauche = evaluerCote(gauche);
    const bool resultatDroite = evaluerCote(droite);
    return resultatGauche || resultatDroite;
}

bool StringEgalite::evaluerCote(const QString &cote)
{
    return aOperateur(cote) ? traiterEquation(cote) : testString(cote);
}

bool StringEgalite::testString(const QString &terme)
{
    QString motif = premiereVirguleEnPoint(sansPremier(sansPremier(terme, u'('), u')'));
    const bool negation = motif.startsWith(u'!');
    if (negation)
        motif.remove(0, 1);
    const std::optional<double> nombre = nombreEnTete(motif);
    bool tient = false;
    if (!nombre || m_pasNan) {
        tient = motifTrouve(motif, m_reponse);
        // Spelling is not marked: one slip in a long word still finds it. Never for a refused
        // word, whose near neighbour may be right ("bloqu" one letter from "débloqu").
        QString mot;
        bool auDebut = false;
        if (!tient && !negation && estUnMot(motif, &mot, &auDebut))
            tient = presqueTrouve(MotsTapes::sansAccents(mot), MotsTapes::sansAccents(m_reponse),
                                  auDebut);
    } else
        tient = testUnNombre(*nombre);
    return negation ? !tient : tient;
}

bool StringEgalite::testUnNombre(double valeur)
{
    const std::optional<double> nombre = nombreEnTete(m_reponse);
    return nombre && *nombre == valeur;
}
