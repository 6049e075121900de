#pragma once

#include "MesClass/reglages/TransfertDonnees.h"
#include "platform/BackupFileChooser.h"

/// A backup file chooser the test answers: it records what was asked, then the test picks a
/// path or cancels.
class FakeBackupFileChooser final : public BackupFileChooser
{
    Q_OBJECT
public:
    void chooseExportFile(const QString &suggestedName) override
    {
        ++exportsAsked;
        suggested = suggestedName;
    }
    void chooseImportFile() override { ++importsAsked; }
    /// Picks the path, then waits for the export or the import's check it starts on its thread
    /// and handles its end, as the event loop would.
    void pick(const QString &filePath)
    {
        emit selected(filePath);
        TransfertDonnees::attendre();
    }
    /// Picks the path and returns while that work runs.
    void pickWithoutWaiting(const QString &filePath) { emit selected(filePath); }
    void cancel() { emit cancelled(); }
    int exportsAsked = 0;
    int importsAsked = 0;
    QString suggested;
};
