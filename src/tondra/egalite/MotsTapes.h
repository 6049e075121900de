#pragma once

#include <QList>
#include <QString>
#include <QStringView>

/// @brief The words of a typed answer: each run of letters with its place in the text and its
/// form without accents, for the rules of the marking that read words (numbers written out,
/// "dans" before a figure, "pas", "ou").
class MotsTapes
{
public:
    struct Mot
    {
        qsizetype debut = 0;
        qsizetype fin = 0;
        /// Lower case, accents removed ("à" reads "a", "dès" reads "des").
        QString plie;
    };

    explicit MotsTapes(const QString &texte);

    qsizetype size() const { return m_mots.size(); }
    const Mot &at(qsizetype i) const { return m_mots.at(i); }
    /// The folded word at `i`, or an empty view past the end.
    QStringView plie(qsizetype i) const;
    /// True when only spaces and hyphens stand between word `i - 1` and word `i`, as between
    /// the parts of "vingt-deux" or "quatre cents".
    bool lieAuPrecedent(qsizetype i) const;
    /// The text between word `i - 1` (or the start) and word `i`.
    QStringView avant(qsizetype i) const;
    /// True when the words `i`, `i + 1`, … read `phrase` (folded words separated by spaces),
    /// with nothing but `separateurs` between them.
    bool lit(qsizetype i, QStringView phrase, QStringView separateurs) const;

    /// Lower case without accents; other characters unchanged.
    static QString plier(const QString &texte);
    /// The same letters without their accents ("É" reads "E"), case kept.
    static QString sansAccents(const QString &texte);

private:
    QString m_texte;
    QList<Mot> m_mots;
};
