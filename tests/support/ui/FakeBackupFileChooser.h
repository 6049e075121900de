#pragma once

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
    void pick(const QString &filePath) { emit selected(filePath); }
    void cancel() { emit cancelled(); }
    int exportsAsked = 0;
    int importsAsked = 0;
    QString suggested;
};
