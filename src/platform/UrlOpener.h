#pragma once

#include <QUrl>

/// @brief Hands an address (web page, mailto:) to the system, which opens it outside the app.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    /// False when no program took the address (no browser, no mail program).
    virtual bool open(const QUrl &url) = 0;
};
