#include "MesClass/reglages/TransfertDonnees.h"

#include "MesClass/reglages/AvancementSauvegarde.h"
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

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#ifndef PERMISD_VERSION
#define PERMISD_VERSION "0"
#endif

namespace {
// One backup at a time in the whole app, whichever page started it: the work's thread, owned
// here until its result is handled on the event thread.
QThread *g_travail = nullptr;

const QString messageEnCours = QStringLiteral("Une sauvegarde est déjà en cours : attendez "
                                              "qu'elle se termine.");

// What the work's thread hands to the event thread: its progress, then its end, delivered even
// if the page that asked is gone (its message then goes to the page shown).
void surLeFilPrincipal(std::function<void()> suite)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(suite), Qt::QueuedConnection);
}

void finDuTravail()
{
    if (!g_travail)
        return;
    g_travail->wait();
    delete g_travail;
    g_travail = nullptr;
}

void direSurLaPageMontree(const QString &message)
{
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::messagePageMontree,
                                                              message);
}
} // namespace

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
    return m_confirmation->estOuverte() || message() || m_avancement;
}

bool TransfertDonnees::libre() const
{
    if (occupe())
        return false;
    if (enCours()) {
        BoiteMessage::afficher(m_page, messageEnCours);
        return false;
    }
    return true;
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
    if (!libre())
        return;
    ecouterChoix(&TransfertDonnees::fichierExportChoisi);
    const QDate jour = CoreServices::clock().localDateTime().date();
    UiServices::backupFiles().chooseExportFile(ManifesteSauvegarde::nomPropose(jour));
}

void TransfertDonnees::importer()
{
    if (!libre())
        return;
    ecouterChoix(&TransfertDonnees::fichierImportChoisi);
    UiServices::backupFiles().chooseImportFile();
}

namespace {
const QString indisponible =
    QStringLiteral("La sauvegarde n'est pas disponible : l'application est incomplète.");
}

bool TransfertDonnees::enCours()
{
    return g_travail != nullptr;
}

ArchiveSauvegarde *TransfertDonnees::archivePrete() const
{
    ArchiveSauvegarde *archive = ChargeurSauvegarde::archive();
    if (!archive) {
        BoiteMessage::afficher(m_page, indisponible);
        return nullptr;
    }
    if (enCours()) {
        BoiteMessage::afficher(m_page, messageEnCours);
        return nullptr;
    }
    return archive;
}

void TransfertDonnees::attendre()
{
    if (!g_travail)
        return;
    g_travail->wait();
    // Its progress and its end were posted to this thread: handled now.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    finDuTravail();
}

void TransfertDonnees::lancer(const QString &quoi,
                              std::function<void(const ProgresSauvegarde &)> travail,
                              std::function<void(TransfertDonnees *)> fin,
                              std::function<void()> sansPage)
{
    auto *avancement = new AvancementSauvegarde(quoi);
    m_page->addChild(avancement);
    avancement->setZValue(1e6);
    m_avancement = avancement;
    QPointer<TransfertDonnees> moi(this);
    QPointer<AvancementSauvegarde> panneau(avancement);
    const ProgresSauvegarde progres = [panneau](int pourCent) {
        surLeFilPrincipal([panneau, pourCent] {
            if (panneau)
                panneau->avancer(pourCent);
        });
    };
    g_travail = QThread::create([travail = std::move(travail), fin = std::move(fin),
                                 sansPage = std::move(sansPage), progres, moi] {
        travail(progres);
        surLeFilPrincipal([fin, sansPage, moi] {
            finDuTravail();
            if (moi) {
                moi->retirerAvancement();
                fin(moi.data());
            } else {
                sansPage();
            }
        });
    });
    g_travail->start();
}

void TransfertDonnees::retirerAvancement()
{
    if (!m_avancement)
        return;
    AvancementSauvegarde *avancement = m_avancement;
    m_avancement.clear();
    m_page->removeChild(avancement);
    avancement->deleteLater();
}

AvancementSauvegarde *TransfertDonnees::avancement() const
{
    return m_avancement;
}

void TransfertDonnees::fichierExportChoisi(const QString &chemin)
{
    ArchiveSauvegarde *archive = archivePrete();
    if (!archive)
        return;
    // Written on a thread of its own: the window keeps drawing and says how far it has gone.
    auto erreur = std::make_shared<std::optional<QString>>();
    const QString dossier = CoreServices::storage().path();
    const QDateTime date = CoreServices::clock().localDateTime();
    const auto message = [erreur] {
        return *erreur ? **erreur
                       : QStringLiteral("Vos données sont enregistrées dans le fichier choisi.");
    };
    lancer(
        QStringLiteral("Export de vos données"),
        [archive, erreur, dossier, chemin, date](const ProgresSauvegarde &progres) {
            *erreur =
                archive->exporter(dossier, chemin, QStringLiteral(PERMISD_VERSION), date, progres);
        },
        [message](TransfertDonnees *moi) { BoiteMessage::afficher(moi->m_page, message()); },
        [message] { direSurLaPageMontree(message()); });
}

void TransfertDonnees::fichierImportChoisi(const QString &chemin)
{
    ArchiveSauvegarde *archive = archivePrete();
    if (!archive)
        return;
    // Checked and unpacked on a thread of its own; the question comes once it is done.
    std::shared_ptr<ImportSauvegarde> import =
        archive->nouvelImport(CoreServices::storage().path());
    auto refus = std::make_shared<std::optional<QString>>();
    const QDateTime maintenant = CoreServices::clock().localDateTime();
    lancer(
        QStringLiteral("Vérification de la sauvegarde"),
        [import, refus, chemin, maintenant](const ProgresSauvegarde &progres) {
            *refus = import->preparer(chemin, maintenant, progres);
        },
        [import, refus](TransfertDonnees *moi) {
            if (*refus) {
                BoiteMessage::afficher(moi->m_page, **refus);
                return;
            }
            moi->demanderImport(import);
        },
        [import, refus] {
            // The page that was to ask is gone: the unpacked copy goes, nothing changed.
            import->abandonner();
            direSurLaPageMontree(*refus ? **refus
                                        : QStringLiteral("L'import a été abandonné : la page "
                                                         "qui l'a lancé a été quittée. Vos "
                                                         "données n'ont pas changé."));
        });
}

void TransfertDonnees::demanderImport(std::shared_ptr<ImportSauvegarde> import)
{
    m_import = std::move(import);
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
    std::shared_ptr<ImportSauvegarde> import = std::move(m_import);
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

bool TransfertDonnees::copieGardee(const CopieAvantImport &copie) const
{
    if (copie.existe())
        return true;
    BoiteMessage::afficher(m_page, aucuneCopie);
    return false;
}

bool TransfertDonnees::copieAvantImportExiste()
{
    return CopieAvantImport(CoreServices::storage().path()).existe();
}

void TransfertDonnees::revenirAvantImport()
{
    if (!libre())
        return;
    const CopieAvantImport copie(CoreServices::storage().path());
    if (!copieGardee(copie))
        return;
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
    if (!libre())
        return;
    const CopieAvantImport copie(CoreServices::storage().path());
    if (!copieGardee(copie))
        return;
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
