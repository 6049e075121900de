#include "kavel/singleton/OuvrirAdresse.h"

#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/UiServices.h"
#include "platform/UrlOpener.h"

namespace OuvrirAdresse {
void ouvrir(const QUrl &url)
{
    if (UiServices::urlOpener().open(url))
        return;
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::adresseNonOuverte,
                                                              url.toString());
}

QString texteVisible(const QUrl &url)
{
    if (url.scheme() == QLatin1String("mailto"))
        return url.path();
    return url.toString();
}
} // namespace OuvrirAdresse
