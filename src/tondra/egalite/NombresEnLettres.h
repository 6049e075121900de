#pragma once

#include <QString>

/// @brief Reads numbers written out in French words as the figures a candidate could have
/// typed: "huit mètres" as "8 mètres", "vingt-deux" as "22", "une demi-heure" as "0.5-heure",
/// "quatre-vingt-dix" as "90", "deux mille quinze" as "2015", "troisième" as "3e", "pour cent"
/// as "%". Only whole words count ("sept" in "septembre" stays), and words that make no number
/// together are read one by one.
class NombresEnLettres
{
public:
    static QString enChiffres(const QString &texte);
};
