#pragma once

#include "MesClass/revision/CarnetRevisions.h"

#include <QDate>
#include <QStringList>

/// @brief The texts of "Prêt pour l'examen ?" on the progress page: from the review record,
/// the chance of each written-test result on a fiche drawn at random, on the exam date (or
/// today), with the points each gives on the sheet and the themes that weigh most on the
/// risk; until enough answers exist, how many more it takes. Always said as an estimate.
class TextePreparation final
{
public:
    static QString titre() { return QStringLiteral("Prêt pour l'examen ?"); }
    /// One paragraph (in markup) a line. `themes` by bank position from 1 (may be empty).
    static QStringList paragraphes(const CarnetRevisions &carnet, const QDate &aujourdhui,
                                   const QDate &examen, const QStringList &themes);
    /// "42 %", "moins de 1 %", "plus de 99 %".
    static QString pourcent(double part);
};
