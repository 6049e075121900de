#pragma once

#include "MesClass/ecrit/PageTest.h"

/// @brief The test page of one fiche of the question bank `permis.xml`: its ten questions by
/// the fiche rule, under the title «Fiche N°n». Opened by the written-test menu.
class PageTest2 final : public PageTest
{
    Q_OBJECT
public:
    /// `nomFichier` is the fiche's number as the menu tile names it ("1" to "20").
    explicit PageTest2(const QString &nomFichier = QStringLiteral("1"));

protected:
    QList<QuestionEcrite> questionsDeLaPage(const BanqueQuestions &banque) const override;
};
