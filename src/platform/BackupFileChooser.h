#pragma once

#include <QObject>
#include <QString>

/// @brief The system's file chooser for backup archives: where to write a new one, which one to
/// read back. On the desktop it is Qt's file dialog; on phones, the platform's document picker.
class BackupFileChooser : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    /// Asks where to write a backup, offering `suggestedName`; the answer arrives later.
    virtual void chooseExportFile(const QString &suggestedName) = 0;
    /// Asks for a backup to read back; the answer arrives later.
    virtual void chooseImportFile() = 0;

signals:
    void selected(const QString &filePath);
    void cancelled();
};
