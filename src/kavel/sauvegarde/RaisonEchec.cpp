#include "kavel/sauvegarde/RaisonEchec.h"

#include "platform/SystemErrorText.h"

QString RaisonEchec::depuisErrno(int code)
{
    return SystemErrorText::french(code);
}
