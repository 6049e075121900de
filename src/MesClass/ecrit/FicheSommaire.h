#pragma once

#include <QString>

/// @brief One tile of the written-test menu file: its caption (not shown), the fiche it opens
/// and its page type (copied onto the tile).
struct FicheSommaire
{
    QString titre;
    QString lien;
    QString typepage;
};
