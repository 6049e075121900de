#pragma once

#include <QDateTime>
#include <QString>

/// @brief The date and time stamps of saved assessment sheets, read from the app's clock
/// anew on every call.
class DateHeure
{
public:
    /// Day/month/year, unpadded: "5/3/2014".
    static QString date();
    /// Hour unpadded, "h", minutes on two digits: "9h05", "14h30".
    static QString heure();

    static QString date(const QDateTime &moment);
    static QString heure(const QDateTime &moment);

    /// A time as it is shown, spaced as French writes it: "9h05" (as heure() gives and the
    /// files store it) becomes "9 h 05", with narrow no-break spaces. Any other text is left as it is.
    static QString heureLisible(const QString &heure);
    static QString heureLisible(const QDateTime &moment) { return heureLisible(heure(moment)); }
};
