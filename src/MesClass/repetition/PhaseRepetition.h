#pragma once

#include <QList>
#include <QString>

#include <optional>

/// @brief A spoken phase of the exam that the candidate rehearses aloud: the oral questioning
/// (one of twelve cards) or the theme drawn at random (one of six). It names the cards, the
/// pages that hold their text and the scale the examiner marks them on.
class PhaseRepetition final
{
public:
    enum class Genre
    {
        Oral,
        Theme
    };

    /// One step of the examiner's scale: the mark as written ("3", "E") and what it means.
    struct Niveau
    {
        QString code;
        QString sens;
    };

    static PhaseRepetition oral();
    static PhaseRepetition theme();
    /// The phase named "oral" or "theme"; nothing for any other name.
    static std::optional<PhaseRepetition> depuisNom(const QString &nom);

    Genre genre() const { return m_genre; }
    /// "oral" or "theme": the stem of the cards' keys and the phase's name in stored files.
    QString nom() const;
    /// The page title: "Répéter l'oral" or "Répéter le thème".
    QString titrePage() const;
    int nombreFiches() const;
    /// The card's key in stored files and recording names: "oral4", "theme2".
    QString cle(int numero) const;
    /// The card number of a key of this phase, or nothing.
    std::optional<int> numeroDeCle(const QString &cle) const;
    /// "Fiche 4" or "Thème 2".
    QString libelle(int numero) const;
    /// The page file holding the card's text: "oral4" (summary: "oral4s") or "phase52".
    QString page(int numero, bool resume = false) const;
    /// The card number of an oral card page ("oral4", "oral4s"), or nothing.
    static std::optional<int> numeroOralDePage(const QString &page);
    /// What the candidate is asked to do once the card is drawn.
    QString consigne() const;
    /// The examiner's scale, best mark first.
    QList<Niveau> bareme() const;
    bool estNote(const QString &code) const;

    /// No public text fixes how long these phases last: a few minutes the candidate changes.
    static constexpr int dureeParDefaut = 300;
    static constexpr int dureeMinimale = 30;
    static constexpr int dureeMaximale = 900;
    static constexpr int pasDuree = 30;

private:
    explicit PhaseRepetition(Genre genre) : m_genre(genre) {}
    Genre m_genre;
};
