#pragma once

#include <QString>

#include <optional>

/// @brief The text size the user chose, as a factor of the app's text size: from 80 % to 200 %
/// in steps of 10 %. It is kept in the small stored file `reglages.xml`:
/// `<data><texte taille="1.2"/></data>`.
class ReglageTexte final
{
public:
    static constexpr qreal minimum = 0.8;
    static constexpr qreal maximum = 2.0;
    static constexpr qreal pas = 0.1;
    static inline const QString nomFichier = QStringLiteral("reglages.xml");
    /// A settings file longer than this is not ours.
    static constexpr qsizetype longueurMax = 1024;

    qreal facteur() const { return m_facteur; }
    /// Held between the bounds, on a whole step.
    void setFacteur(qreal facteur);
    /// One step larger or smaller; false when already at the bound.
    bool agrandir();
    bool reduire();
    void normal() { m_facteur = 1; }

    /// The factor stored in the text, or nothing when the text is not a settings file.
    static std::optional<ReglageTexte> lire(const QString &texte);
    QString texte() const;

private:
    qreal m_facteur = 1;
};
