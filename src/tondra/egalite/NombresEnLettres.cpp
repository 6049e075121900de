#include "tondra/egalite/NombresEnLettres.h"

#include <optional>

#include "tondra/egalite/MotsTapes.h"

using namespace Qt::StringLiterals;

namespace {
std::optional<int> valeurDuMot(QStringView mot)
{
    static const QList<std::pair<QStringView, int>> valeurs = {
        {u"zero", 0},      {u"un", 1},        {u"une", 1},        {u"deux", 2},
        {u"trois", 3},     {u"quatre", 4},    {u"cinq", 5},       {u"six", 6},
        {u"sept", 7},      {u"huit", 8},      {u"neuf", 9},       {u"dix", 10},
        {u"onze", 11},     {u"douze", 12},    {u"treize", 13},    {u"quatorze", 14},
        {u"quinze", 15},   {u"seize", 16},    {u"vingt", 20},     {u"vingts", 20},
        {u"trente", 30},   {u"quarante", 40}, {u"cinquante", 50}, {u"soixante", 60},
        {u"septante", 70}, {u"huitante", 80}, {u"octante", 80},   {u"nonante", 90},
        {u"cent", 100},    {u"cents", 100},   {u"mille", 1000}};
    for (const auto &[texte, valeur] : valeurs)
        if (mot == texte)
            return valeur;
    return std::nullopt;
}

std::optional<int> valeurOrdinale(QStringView mot)
{
    static const QList<std::pair<QStringView, int>> ordinaux = {
        {u"deuxieme", 2},     {u"troisieme", 3},  {u"quatrieme", 4}, {u"cinquieme", 5},
        {u"sixieme", 6},      {u"septieme", 7},   {u"huitieme", 8},  {u"neuvieme", 9},
        {u"dixieme", 10},     {u"onzieme", 11},   {u"douzieme", 12}, {u"treizieme", 13},
        {u"quatorzieme", 14}, {u"quinzieme", 15}, {u"seizieme", 16}, {u"vingtieme", 20}};
    for (const auto &[texte, valeur] : ordinaux)
        if (mot == texte)
            return valeur;
    return std::nullopt;
}

bool estDemi(QStringView mot)
{
    return mot == u"demi" || mot == u"demie";
}

// A number read from the words [debut, fin) of one run of joined words.
struct Lecture
{
    double valeur = 0;
    qsizetype suite = 0; // the first word after it
};

// French number grammar, from "zéro" to "neuf cent quatre-vingt-dix-neuf mille …".
class Lecteur
{
public:
    Lecteur(const MotsTapes &mots, qsizetype fin) : m_mots(mots), m_fin(fin) {}

    std::optional<Lecture> nombre(qsizetype k) const
    {
        if (k >= m_fin)
            return std::nullopt;
        if ((mot(k) == u"un" || mot(k) == u"une") && estDemi(mot(k + 1)))
            return Lecture{0.5, k + 2};
        if (estDemi(mot(k)))
            return Lecture{0.5, k + 1};
        std::optional<Lecture> lu = moinsDeMille(k);
        qsizetype suite = lu ? lu->suite : k;
        if (mot(suite) == u"mille") {
            double total = (lu ? lu->valeur : 1) * 1000;
            ++suite;
            if (const std::optional<Lecture> reste = moinsDeMille(suite)) {
                total += reste->valeur;
                suite = reste->suite;
            }
            lu = Lecture{total, suite};
        }
        if (lu && mot(lu->suite) == u"et" && estDemi(mot(lu->suite + 1)))
            lu = Lecture{lu->valeur + 0.5, lu->suite + 2};
        return lu;
    }

private:
    const MotsTapes &m_mots;
    qsizetype m_fin;

    QStringView mot(qsizetype k) const { return k < m_fin ? m_mots.plie(k) : QStringView(); }
    int valeur(qsizetype k) const { return valeurDuMot(mot(k)).value_or(-1); }

    std::optional<Lecture> moinsDeMille(qsizetype k) const
    {
        const int unite = valeur(k);
        if (unite >= 2 && unite <= 9 && (mot(k + 1) == u"cent" || mot(k + 1) == u"cents")) {
            if (mot(k + 1) == u"cents")
                return Lecture{unite * 100.0, k + 2};
            const std::optional<Lecture> reste = moinsDeCent(k + 2);
            return Lecture{unite * 100.0 + (reste ? reste->valeur : 0),
                           reste ? reste->suite : k + 2};
        }
        if (mot(k) == u"cent") {
            const std::optional<Lecture> reste = moinsDeCent(k + 1);
            return Lecture{100.0 + (reste ? reste->valeur : 0), reste ? reste->suite : k + 1};
        }
        return moinsDeCent(k);
    }

    // "dix-sept" to "dix-neuf" after a ten, or the ten alone.
    Lecture dixEtUnite(qsizetype k, int base) const
    {
        const int unite = valeur(k + 1);
        if (unite >= 7 && unite <= 9)
            return {base + 10.0 + unite, k + 2};
        return {base + 10.0, k + 1};
    }

    std::optional<Lecture> moinsDeCent(qsizetype k) const
    {
        const int v = valeur(k);
        if (v < 0 || v >= 100)
            return std::nullopt;
        if (v == 4 && (mot(k + 1) == u"vingt" || mot(k + 1) == u"vingts")) {
            if (mot(k + 1) == u"vingts")
                return Lecture{80, k + 2};
            const int suite = valeur(k + 2);
            if (suite == 10)
                return dixEtUnite(k + 2, 80);
            if (suite >= 1 && suite <= 16)
                return Lecture{80.0 + suite, k + 3};
            return Lecture{80, k + 2};
        }
        if (v == 10)
            return dixEtUnite(k, 0);
        if (v < 20)
            return Lecture{double(v), k + 1};
        // A ten: "vingt et un", "trente-cinq", "soixante-douze", "soixante et onze".
        const int suite = valeur(k + 1);
        if (mot(k + 1) == u"et") {
            const int apres = valeur(k + 2);
            if (apres == 1 || (v == 60 && apres == 11))
                return Lecture{double(v + apres), k + 3};
            return Lecture{double(v), k + 1};
        }
        if (suite >= 1 && suite <= 9)
            return Lecture{double(v + suite), k + 2};
        if (v == 60 && suite == 10)
            return dixEtUnite(k + 1, 60);
        if (v == 60 && suite > 10 && suite <= 16)
            return Lecture{60.0 + suite, k + 2};
        return Lecture{double(v), k + 1};
    }
};

bool peutFaireUnNombre(QStringView mot)
{
    return valeurDuMot(mot).has_value() || mot == u"et" || estDemi(mot);
}

QString ecrire(double valeur)
{
    return QString::number(valeur, 'g', 10);
}
} // namespace

QString NombresEnLettres::enChiffres(const QString &texte)
{
    const MotsTapes mots(texte);
    QString resultat;
    qsizetype copie = 0; // texte is copied up to here
    const auto remplacer = [&](qsizetype premier, qsizetype apresDernier, const QString &par) {
        resultat += QStringView(texte).mid(copie, mots.at(premier).debut - copie);
        resultat += par;
        copie = mots.at(apresDernier - 1).fin;
    };
    qsizetype i = 0;
    while (i < mots.size()) {
        const QStringView mot = mots.plie(i);
        if (mot == u"pourcent" || mot == u"pourcents") {
            remplacer(i, i + 1, u"%"_s);
            ++i;
            continue;
        }
        if (mot == u"pour" && (mots.plie(i + 1) == u"cent" || mots.plie(i + 1) == u"cents") &&
            mots.lieAuPrecedent(i + 1)) {
            remplacer(i, i + 2, u"%"_s);
            i += 2;
            continue;
        }
        if (const std::optional<int> rang = valeurOrdinale(mot)) {
            remplacer(i, i + 1, QString::number(*rang) + u'e');
            ++i;
            continue;
        }
        // "et demie" after a unit ("4 heures et demie") stays words: it is not a number.
        if (!peutFaireUnNombre(mot) || (mot == u"et" && estDemi(mots.plie(i + 1)))) {
            i += mot == u"et" ? 2 : 1;
            continue;
        }
        qsizetype fin = i + 1;
        while (fin < mots.size() && mots.lieAuPrecedent(fin) && peutFaireUnNombre(mots.plie(fin)))
            ++fin;
        const Lecteur lecteur(mots, fin);
        while (i < fin) {
            if (const std::optional<Lecture> lu = lecteur.nombre(i)) {
                remplacer(i, lu->suite, ecrire(lu->valeur));
                i = lu->suite;
            } else {
                ++i;
            }
        }
    }
    resultat += QStringView(texte).mid(copie);
    return resultat;
}
