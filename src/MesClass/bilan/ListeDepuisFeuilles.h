#pragma once

#include "MesClass/bilan/ListeBilans.h"

#include <QString>

#include <optional>

class StorageFolder;

/// @brief The list of saved sheets made again from the sheet files themselves, once a damaged
/// list was kept aside: every readable sheet of the prefix, by number, its date and time from
/// its save line, the newest ten listed. Without it the sheets would stay in the folder (and in
/// every backup) with no way to open them.
class ListeDepuisFeuilles final
{
public:
    static ListeBilans reconstruire(StorageFolder &stockage, const QString &prefixe);
    /// The number of a sheet file of the prefix ("perc12.xml" gives 12), or nothing for any
    /// other name.
    static std::optional<int> numero(const QString &prefixe, const QString &nom);
    /// The list entry of a stored sheet (its id set), or nothing when it is not a readable one.
    static std::optional<EntreeBilan> entree(StorageFolder &stockage, const QString &prefixe,
                                             int id);
};
