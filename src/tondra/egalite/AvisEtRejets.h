#pragma once

#include "tondra/egalite/MotsTapes.h"

#include <QString>

/// @brief The words around an answer that are not part of it: an opinion before or after it, the
/// words that only present it, and what it rejects.
class AvisEtRejets
{
public:
    /// Where the words of one of `phrases` begin, or -1.
    static qsizetype motsTrouves(const MotsTapes &mots, const QList<QStringView> &phrases);
    /// "je pense que c'est le 15", "à mon avis 24 ans": the opinion that opens an answer is not
    /// part of it (a wrong answer stays wrong, "je ne pense pas" still denies).
    static QString sansAvis(const QString &texte);
    /// "c'est le B", "il s'agit de l'ESP", "réponse : F2": the words that only present the answer.
    /// An answer with a figure is read by the sentence rule instead ("c'est limité à 50 km/h").
    static QString sansPresentation(const QString &texte);
    /// "classe III, je pense", "l'ESP bien sûr": an opinion after the answer is not part of it.
    static QString sansAvisApres(const QString &texte);
    /// "le tunnel plutôt que le col", "FCO, pas la FIMO": what follows is what the answer rejects.
    static QString sansCeQuiEstRejete(const QString &texte);
};
