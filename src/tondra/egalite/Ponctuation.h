#pragma once

#include <QString>

/// @brief Sentence punctuation and quotes at the ends of an answer, which do not change it.
class Ponctuation
{
public:
    static QString sansPonctuationAuxBouts(const QString &texte);
};
