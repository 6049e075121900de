#pragma once

#include "MesClass/ecrit/EntreeErreur.h"
#include "MesClass/ecrit/PageTest.h"

/// @brief A typed test of some of the candidate's mistakes, marked exactly as a fiche is. Its
/// rows keep their mistakes' identifiers, so the mistakes list follows the answers; its score
/// goes to no fiche's history.
class PageTestErreurs final : public PageTest
{
    Q_OBJECT
public:
    explicit PageTestErreurs(const QList<EntreeErreur> &entrees);

    const QList<EntreeErreur> &entrees() const { return m_entrees; }

protected:
    QList<QuestionEcrite> questionsDeLaPage(const BanqueQuestions &banque) const override;
    QString identifiantLigne(int index) const override;
    bool rapporteScore() const override { return false; }
    /// Up to ten questions: the score is out of the questions asked.
    int nombreDeQuestions() const override { return int(question.size()); }

private:
    QList<EntreeErreur> m_entrees;
};
