#pragma once

#include <QString>

class StorageFolder;

/// @brief At start, lists again the sheets whose save was stopped between the sheet and its
/// list: a sheet file newer than the list, numbered above every listed sheet and named by no
/// entry. A save writes its sheet first and then the list, so every sheet the list ever named
/// is older than it; the sheets a reset or an old list left unlisted are older too and stay as
/// they are.
class RepriseFeuilles final
{
public:
    /// Returns how many sheets were listed again.
    static int reprendre(StorageFolder &stockage, const QString &prefixe);
};
