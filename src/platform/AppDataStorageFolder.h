#pragma once

#include "platform/StorageFolder.h"

#include <mutex>

/// @brief The device's private storage folder (the system's app-data location). On its first
/// use in a run it removes the fresh copies of saves that never finished.
class AppDataStorageFolder final : public StorageFolder
{
public:
    QString path() override;

private:
    std::recursive_mutex m_premierUsage;
    bool m_pret = false;
    QString m_path;
};
