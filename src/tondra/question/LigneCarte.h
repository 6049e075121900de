#pragma once

#include "platform/Container.h"

#include <QString>

class CreerSprite2;
class Picture;
class RetournementCarte;

/// @brief Base of the question rows that carry a flip card: the question's number, its text
/// and picture, and the card that a tap turns over to the expected answer and back. The rows
/// built on it add what lies under the question part.
class LigneCarte : public Container
{
    Q_OBJECT
public:
    ~LigneCarte() override;

    /// Puts the expected answer on a new card, resting closed on the question.
    void setReponse(const QString &monTexte);
    /// Turns the card over, unless a drag is under way.
    void reponseVisible();

    int hauteur() const { return m_hauteur; }
    qreal delta() const;
    int compteur() const;
    int etape() const;
    bool enRetournement() const;

    CreerSprite2 *imageQuestion() const { return m_texteQuestion; }
    CreerSprite2 *carteReponse() const { return m_carteReponse; }
    CreerSprite2 *imageNumero() const { return m_numero; }
    Picture *illustration() const { return m_illustration; }

signals:
    /// The question's picture has arrived and is placed.
    void illustrationChargee();

protected:
    /// Starts loading the picture and lays out the number and the question text, not yet shown.
    /// `reponse`, when known, makes the question part tall enough for its card too.
    LigneCarte(const QString &question, int numQuestion, const QString &fichierImage, int largeur,
               const QString &reponse, QGraphicsItem *parent);

    int largeur() const { return m_largeur; }
    /// Height of the question part, the top of what the row adds beneath it.
    int hauteurQuestion() const { return m_hauteurQuestion; }
    /// The text of the last answer card.
    const QString &reponse() const { return m_reponse; }
    /// Shows the question text, centred on the question part.
    void placerQuestion();
    /// Gives the row its whole height, draws its frame, puts the number on top and readies
    /// the flip.
    void terminer(int hauteur);
    /// Grows or shrinks a finished row (a line added under its answer): redraws its frame.
    void changerHauteur(int hauteur);

private:
    void imageChargee(const QImage &image);

    QString m_reponse;
    int m_largeur;
    int m_largeurTexte;
    int m_hauteurQuestion = 0;
    int m_hauteur = 0;
    CreerSprite2 *m_numero = nullptr;
    CreerSprite2 *m_texteQuestion = nullptr;
    CreerSprite2 *m_carteReponse = nullptr;
    Picture *m_illustration = nullptr;
    RetournementCarte *m_montimer = nullptr;
};
