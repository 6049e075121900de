#include "platform/DesktopUrlOpener.h"

#include "platform/DebugTrace.h"

#include <QDesktopServices>

bool DesktopUrlOpener::open(const QUrl &url)
{
    if (url.isValid() && QDesktopServices::openUrl(url))
        return true;
    DebugTrace::write(QStringLiteral("Unable to open URL: ") + url.toString());
    return false;
}
