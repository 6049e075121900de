#include "MesClass/reglages/PaquetsConseilles.h"

#include <QtGlobal>

namespace {
QString installer([[maybe_unused]] const char *paquets)
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return QStringLiteral(" Sur Debian ou Ubuntu, installez les paquets %1.")
        .arg(QString::fromLatin1(paquets));
#else
    return QString();
#endif
}
} // namespace

QString PaquetsConseilles::pourEnregistrer()
{
    return installer("gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad et gstreamer1.0-libav");
}

QString PaquetsConseilles::pourLireAVoixHaute()
{
    return installer("qt6-speech-speechd-plugin et speech-dispatcher-espeak-ng");
}
