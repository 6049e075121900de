#include "tondra/question/TexteQuestionTrel.h"

TexteQuestionTrel::TexteQuestionTrel(const QString &questioh, int numQuestion,
                                     const QString &fichierImage, int largeur,
                                     const QString &reponse, QGraphicsItem *parent)
    : LigneCarte(questioh, numQuestion, fichierImage, largeur, reponse, parent)
{
    placerQuestion();
    terminer(hauteurQuestion());
}

TexteQuestionTrel::~TexteQuestionTrel() = default;
