#include "tondra/egalite/LectureReponse.h"

#include "tondra/egalite/Alternatives.h"
#include "tondra/egalite/AvisEtRejets.h"
#include "tondra/egalite/BornesEtNegation.h"
#include "tondra/egalite/FormesCourtes.h"
#include "tondra/egalite/MotsAutourDuNombre.h"
#include "tondra/egalite/MotsTapes.h"
#include "tondra/egalite/NombresEnLettres.h"
#include "tondra/egalite/Ponctuation.h"
#include "tondra/egalite/StringEgalite.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

LectureReponse::LectureReponse(const QString &tapee)
    : m_texte(Ponctuation::sansPonctuationAuxBouts(tapee.toLower())),
      m_entiere(StringEgalite::normaliser(m_texte))
{
    // Beyond what the field lets anyone type, the answer is marked as it is (and refused).
    if (tapee.size() > StringEgalite::longueurMaxReponseMarquee) {
        m_entiere = StringEgalite::normaliser(tapee);
        m_alternatives = {m_entiere};
        m_alternativesSansPhrase = m_alternatives;
        return;
    }
    m_texte = AvisEtRejets::sansAvisApres(AvisEtRejets::sansPresentation(
        AvisEtRejets::sansAvis(FormesCourtes::sansAbreviations(m_texte))));
    m_entiere = StringEgalite::normaliser(m_texte);
    QStringList lues;
    QStringList phrases;
    QStringList enChiffresToutes;
    for (const QString &alternative : Alternatives::alternativesDe(
             AvisEtRejets::sansCeQuiEstRejete(FormesCourtes::foisDevantLeNombre(m_texte))))
        enChiffresToutes += Alternatives::figuresCoteACote(MotsAutourDuNombre::avecVirgules(
            NombresEnLettres::enChiffres(MotsAutourDuNombre::sansUnNomDe(alternative))));
    for (const QString &enChiffres : std::as_const(enChiffresToutes)) {
        if (lues.size() > alternativesMax)
            break;
        BornesEtNegation::bornesDite(enChiffres, &m_ditAuMoins, &m_ditAuPlus);
        const MotsTapes mots(enChiffres);
        m_ditAPartirDe = m_ditAPartirDe || AvisEtRejets::motsTrouves(
                                               mots, {u"a partir de", u"a partir d", u"au moins",
                                                      u"au minimum", u"minimum", u"mini"}) >= 0;
        const QString lue = MotsAutourDuNombre::sansBorneApres(
            MotsAutourDuNombre::sansMotsAvantLeNombre(enChiffres));
        m_nie = m_nie || BornesEtNegation::nieLesMots(lue);
        lues.append(lue);
        const QString phrase = MotsAutourDuNombre::sansPhraseAvantLeNombre(enChiffres);
        phrases.append(phrase == enChiffres
                           ? lue
                           : MotsAutourDuNombre::sansBorneApres(
                                 MotsAutourDuNombre::sansMotsAvantLeNombre(phrase)));
    }
    Alternatives::uniteCommune(&lues);
    Alternatives::uniteCommune(&phrases);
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
