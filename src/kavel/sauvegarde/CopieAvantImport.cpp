#include "kavel/sauvegarde/CopieAvantImport.h"

#include "kavel/sauvegarde/RaisonEchec.h"
#include "kavel/sauvegarde/RestesSauvegarde.h"
#include "platform/DebugTrace.h"
#include "platform/FolderSwap.h"

#include <QDir>
#include <QFileInfo>

CopieAvantImport::CopieAvantImport(const QString &dossier)
    : m_dossier(QDir::cleanPath(QDir(dossier).absolutePath()))
{}

bool CopieAvantImport::existe() const
{
    return RestesSauvegarde::copieAvantImport(m_dossier).has_value();
}

QDateTime CopieAvantImport::date() const
{
    const std::optional<QString> copie = RestesSauvegarde::copieAvantImport(m_dossier);
    return copie ? RestesSauvegarde::dateCopie(*copie) : QDateTime();
}

std::optional<QString> CopieAvantImport::revenir(const QDateTime &maintenant)
{
    const std::optional<QString> copie = RestesSauvegarde::copieAvantImport(m_dossier);
    if (!copie)
        return QStringLiteral("Aucune donnée d'avant un import n'est gardée.");
    QDir().mkpath(m_dossier);
    if (const std::optional<int> erreur = FolderSwap::echanger(m_dossier, *copie))
        return QStringLiteral("Le retour aux données d'avant l'import a échoué : %1. Vos "
                              "données n'ont pas changé.")
            .arg(RaisonEchec::depuisErrno(*erreur));
    const QString parent = QFileInfo(m_dossier).path();
    FolderSwap::synchroniser(parent);
    // The data just replaced are the copy now, under the moment of this change.
    const QString nom =
        RestesSauvegarde::prefixeAvantImport(m_dossier) + RestesSauvegarde::horodatage(maintenant);
    if (nom != *copie && !QDir().rename(*copie, nom))
        DebugTrace::write(
            QStringLiteral("retour avant import : données remplacées laissées dans ") + *copie);
    FolderSwap::synchroniser(parent);
    RestesSauvegarde::garderUneCopie(m_dossier);
    return std::nullopt;
}

void CopieAvantImport::effacer()
{
    if (const std::optional<QString> copie = RestesSauvegarde::copieAvantImport(m_dossier))
        QDir(*copie).removeRecursively();
}
