#pragma once

#include "platform/BackupFileChooser.h"

#include <QPointer>

class QFileDialog;

/// @brief Qt's file dialog, opened in the user's documents, for writing and reading backups.
class FileDialogBackupFileChooser final : public BackupFileChooser
{
    Q_OBJECT
public:
    using BackupFileChooser::BackupFileChooser;
    ~FileDialogBackupFileChooser() override;
    void chooseExportFile(const QString &suggestedName) override;
    void chooseImportFile() override;

private:
    void open(QFileDialog *dialog);

    QPointer<QFileDialog> m_dialog;
};
