#pragma once

#include "tondra/question/LigneCarte.h"

class CarreCouleur;
class InputTexteTrel;

/// @brief One row of the test page: the question's number, its text and picture, the answer
/// line that opens the native text field when tapped ("stageText"), the result square and the
/// card that turns over to the expected answer.
class TexteTestTrel final : public LigneCarte
{
    Q_OBJECT
public:
    /// Left edge of the answer line, also sent to the shell for the native field.

    TexteTestTrel(const QString &questioh, int numQuestion, const QString &fichierImage,
                  int largeur = 300, QGraphicsItem *parent = nullptr);
    ~TexteTestTrel() override;

    /// Top of the answer line in page coordinates: the row's top plus inputReponseY.
    void setPosy(int valeur);
    QString getReponse() const;
    void setInputReponse(const QString &laReponse);
    QString getReponse2() const { return reponse(); }
    QString getQuestion() const { return m_question; }
    QString getImage() const { return m_fichierImage; }
    void setCouleurCarre(bool valeur);
    bool getCouleurCarre() const { return m_couleurBoolean; }

    int inputReponseY = 0;
    int posiY = 0;

    int numeroQuestion() const { return m_numeroQuestion; }
    InputTexteTrel *champReponse() const { return m_champ; }
    CarreCouleur *carre() const { return m_carre; }

private:
    QString m_question;
    QString m_fichierImage;
    int m_numeroQuestion;
    bool m_couleurBoolean = false;
    InputTexteTrel *m_champ = nullptr;
    CarreCouleur *m_carre = nullptr;
};
