#pragma once

#include "platform/UrlOpener.h"

#include <QList>
#include <QUrl>

/// @brief Keeps the addresses the app hands to the system during a benchmark: no browser or
/// mail composer is ever started.
class AdressesRetenues final : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        adresses.append(url);
        return true;
    }
    QList<QUrl> adresses;
};
