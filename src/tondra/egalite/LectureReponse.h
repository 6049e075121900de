#pragma once

#include <QString>
#include <QStringList>

/// @brief What the marking reads in a typed answer, as an examiner reads a written one: the
/// sentence punctuation and quotes at its ends left out; numbers written in words read as
/// figures; a lead-in before a figure ("dans", "sous", "au moins", "plus de") left out; the
/// part an answer rejects ("le tunnel plutôt que le col") dropped; each alternative of a hedge
/// ("1 an ou 2 ans") kept apart, since a hedged answer is right only when every alternative is;
/// and whether what is kept denies ("pas de feu", "il ne se serre pas").
class LectureReponse
{
public:
    /// An answer that offers more alternatives is no answer; marking it stays quick.
    static constexpr int alternativesMax = 8;

    explicit LectureReponse(const QString &tapee);

    /// The whole answer, lower case, its ends trimmed, every U+0020 removed: what the plain
    /// comparison with the expected answer reads.
    const QString &entiere() const { return m_entiere; }
    /// Each alternative the answer offers, normalised as the solution expressions meet it.
    /// One for an answer without "ou"; none for an empty answer.
    const QStringList &alternatives() const { return m_alternatives; }
    /// A word of negation stands in what is kept: "ne", "n'", "pas", "jamais", "aucun", "ni",
    /// "non" before a word. A lone "pas" (the initials of "protéger, alerter, secourir") is none.
    bool nie() const { return m_nie; }

    /// The bound a question asks for, read in its text: "âge minimal", "au moins quel
    /// pourcentage" ask a lower bound; "vitesse maximale", "au plus", "ne faut-il pas
    /// dépasser", "jusqu'à combien" an upper one.
    enum class Borne
    {
        aucune,
        auMoins,
        auPlus
    };
    static Borne borneDemandee(const QString &question);
    /// The answer names a bound of that kind: "au moins 24 ans", "24 ans minimum", "plus de 8"
    /// say auMoins; "au plus 16", "16 maximum", "moins de 18 ans", "pas plus de 50" say auPlus.
    bool dit(Borne borne) const
    {
        return borne == Borne::auMoins ? m_ditAuMoins : borne == Borne::auPlus && m_ditAuPlus;
    }

    /// True for the answers "oui", "non", "vrai" and "faux" (any case).
    static bool estOuiNon(const QString &attendu);
    /// The answer begins with `attendu` (one of the above; "jamais" also says "non", "c'est
    /// vrai" says "vrai"), maybe followed by its reason, and says neither the opposite nor
    /// "ou", "parfois", "peut-être", "ça dépend".
    bool repondOuiNon(const QString &attendu) const;

private:
    QString m_texte; // lower case, ends trimmed
    QString m_entiere;
    QStringList m_alternatives;
    bool m_nie = false;
    bool m_ditAuMoins = false;
    bool m_ditAuPlus = false;
};
