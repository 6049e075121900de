#pragma once

#include <QString>

/// @brief One entry of the mistakes file: a question answered wrongly and its expected answer.
struct EntreeErreur
{
    QString id;       ///< row index on the test page, "-", fiche: "3-5"
    QString question; ///< the question text
    QString image;    ///< its picture's file name, empty when it has none
    QString reponse;  ///< the expected answer as the bank writes it
};
