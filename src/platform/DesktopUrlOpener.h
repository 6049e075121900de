#pragma once

#include "platform/UrlOpener.h"

/// @brief Opens addresses with the system's handlers.
class DesktopUrlOpener final : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
};
