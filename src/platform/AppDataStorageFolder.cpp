#include "platform/AppDataStorageFolder.h"

#include <QDir>
#include <QStandardPaths>

QString AppDataStorageFolder::path()
{
    if (m_path.isEmpty()) {
        m_path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(m_path);
        // A save the app was stopped in the middle of left its fresh copy: the file it was
        // to replace is whole, the copy is of no use.
        removeLeftovers();
    }
    return m_path;
}
