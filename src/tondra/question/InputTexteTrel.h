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

    /// Once marked: the whole answer, on as many lines as it takes, the frame grown to hold
    /// it; false: back to the one line typed in.
    void setEntier(bool entier);

    /// The text as laid out in the frame.
    TextBox *boite() const { return m_boite; }
    int largeur() const { return m_largeur; }
    /// The height of the frame: that of the native field laid over it while typing
    /// (hauteurLigne), more for a whole answer on several lines.
    int hauteur() const { return m_hauteur; }
    /// The height of the one-line frame and of the native field for this text size.
    static int hauteurLigne(int taillePolice) { return taillePolice + 10; }

private:
    void dessiner();

    TextBox *m_boite = nullptr;
    QString m_texte;
    int m_largeur;
    int m_hauteur;
    bool m_entier = false;
};
