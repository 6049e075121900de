#pragma once

#include <QString>

/// @brief One entry of the saved-sheets list: when it was saved and what the sheet said.
struct EntreeBilan
{
    QString date;  ///< "5/3/2014"
    QString heure; ///< "9h05"
    int points = 0;
    int m1 = -2; ///< first manoeuvre: -2 not marked, -1 "ÉCHEC", 0 "BON"
    int m2 = -2;
    QString bilan; ///< "FAVORABLE" or "INSUFFISANT"
    int id = 0;    ///< the sheet's number in its file name
};
