#pragma once

#include <QString>

/// @brief Short forms typed on a phone, read as what they stand for.
class FormesCourtes
{
public:
    /// "ds 5 jours", "tjrs", "env. 30 min": the short forms people type on a phone, read as the
    /// words they stand for. Only whole words are read, never a part of one.
    static QString sansAbreviations(const QString &texte);
    /// "x2 par semaine": the sign of times before a figure says "2 fois".
    static QString foisDevantLeNombre(const QString &texte);
};
