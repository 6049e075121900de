#pragma once

#include "kavel/texte/CouleursTexte.h"
#include "platform/Container.h"

#include <QString>

class TextBox;

/// @brief The answer line of a test row: the typed answer in red, centred, in a thin black
/// frame. It is never edited itself; the native text field is laid over it while typing.
class InputTexteTrel final : public Container
{
    Q_OBJECT
public:
    /// Colour of the text while answering.
    static constexpr quint32 couleurSaisie = CouleursTexte::rouge;

    explicit InputTexteTrel(int largeur = 200, int taillePolice = 30,
                            QGraphicsItem *parent = nullptr);

    void setText(const QString &texte);
    QString getText() const { return m_texte; }
    /// The typed text's colour: red while answering, then green or red once marked.
    void setCouleurTexte(quint32 couleur);
    quint32 couleurTexte() const;

    int largeur() const { return m_largeur; }
    /// taillePolice + 4: the height of the frame.
    int hauteur() const { return m_hauteur; }

private:
    TextBox *m_boite = nullptr;
    QString m_texte;
    int m_largeur;
    int m_hauteur;
};
