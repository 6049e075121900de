#include "kavel/sauvegarde/RestesSauvegarde.h"

#include "platform/DebugTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
const QString formatHorodatage = QStringLiteral("yyyyMMdd-HHmmss-zzz");

QString propre(const QString &dossier)
{
    return QDir::cleanPath(QDir(dossier).absolutePath());
}

// Whether the text is a moment as horodatage() writes it: "20250102-030405-006".
bool estHorodatage(QStringView texte)
{
    if (texte.size() != formatHorodatage.size())
        return false;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const bool tiret = formatHorodatage.at(i) == u'-';
        if (tiret ? texte.at(i) != u'-' : !(texte.at(i) >= u'0' && texte.at(i) <= u'9'))
            return false;
    }
    return true;
}

// The folders beside `dossier` whose names start with the prefix, as paths, oldest first.
QStringList voisins(const QString &prefixe)
{
    const QFileInfo info(prefixe);
    QStringList chemins;
    const QDir parent(info.path());
    const QString debut = info.fileName();
    // Filtered here by name: a name filter would have the listing compile a regular
    // expression, at every start (the start looks for leftovers of an import).
    for (const QFileInfo &entree : parent.entryInfoList(
             QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        // A link in their place is no folder of ours: never followed, never removed.
        if (entree.isSymLink() || !entree.fileName().startsWith(debut))
            continue;
        if (estHorodatage(QStringView(entree.fileName()).mid(debut.size())))
            chemins << entree.filePath();
    }
    return chemins;
}
} // namespace

QString RestesSauvegarde::prefixeImport(const QString &dossier)
{
    return propre(dossier) + QStringLiteral("-import-");
}

QString RestesSauvegarde::prefixeAvantImport(const QString &dossier)
{
    return propre(dossier) + QStringLiteral("-avant-import-");
}

QString RestesSauvegarde::journalExport(const QString &dossier)
{
    return propre(dossier) + QStringLiteral("-export-en-cours");
}

QString RestesSauvegarde::horodatage(const QDateTime &moment)
{
    return moment.toString(formatHorodatage);
}

void RestesSauvegarde::nettoyer(const QString &dossier, const QDateTime &maintenant)
{
    const QString racine = propre(dossier);
    for (const QString &chemin : voisins(prefixeImport(racine))) {
        if (QFileInfo::exists(QDir(chemin).filePath(marqueImport))) {
            // Unpacked, never put in place: the data were not touched.
            QDir(chemin).removeRecursively();
            DebugTrace::write(QStringLiteral("import inachevé effacé : ") + chemin);
        } else {
            // Swapped in, the data it replaced not yet renamed: they take their name.
            const QString nom =
                prefixeAvantImport(racine) + chemin.mid(prefixeImport(racine).size());
            if (!QDir().rename(chemin, nom))
                DebugTrace::write(QStringLiteral("import : anciennes données laissées dans ") +
                                  chemin);
        }
    }
    // The swap brought the mark into the folder itself.
    QFile::remove(QDir(racine).filePath(marqueImport));
    garderUneCopie(racine);
    if (const std::optional<QString> copie = copieAvantImport(racine)) {
        const QDateTime date = dateCopie(*copie);
        if (date.isValid() && date.addDays(joursGardes) < maintenant) {
            QDir(*copie).removeRecursively();
            DebugTrace::write(QStringLiteral("données d'avant l'import effacées après %1 jours : ")
                                  .arg(joursGardes) +
                              *copie);
        }
    }
    nettoyerExport(racine);
}

void RestesSauvegarde::garderUneCopie(const QString &dossier)
{
    QStringList copies = voisins(prefixeAvantImport(dossier));
    if (copies.isEmpty())
        return;
    copies.removeLast();
    for (const QString &copie : copies)
        QDir(copie).removeRecursively();
}

std::optional<QString> RestesSauvegarde::copieAvantImport(const QString &dossier)
{
    const QStringList copies = voisins(prefixeAvantImport(dossier));
    if (copies.isEmpty())
        return std::nullopt;
    return copies.last();
}

QDateTime RestesSauvegarde::dateCopie(const QString &copie)
{
    return QDateTime::fromString(copie.right(formatHorodatage.size()), formatHorodatage);
}

void RestesSauvegarde::debutExport(const QString &dossier, const QString &fichierZip)
{
    QFile journal(journalExport(dossier));
    if (journal.open(QIODevice::WriteOnly | QIODevice::Truncate))
        journal.write(QFile::encodeName(QFileInfo(fichierZip).absoluteFilePath()));
}

void RestesSauvegarde::finExport(const QString &dossier)
{
    QFile::remove(journalExport(dossier));
}

void RestesSauvegarde::nettoyerExport(const QString &dossier)
{
    const QFileInfo infoJournal(journalExport(dossier));
    if (!infoJournal.exists())
        return;
    QFile journal(infoJournal.filePath());
    // A path is short; a long file is not ours to follow.
    if (!infoJournal.isSymLink() && infoJournal.isFile() && infoJournal.size() < 8192 &&
        journal.open(QIODevice::ReadOnly)) {
        const QFileInfo cible(QFile::decodeName(journal.readAll()));
        journal.close();
        // libzip's unfinished copy: the target's name, a dot and six letters or digits.
        const QRegularExpression forme(QStringLiteral("^") +
                                       QRegularExpression::escape(cible.fileName()) +
                                       QStringLiteral("\\.[A-Za-z0-9]{6}$"));
        const QDir lieu(cible.path());
        for (const QFileInfo &entree : lieu.entryInfoList(QDir::Files | QDir::Hidden)) {
            if (!entree.isSymLink() && entree.isFile() &&
                forme.match(entree.fileName()).hasMatch()) {
                QFile::remove(entree.filePath());
                DebugTrace::write(QStringLiteral("export inachevé effacé : ") + entree.filePath());
            }
        }
    }
    QFile::remove(infoJournal.filePath());
}
