#pragma once

#include "MesClass/bilan/ListeBilans.h"

#include <QString>

class StorageFolder;

/// @brief The list of saved sheets made again from the sheet files themselves, once a damaged
/// list was kept aside: every readable sheet of the prefix, by number, its date and time from
/// its save line, the newest ten listed. Without it the sheets would stay in the folder (and in
/// every backup) with no way to open them.
class ListeDepuisFeuilles final
{
public:
    static ListeBilans reconstruire(StorageFolder &stockage, const QString &prefixe);
};
