#pragma once

#include <utility>

#include <QByteArray>
#include <QList>
#include <QString>

#include "tondra/egalite/QuestionEcrite.h"

/// @brief A question file (the bank `permis.xml` or a per-fiche file) read once: its questions
/// in document order, the fiche rule, and the page title and external button it may carry.
/// Shared by the test, learning and content-check code.
class BanqueQuestions
{
public:
    /// Number of fiches the bank is laid out for; fiche n takes positions n, n + 20, …
    static constexpr int nombreFiches = 20;

    /// The last text read is kept with its questions: a test page opening again on the same
    /// bank gets them without parsing it again. Safe from any thread.
    static BanqueQuestions lire(const QByteArray &xml);

    /// False when the text is not well-formed XML or its root is not `data`; the reader then
    /// holds no question, title or button.
    bool estValide() const { return m_valide; }
    const QList<QuestionEcrite> &questions() const & { return m_questions; }
    /// A temporary document hands its list over, so a loop over lire(...).questions() is safe.
    QList<QuestionEcrite> questions() && { return std::move(m_questions); }
    /// The questions of fiche `numero` (from 1): positions numero, numero + 20, … counted from 1.
    /// Empty for a number below 1.
    QList<QuestionEcrite> fiche(int numero) const;
    /// `nom` of the last `titre` element, empty if none.
    QString titre() const { return m_titre; }
    /// Caption of the last `bouton2` element, empty if none.
    QString bouton2() const { return m_bouton2; }

private:
    static BanqueQuestions analyser(const QByteArray &xml);

    bool m_valide = false;
    QList<QuestionEcrite> m_questions;
    QString m_titre;
    QString m_bouton2;
};
