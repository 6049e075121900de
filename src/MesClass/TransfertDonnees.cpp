#include "MesClass/TransfertDonnees.h"

#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/sauvegarde/ExportDonnees.h"
#include "kavel/sauvegarde/ImportDonnees.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "platform/BackupFileChooser.h"
#include "platform/Clock.h"
#include "platform/Container.h"
#include "platform/CoreServices.h"
#include "platform/StorageFolder.h"
#include "platform/UiServices.h"

#ifndef PERMISD_VERSION
#define PERMISD_VERSION "0"
#endif

TransfertDonnees::TransfertDonnees(Container *page) : QObject(page), m_page(page) {}

TransfertDonnees::~TransfertDonnees()
{
    // A chooser still open must not answer a page that is gone.
    disconnect(&UiServices::backupFiles(), nullptr, this, nullptr);
}

BoiteDeDialogue *TransfertDonnees::dialogue() const
{
    return m_dialogue;
}

TransfertDonnees *TransfertDonnees::pour(Container *page)
{
    if (auto *existant = page->findChild<TransfertDonnees *>(QString(), Qt::FindDirectChildrenOnly))
        return existant;
    return new TransfertDonnees(page);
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
    if (m_dialogue)
        return;
    ecouterChoix(&TransfertDonnees::fichierExportChoisi);
    const QDate jour = CoreServices::clock().localDateTime().date();
    UiServices::backupFiles().chooseExportFile(ExportDonnees::nomPropose(jour));
}

void TransfertDonnees::importer()
{
    if (m_dialogue)
        return;
    ecouterChoix(&TransfertDonnees::fichierImportChoisi);
    UiServices::backupFiles().chooseImportFile();
}

void TransfertDonnees::fichierExportChoisi(const QString &chemin)
{
    const std::optional<QString> erreur = ExportDonnees::exporter(
        CoreServices::storage().path(), chemin, QStringLiteral(PERMISD_VERSION),
        CoreServices::clock().localDateTime());
    if (erreur)
        afficher(*erreur);
    else
        afficher(QStringLiteral("Vos données sont enregistrées dans le fichier choisi."));
}

void TransfertDonnees::fichierImportChoisi(const QString &chemin)
{
    m_import = std::make_unique<ImportDonnees>(CoreServices::storage().path());
    if (const std::optional<QString> refus =
            m_import->preparer(chemin, CoreServices::clock().localDateTime())) {
        m_import.reset();
        afficher(*refus);
        return;
    }
    const QDateTime date = m_import->manifeste().date;
    const QString origine = date.isValid()
                                ? QStringLiteral("la sauvegarde du %1")
                                      .arg(date.date().toString(QStringLiteral("dd/MM/yyyy")))
                                : QStringLiteral("cette sauvegarde");
    demander(QStringLiteral("Remplacer vos données par %1 (%2) ? Vos données actuelles seront "
                            "gardées à part.")
                 .arg(origine, m_import->resume()));
}

void TransfertDonnees::reponseImport(const QString &evenement, const QString &valeur)
{
    if (evenement != EventNames::importerDonnees)
        return;
    fermerDialogue();
    if (!m_import)
        return;
    std::unique_ptr<ImportDonnees> import = std::move(m_import);
    if (valeur != QStringLiteral("Oui"))
        return;
    if (const std::optional<QString> erreur = import->appliquer())
        afficher(*erreur);
    else
        afficher(QStringLiteral("Vos données ont été importées."));
}

void TransfertDonnees::demander(const QString &texte)
{
    fermerDialogue();
    m_dialogue = new BoiteDeDialogue(texte);
    m_dialogue->nom = EventNames::importerDonnees;
    m_page->addChild(m_dialogue);
    MonSingleton::getInstance()->dispatcherEvenement.add(
        this, [this](const QString &evenement, const QString &valeur) {
            reponseImport(evenement, valeur);
        });
}

void TransfertDonnees::afficher(const QString &texte)
{
    fermerDialogue();
    m_dialogue = new BoiteDeDialogue(texte);
    m_dialogue->nom = EventNames::messageDonnees;
    // A message has one answer: its "Oui" becomes "OK", in the middle of the panel.
    m_dialogue->bt1->setText(QStringLiteral("OK"));
    m_dialogue->bt1->setPosition(m_dialogue->bt2->x() / 2 + m_dialogue->bt1->x() / 2,
                                 m_dialogue->bt1->y());
    m_dialogue->bt2->setVisible(false);
    m_page->addChild(m_dialogue);
    MonSingleton::getInstance()->dispatcherEvenement.add(
        this, [this](const QString &evenement, const QString &) {
            if (evenement == EventNames::messageDonnees)
                fermerDialogue();
        });
}

void TransfertDonnees::fermerDialogue()
{
    MonSingleton::getInstance()->dispatcherEvenement.remove(this);
    if (!m_dialogue)
        return;
    BoiteDeDialogue *dialogue = m_dialogue;
    m_dialogue = nullptr;
    m_page->removeChild(dialogue);
    dialogue->release();
    // Its button is still delivering the tap that brought us here.
    dialogue->deleteLater();
}
