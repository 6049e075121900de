#pragma once

#include "MesClass/ecrit/PageTest.h"

/// @brief The test page of a fiche that has its own question file: every question of the file,
/// in order. Its mistakes are recorded under the index of the fiche's menu tile.
class PageTest1 final : public PageTest
{
    Q_OBJECT
public:
    /// `nomFichier` is the file's base name (loaded as nomFichier + ".xml"); `numeroFiche` the
    /// index of the menu tile, from 0.
    explicit PageTest1(const QString &nomFichier = QStringLiteral("fiche1"), int numeroFiche = 0);

protected:
    QList<QuestionEcrite> questionsDeLaPage(const BanqueQuestions &banque) const override;
    /// Its own file's questions are not the bank's: the review record does not follow them.
    bool suitLaMemoire() const override { return false; }
};
