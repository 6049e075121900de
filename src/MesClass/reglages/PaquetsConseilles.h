#pragma once

#include <QString>

/// @brief What to install when recording or reading aloud cannot start on a desktop Linux
/// system: the parts the app's package only recommends, named as the user's package manager
/// knows them. Empty elsewhere (a phone or a tablet brings them with the system).
namespace PaquetsConseilles {
/// " Sur Debian ou Ubuntu, installez …" for recording a rehearsal (AAC in an MP4 file).
QString pourEnregistrer();
/// The same for reading aloud (the speech dispatcher and a French voice).
QString pourLireAVoixHaute();
} // namespace PaquetsConseilles
