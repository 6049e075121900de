#include "platform/FileDialogBackupFileChooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
const QString filtre = QStringLiteral("Sauvegardes Permis D (*.zip)");

QString dossierDocuments()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}
} // namespace

FileDialogBackupFileChooser::~FileDialogBackupFileChooser()
{
    // The device chooser lives until the process ends; past the application's end a dialog
    // can no longer be taken down.
    if (QCoreApplication::instance())
        delete m_dialog.data();
}

void FileDialogBackupFileChooser::chooseExportFile(const QString &suggestedName)
{
    auto *dialog = new QFileDialog(nullptr, QStringLiteral("Exporter mes données"),
                                   QDir(dossierDocuments()).filePath(suggestedName), filtre);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("zip"));
    open(dialog);
}

void FileDialogBackupFileChooser::chooseImportFile()
{
    auto *dialog = new QFileDialog(nullptr, QStringLiteral("Importer des données"),
                                   dossierDocuments(), filtre);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    open(dialog);
}

void FileDialogBackupFileChooser::open(QFileDialog *dialog)
{
    delete m_dialog.data();
    m_dialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &BackupFileChooser::selected);
    connect(dialog, &QFileDialog::rejected, this, &BackupFileChooser::cancelled);
    dialog->open();
}
