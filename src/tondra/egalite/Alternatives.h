#pragma once

#include <QString>
#include <QStringList>

/// @brief The alternatives a hedged answer offers ("1 an ou 2 ans", "21 à 24 ans", "5 ans et 10
/// ans"), each as typed, and the unit they share.
class Alternatives
{
public:
    /// "1 an ou 2 ans", "2 voire 3", "21 à 24 ans": the alternatives, each as typed.
    static QStringList alternativesDe(const QString &texte);
    /// "5 ans et 10 ans", "15 et 18", "19 t, 26 t": two figures of the same unit side by side are
    /// two answers, as with "ou". Figures of other units ("10 h, 2 fois par semaine") stay one.
    static QStringList figuresCoteACote(const QString &texte);
    /// "0,2 ou 0,25 g/l": a bare figure before the last alternative takes the unit it names.
    static void uniteCommune(QStringList *lues);
};
