#pragma once

#include "MesClass/ecrit/PageTest.h"

/// @brief A series of the daily review: up to ten questions of the bank, typed and marked
/// exactly as a fiche is. Its rows keep their questions' identifiers, so the mistakes and the
/// memory of each question follow the answers; its score goes to no fiche's history.
class PageSerieRevisions final : public PageTest
{
    Q_OBJECT
public:
    explicit PageSerieRevisions(const QStringList &ids);

    const QStringList &ids() const { return m_ids; }

protected:
    QList<QuestionEcrite> questionsDeLaPage(const BanqueQuestions &banque) const override;
    QString identifiantLigne(int index) const override;
    bool rapporteScore() const override { return false; }
    int nombreDeQuestions() const override { return int(question.size()); }

private:
    /// The identifiers of the rows laid out (a question the bank no longer holds is left out).
    mutable QStringList m_ids;
};
