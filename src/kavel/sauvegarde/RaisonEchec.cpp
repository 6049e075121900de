#include "kavel/sauvegarde/RaisonEchec.h"

#include "platform/SystemErrorReason.h"

QString RaisonEchec::depuisErrno(int code)
{
    // The backup reads and writes where the user chose: worded for that place.
    return SystemErrorReason::forError(code, SystemErrorReason::Wording::ChosenPlace);
}
