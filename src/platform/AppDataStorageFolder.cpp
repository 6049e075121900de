#include "platform/AppDataStorageFolder.h"

#include <QDir>
#include <QStandardPaths>

QString AppDataStorageFolder::path()
{
    // The mistakes file is written from a thread of its own; the first use, which removes the
    // leftovers (and asks for the path again), is made once.
    std::lock_guard<std::recursive_mutex> garde(m_premierUsage);
    if (!m_pret) {
        m_path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(m_path);
        m_pret = true;
        // A save the app was stopped in the middle of left its fresh copy: the file it was
        // to replace is whole, the copy is of no use.
        removeLeftovers();
    }
    return m_path;
}
