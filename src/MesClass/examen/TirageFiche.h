#pragma once

#include <functional>

/// @brief Draws a card at random as the examiner does, never the card drawn just before.
/// The source of chance is given so that tests can choose the draws.
class TirageFiche final
{
public:
    /// A whole number from 0 to `borne` - 1.
    using Hasard = std::function<int(int borne)>;

    /// Without a source, the system's random generator.
    explicit TirageFiche(Hasard hasard = {});

    /// A card from 1 to `nombre`, other than the previous one when there are two or more.
    int tirer(int nombre);
    /// The card drawn last (or shown last), 0 for none.
    int precedent() const { return m_precedent; }
    void setPrecedent(int numero) { m_precedent = numero; }

private:
    Hasard m_hasard;
    int m_precedent = 0;
};
