#pragma once

#include <QDateTime>

class StorageFolder;

/// @brief At start, removes the photos a stopped save left behind: a note is stored after its
/// photo, so a stop in between leaves a photo no note names. Only what is surely the app's own
/// goes: a JPEG file named as a photo of a page whose notes file is readable, was never kept
/// aside, and names it in no note; and only once it is an hour old, should another window of
/// the app be storing its note right now.
class PhotosOrphelines final
{
public:
    static constexpr int ageMinimumSecondes = 3600;

    /// Returns how many photos were removed.
    static int nettoyer(StorageFolder &stockage, const QDateTime &maintenant);
};
