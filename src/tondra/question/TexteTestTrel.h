#pragma once

#include "kavel/texte/CouleursTexte.h"
#include "tondra/question/LigneCarte.h"

class BoutonCouleur;
class CarreCouleur;
class InputTexteTrel;
class TextBox;

/// @brief One row of the test page: the question's number, its text and picture, the answer
/// line that opens the native text field when tapped ("stageText"), the result square and the
/// card that turns over to the expected answer.
class TexteTestTrel final : public LigneCarte
{
    Q_OBJECT
public:
    /// `reponse`: the answer the row's card will show (setReponse), its room kept.
    TexteTestTrel(const QString &questioh, int numQuestion, const QString &fichierImage,
                  int largeur = 300, const QString &reponse = QString(),
                  QGraphicsItem *parent = nullptr);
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

    /// Colours of a marked typed answer.
    static constexpr quint32 couleurJuste = CouleursTexte::favorable;
    static constexpr quint32 couleurFausse = CouleursTexte::rouge;
    /// After marking: the typed answer turns green or red and, under a wrong one, the
    /// expected answer is shown; the row grows to hold it (the page lays its rows out again).
    void afficherCorrection(bool juste);
    /// Back to an unmarked row, for a fresh attempt.
    void effacerCorrection();
    /// The line under a wrong answer, nullptr until one was needed.
    TextBox *ligneCorrection() const { return m_correction; }
    bool correctionVisible() const;
    /// "Compter comme juste", under the expected answer of a wrong row that holds an answer;
    /// nullptr until one was needed.
    BoutonCouleur *boutonAdmission() const { return m_admission; }
    bool admissionVisible() const;

    int inputReponseY = 0;
    int posiY = 0;

    int numeroQuestion() const { return m_numeroQuestion; }
    InputTexteTrel *champReponse() const { return m_champ; }
    CarreCouleur *carre() const { return m_carre; }

signals:
    /// The candidate asks for the refused answer to count as right.
    void admissionDemandee();

private:
    QString m_question;
    QString m_fichierImage;
    int m_numeroQuestion;
    bool m_couleurBoolean = false;
    InputTexteTrel *m_champ = nullptr;
    CarreCouleur *m_carre = nullptr;
    TextBox *m_correction = nullptr;
    BoutonCouleur *m_admission = nullptr;
    int m_hauteurSansCorrection = 0;
};
