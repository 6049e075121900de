#pragma once

#include <QString>

/// @brief The bound words an answer says ("au moins", "pas plus de") and whether it denies.
class BornesEtNegation
{
public:
    /// The bound words of an answer, upper bounds that hold a lower one's words first ("pas plus
    /// de" before "plus de"). "min" and "dès" are left out: they also read "minutes" and "des".
    static void bornesDite(const QString &texte, bool *auMoins, bool *auPlus);
    /// A word of negation stands in the answer, as LectureReponse::nie() tells.
    static bool nieLesMots(const QString &texte);
};
