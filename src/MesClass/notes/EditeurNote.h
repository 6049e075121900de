#pragma once

#include <QString>

class GestionStageText;
namespace kavel {
class AireDeTexte;
}

/// @brief The text editor of a note: the field and its buttons, the message shown when a text
/// cannot be stored, the text it opened with and the one it refused. The page adds editeur()
/// above its notes and decides what a validated or cancelled text does to them.
class EditeurNote final
{
public:
    EditeurNote();

    GestionStageText *editeur() const { return m_editeur; }
    kavel::AireDeTexte *message() const { return m_message; }

    void ouvrir(const QString &texte);
    /// Hides the editor and its message.
    void fermer();
    /// Closed without keeping its text: a refused text is forgotten too.
    void annuler();
    void remettre(const QString &texte);

    /// The field's text now: the shell answers at once with texteStageText.
    QString lireBrouillon();
    void brouillonRecu(const QString &texte) { m_brouillon = texte; }
    /// Whether the text is still the one it opened with.
    bool inchange(const QString &texte) const { return texte == m_texteOuvert; }

    /// The text does not fit: the message shows and the text comes back into the field once
    /// the shell has hidden it (revenirAuTexteRefuse).
    void refuser(const QString &texte);
    void revenirAuTexteRefuse();
    /// The field took all a note can hold: the message says so, and how many of the
    /// characters added were not taken when the field told (`nonPris` > 0).
    void signalerLimite(qsizetype nonPris);
    /// That message for `nonPris` characters left out of a note of at most `longueurMax`.
    static QString messageLimite(qsizetype nonPris, qsizetype longueurMax);

private:
    GestionStageText *m_editeur = nullptr;
    kavel::AireDeTexte *m_message = nullptr;
    bool m_refusEnAttente = false;
    QString m_texteRefuse;
    /// The text the editor opened with, and the field's text when last asked for.
    QString m_texteOuvert;
    QString m_brouillon;
};
