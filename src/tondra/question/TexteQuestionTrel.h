#pragma once

#include "tondra/question/LigneCarte.h"

/// @brief One row of the learning and review pages: the question's number, its text and
/// picture, and the card that a tap turns over to the expected answer and back.
class TexteQuestionTrel final : public LigneCarte
{
    Q_OBJECT
public:
    /// `reponse`: the answer the row's card will show (setReponse), its room kept.
    TexteQuestionTrel(const QString &questioh, int numQuestion, const QString &fichierImage,
                      int largeur = 300, const QString &reponse = QString(),
                      QGraphicsItem *parent = nullptr);
    ~TexteQuestionTrel() override;
};
