#pragma once

#include <QList>
#include <QPair>
#include <QString>

/// @brief One child of an assessment sheet document, as read: its name, its text, every
/// attribute (for the layout) and the values the scoring and the save use.
struct ElementBilan
{
    QString balise;
    QString contenu;
    QList<QPair<QString, QString>> attributs;
    int valeur = -2;    ///< `phase` and `manoe`: the mark, -2 when not marked
    int elimatoire = 0; ///< `phase`: non-zero when the line offers "E"
    int points = 0;     ///< `phase`: the highest number of points offered
    QString nomfichier; ///< `h0`: prefix of the saved-sheet and list file names
    int minipoint = 0;  ///< `h0`: the total must be strictly above it
};
