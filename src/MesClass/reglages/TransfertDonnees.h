#pragma once

#include <QObject>
#include <QPointer>

#include "MesClass/reglages/AvancementSauvegarde.h"
#include "kavel/sauvegarde/ArchiveSauvegarde.h"

#include <functional>
#include <memory>

class BoiteDeDialogue;
class BoiteMessage;
class Container;
class CopieAvantImport;
class DemandeConfirmation;

/// @brief The backup actions of the information page: "Exporter mes données" writes every
/// stored file into one archive the user places with the system's chooser; "Importer des
/// données" checks an archive, says what it holds and, once the user agrees, puts it in place
/// of the current data, which are kept aside. Every outcome is told in a message on the page.
class TransfertDonnees final : public QObject
{
    Q_OBJECT
public:
    /// Questions and messages go on `page`, which owns this object.
    explicit TransfertDonnees(Container *page);
    ~TransfertDonnees() override;

    /// The page's own, made on first use.
    static TransfertDonnees *pour(Container *page);

    void exporter();
    void importer();
    /// "Revenir aux données d'avant l'import": asks, then puts the copy kept by the last
    /// import in place of the current data (kept aside in turn).
    void revenirAvantImport();
    /// Removes that copy, once the user agrees.
    void effacerAvantImport();
    /// Whether an import left a copy to go back to: the two actions above are offered only then.
    static bool copieAvantImportExiste();

    /// The question before an import, while it shows.
    BoiteDeDialogue *question() const;
    /// The outcome's message, while it shows.
    BoiteMessage *message() const;
    /// What shows while an export or an import's check runs, or nullptr.
    AvancementSauvegarde *avancement() const;

    /// An export or an import's check runs on its thread (one at a time in the whole app).
    static bool enCours();
    /// Waits for that work and handles its end here (at the app's end, and in tests).
    static void attendre();

private:
    void fichierExportChoisi(const QString &chemin);
    void fichierImportChoisi(const QString &chemin);
    void appliquerImport();
    void demanderImport(std::shared_ptr<ImportSauvegarde> import);
    /// Runs `travail` on a thread of its own under a progress panel; then, on the event thread,
    /// `fin` with this object, or `sansPage` when the page that asked is gone.
    void lancer(const QString &quoi, std::function<void(const ProgresSauvegarde &)> travail,
                std::function<void(TransfertDonnees *)> fin, std::function<void()> sansPage);
    void retirerAvancement();
    void dansLeNouveauDossier(const QString &message);
    void ecouterChoix(void (TransfertDonnees::*suite)(const QString &));
    bool occupe() const;
    /// Nothing of ours shows and no backup runs elsewhere (that one is said).
    bool libre() const;
    /// The backup module, when it is there and free; otherwise nullptr, and why is said.
    ArchiveSauvegarde *archivePrete() const;
    /// The copy from before the last import is kept; otherwise that is said.
    bool copieGardee(const CopieAvantImport &copie) const;

    Container *m_page = nullptr;
    DemandeConfirmation *m_confirmation = nullptr;
    std::shared_ptr<ImportSauvegarde> m_import;
    /// A page that leaves may take its children away before this object goes.
    QPointer<AvancementSauvegarde> m_avancement;
};
