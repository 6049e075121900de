#pragma once

#include <QString>

/// @brief The words before or after a figure that say nothing more than the figure ("dans 5 jours",
/// "un délai de 24 heures", "3 au plus", "il faut l'envoyer sous 5 jours"), and the decimal
/// comma said aloud.
class MotsAutourDuNombre
{
public:
    /// Words that may stand before a figure without changing what it says: "dans 5 jours",
    /// "sous 7 jours", "au minimum 3", "plus de 8", "ne pas dépasser 50 km/h", "le 15". The bound
    /// they name is read apart (bornesDite) and set against the question's by the marking.
    static QString sansMotsAvantLeNombre(const QString &texte);
    /// "dans un délai de 24 heures", "un maximum de 16", "une amende de 4 500 €": the noun that
    /// only introduces the figure is left out, before its "un" is read as the number 1.
    static QString sansUnNomDe(const QString &texte);
    /// "3 au plus", "2 heures tout au plus", "10 ans maximum": a bound or a qualifier after the
    /// figure says nothing more than the figure (the bound is read apart, by bornesDite, and set
    /// against the question's). Only at the end of an answer that holds a figure; "min" stays, it
    /// reads "minutes".
    static QString sansBorneApres(const QString &texte);
    /// "1 virgule 6 mm" (numbers in words already read as figures): the decimal comma said aloud.
    static QString avecVirgules(const QString &texte);
    /// "il faut l'envoyer sous 5 jours", "la FCO dure 35 h": a short sentence whose subject is a
    /// pronoun or a noun with its article says the figure that ends it. Never across a denial or a
    /// hedge.
    static QString sansPhraseAvantLeNombre(const QString &texte);
};
