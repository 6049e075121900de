#pragma once

#include "kavel/texte/QuestionAnnulable.h"
#include "platform/Container.h"

#include <QString>

class BoutonCouleur;
class TextBox;

/// @brief The question asked before a refused answer counts as right: the typed and the
/// expected answer side by side, over "Compter juste" and "Annuler". A grey veil over the whole
/// screen takes every other tap until it is answered.
class ConfirmationAdmission final : public Container, public QuestionAnnulable
{
    Q_OBJECT
public:
    ConfirmationAdmission(const QString &tapee, const QString &attendue, int largeurEcran,
                          int hauteurEcran, int taillePolice, QGraphicsItem *parent = nullptr);

    TextBox *texteTapee() const { return m_tapee; }
    TextBox *texteAttendue() const { return m_attendue; }
    BoutonCouleur *boutonOui() const { return m_oui; }
    BoutonCouleur *boutonNon() const { return m_non; }
    /// Escape: "Annuler".
    void annuler() override { emit refusee(); }

signals:
    void acceptee();
    void refusee();

private:
    TextBox *texte(const QString &contenu, qreal largeur, qreal taille, quint32 couleur, bool gras);

    TextBox *m_tapee = nullptr;
    TextBox *m_attendue = nullptr;
    BoutonCouleur *m_oui = nullptr;
    BoutonCouleur *m_non = nullptr;
};
