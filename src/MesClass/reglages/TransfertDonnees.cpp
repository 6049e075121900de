#include "MesClass/reglages/TransfertDonnees.h"

#include "MesClass/reglages/ChargeurSauvegarde.h"
#include "kavel/sauvegarde/ArchiveSauvegarde.h"
#include "kavel/sauvegarde/CopieAvantImport.h"
#include "kavel/sauvegarde/ManifesteSauvegarde.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/BoiteMessage.h"
#include "kavel/texte/DemandeConfirmation.h"
#include "platform/BackupFileChooser.h"
#include "platform/Clock.h"
#include "platform/Container.h"
#include "platform/CoreServices.h"
#include "platform/StorageFolder.h"
#include "platform/UiServices.h"

#ifndef PERMISD_VERSION
#define PERMISD_VERSION "0"
#endif

TransfertDonnees::TransfertDonnees(Container *page)
    : QObject(page), m_page(page), m_confirmation(new DemandeConfirmation(page))
{}

TransfertDonnees::~TransfertDonnees()
{
    // A chooser still open must not answer a page that is gone.
    disconnect(&UiServices::backupFiles(), nullptr, this, nullptr);
}

TransfertDonnees *TransfertDonnees::pour(Container *page)
{
    if (auto *existant = page->findChild<TransfertDonnees *>(QString(), Qt::FindDirectChildrenOnly))
        return existant;
    return new TransfertDonnees(page);
}

BoiteDeDialogue *TransfertDonnees::question() const
{
    return m_confirmation->dialogue();
}

BoiteMessage *TransfertDonnees::message() const
{
    return BoiteMessage::ouverteSur(m_page);
}

bool TransfertDonnees::occupe() const
{
    return m_confirmation->estOuverte() || message();
}

void TransfertDonnees::ecouterChoix(void (TransfertDonnees::*suite)(const QString &))
{
    BackupFileChooser &choix = UiServices::backupFiles();
    // The chooser answers the last request only, whichever page made it.
    disconnect(&choix, &BackupFileChooser::selected, nullptr, nullptr);
    disconnect(&choix, &BackupFileChooser::cancelled, nullptr, nullptr);
    connect(&choix, &BackupFileChooser::selected, this, [this, suite](const QString &chemin) {
        disconnect(&UiServices::backupFiles(), nullptr, this, nullptr);
        (this->*suite)(chemin);
    });
    connect(&choix, &BackupFileChooser::cancelled, this,
            [this] { disconnect(&UiServices::backupFiles(), nullptr, this, nullptr); });
}

void TransfertDonnees::exporter()
{
    if (occupe())
        return;
    ecouterChoix(&TransfertDonnees::fichierExportChoisi);
    const QDate jour = CoreServices::clock().localDateTime().date();
    UiServices::backupFiles().chooseExportFile(ManifesteSauvegarde::nomPropose(jour));
}

void TransfertDonnees::importer()
{
    if (occupe())
        return;
    ecouterChoix(&TransfertDonnees::fichierImportChoisi);
    UiServices::backupFiles().chooseImportFile();
}

namespace {
const QString indisponible =
    QStringLiteral("La sauvegarde n'est pas disponible : l'application est incomplète.");
}

void TransfertDonnees::fichierExportChoisi(const QString &chemin)
{
    ArchiveSauvegarde *archive = ChargeurSauvegarde::archive();
    if (!archive) {
        BoiteMessage::afficher(m_page, indisponible);
        return;
    }
    const std::optional<QString> erreur =
        archive->exporter(CoreServices::storage().path(), chemin, QStringLiteral(PERMISD_VERSION),
                          CoreServices::clock().localDateTime());
    BoiteMessage::afficher(m_page, erreur ? *erreur
                                          : QStringLiteral("Vos données sont enregistrées dans "
                                                           "le fichier choisi."));
}

void TransfertDonnees::fichierImportChoisi(const QString &chemin)
{
    ArchiveSauvegarde *archive = ChargeurSauvegarde::archive();
    if (!archive) {
        BoiteMessage::afficher(m_page, indisponible);
        return;
    }
    m_import = archive->nouvelImport(CoreServices::storage().path());
    if (const std::optional<QString> refus =
            m_import->preparer(chemin, CoreServices::clock().localDateTime())) {
        m_import.reset();
        BoiteMessage::afficher(m_page, *refus);
        return;
    }
    const QDateTime date = m_import->dateSauvegarde();
    const QString origine = date.isValid()
                                ? QStringLiteral("la sauvegarde du %1")
                                      .arg(date.date().toString(QStringLiteral("dd/MM/yyyy")))
                                : QStringLiteral("cette sauvegarde");
    m_confirmation->demander(
        QStringLiteral("Remplacer vos données par %1 (%2) ? Vos données actuelles seront "
                       "gardées à part.")
            .arg(origine, m_import->resume()),
        [this] { appliquerImport(); }, [this] { m_import.reset(); });
}

void TransfertDonnees::appliquerImport()
{
    std::unique_ptr<ImportSauvegarde> import = std::move(m_import);
    if (!import)
        return;
    const std::optional<QString> erreur = import->appliquer();
    if (erreur) {
        BoiteMessage::afficher(m_page, *erreur);
        return;
    }
    dansLeNouveauDossier(QStringLiteral("Vos données ont été importées. Celles d'avant sont "
                                        "gardées : « Revenir aux données d'avant l'import » "
                                        "les remet."));
}

void TransfertDonnees::dansLeNouveauDossier(const QString &message)
{
    // The pages hold what they read before: they all leave (this one with them) for the home
    // grid, which says what happened.
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::donneesRemplacees,
                                                              message);
}

namespace {
QString dateCopie(const CopieAvantImport &copie)
{
    return copie.date().date().toString(QStringLiteral("dd/MM/yyyy"));
}

const QString aucuneCopie = QStringLiteral("Aucune donnée d'avant un import n'est gardée.");
} // namespace

void TransfertDonnees::revenirAvantImport()
{
    if (occupe())
        return;
    const CopieAvantImport copie(CoreServices::storage().path());
    if (!copie.existe()) {
        BoiteMessage::afficher(m_page, aucuneCopie);
        return;
    }
    m_confirmation->demander(
        QStringLiteral("Revenir aux données d'avant l'import du %1 ? Vos données actuelles "
                       "seront gardées à part à leur tour.")
            .arg(dateCopie(copie)),
        [this] {
            CopieAvantImport copie(CoreServices::storage().path());
            if (const std::optional<QString> erreur =
                    copie.revenir(CoreServices::clock().localDateTime())) {
                BoiteMessage::afficher(m_page, *erreur);
                return;
            }
            dansLeNouveauDossier(
                QStringLiteral("Les données d'avant l'import sont revenues. Celles que vous "
                               "quittez sont gardées à leur tour."));
        });
}

void TransfertDonnees::effacerAvantImport()
{
    if (occupe())
        return;
    const CopieAvantImport copie(CoreServices::storage().path());
    if (!copie.existe()) {
        BoiteMessage::afficher(m_page, aucuneCopie);
        return;
    }
    m_confirmation->demander(
        QStringLiteral("Effacer les données d'avant l'import du %1 ? Elles ne pourront plus "
                       "revenir.")
            .arg(dateCopie(copie)),
        [this] {
            CopieAvantImport(CoreServices::storage().path()).effacer();
            BoiteMessage::afficher(m_page,
                                   QStringLiteral("Les données d'avant l'import sont effacées."));
        });
}
