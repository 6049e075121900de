#pragma once

#include "platform/Container.h"

#include <QString>

namespace kavel {
class AireDeTexte;
}

/// @brief Base of the result lines of the assessment sheet: a bold label on the left and a
/// bold value beside it, with an optional note under them, the whole screen width framed in
/// black.
class ItemEncadre : public Container
{
    Q_OBJECT
public:
    /// Shows the value as it is, in black, without a note.
    void setTotal(const QString &texte);
    qreal hauteur() const { return m_hauteur; }
    /// The text of the value's line as shown, and its colour.
    QString texteAffiche() const;
    quint32 couleurValeur() const { return m_couleur; }
    /// The note under the line (empty when none is shown).
    QString note() const;

protected:
    /// The texts are `facteurTaille` times the app's font size; the label takes `partLabel` of
    /// the screen width, the value the rest.
    ItemEncadre(const QString &nom, qreal facteurTaille, qreal partLabel, QGraphicsItem *parent);
    /// The value kept (what valeurAffichee() returns), the text that stands for it on screen,
    /// its colour and a note written under the line.
    void montrer(const QString &valeur, const QString &affiche, quint32 couleur,
                 const QString &note);
    QString valeurAffichee() const { return m_texteValeur; }

private:
    void encadrer();
    kavel::AireDeTexte *m_label = nullptr;
    kavel::AireDeTexte *m_valeur = nullptr;
    kavel::AireDeTexte *m_note = nullptr;
    QString m_nom;
    QString m_texteValeur;
    quint32 m_couleur = 0x000000;
    int m_largeurValeur = 0;
    int m_xValeur = 0;
    qreal m_hauteur = 0;
};
