// The app's backup steps, one per run, for scripts/kill-test to kill in their middle:
//   backup_cycle export FOLDER ZIP    writes the folder into the archive
//   backup_cycle import FOLDER ZIP    checks the archive and puts it in place of the folder
//   backup_cycle start FOLDER         what the app does first at every start: finishes or
//                                     removes what a stopped import or export left
//   backup_cycle leftovers FOLDER ZIP prints what the backup left beside the folder and the
//                                     archive (nothing after a start)
// Exits 0 when the step succeeded.

#include "kavel/sauvegarde/RestesSauvegarde.h"
#include "kavel/sauvegarde/zip/ExportDonnees.h"
#include "kavel/sauvegarde/zip/ImportDonnees.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: backup_cycle export|import|start|leftovers FOLDER [ZIP]\n");
        return 2;
    }
    const QString etape = arguments.at(1);
    const QString dossier = QDir(arguments.at(2)).absolutePath();
    const QString zip =
        arguments.size() > 3 ? QFileInfo(arguments.at(3)).absoluteFilePath() : QString();
    const QDateTime maintenant = QDateTime::currentDateTime();
    if (etape == QLatin1String("export")) {
        const std::optional<QString> erreur =
            ExportDonnees::exporter(dossier, zip, QStringLiteral("kill-test"), maintenant);
        if (erreur)
            std::fprintf(stderr, "%s\n", qPrintable(*erreur));
        return erreur ? 1 : 0;
    }
    if (etape == QLatin1String("import")) {
        ImportDonnees import(dossier);
        std::optional<QString> erreur = import.preparer(zip, maintenant);
        if (!erreur)
            erreur = import.appliquer();
        if (erreur)
            std::fprintf(stderr, "%s\n", qPrintable(*erreur));
        return erreur ? 1 : 0;
    }
    if (etape == QLatin1String("start")) {
        RestesSauvegarde::nettoyer(dossier, maintenant);
        return 0;
    }
    if (etape == QLatin1String("leftovers")) {
        const QFileInfo racine(dossier);
        int restes = 0;
        for (const QFileInfo &voisin :
             racine.dir().entryInfoList({racine.fileName() + QStringLiteral("-*")},
                                        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            // One copy of the data before an import is kept, on purpose.
            if (voisin.fileName().startsWith(racine.fileName() + QStringLiteral("-avant-import-")))
                continue;
            std::printf("%s\n", qPrintable(voisin.fileName()));
            ++restes;
        }
        if (racine.dir()
                .entryList({racine.fileName() + QStringLiteral("-avant-import-*")}, QDir::Dirs)
                .size() > 1) {
            std::printf("more than one copy of the data before an import\n");
            ++restes;
        }
        if (QFileInfo::exists(QDir(dossier).filePath(RestesSauvegarde::marqueImport))) {
            std::printf("%s\n", qPrintable(RestesSauvegarde::marqueImport));
            ++restes;
        }
        if (!zip.isEmpty()) {
            const QFileInfo archive(zip);
            for (const QString &nom : archive.dir().entryList(
                     {archive.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
                std::printf("%s\n", qPrintable(nom));
                ++restes;
            }
        }
        return restes == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "unknown step: %s\n", qPrintable(etape));
    return 2;
}
