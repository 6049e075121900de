#pragma once

#include <QObject>

#include <memory>

class BoiteDeDialogue;
class BoiteMessage;
class Container;
class DemandeConfirmation;
class ImportSauvegarde;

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

    /// The question before an import, while it shows.
    BoiteDeDialogue *question() const;
    /// The outcome's message, while it shows.
    BoiteMessage *message() const;

private:
    void fichierExportChoisi(const QString &chemin);
    void fichierImportChoisi(const QString &chemin);
    void appliquerImport();
    void dansLeNouveauDossier(const QString &message);
    void ecouterChoix(void (TransfertDonnees::*suite)(const QString &));
    bool occupe() const;

    Container *m_page = nullptr;
    DemandeConfirmation *m_confirmation = nullptr;
    std::unique_ptr<ImportSauvegarde> m_import;
};
