#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class BoiteDeDialogue;
class Container;
class ImportDonnees;

/// @brief The backup actions of the information page: "Exporter mes données" writes every
/// stored file into one archive the user places with the system's chooser; "Importer des
/// données" checks an archive, says what it holds and, once the user agrees, puts it in place
/// of the current data, which are kept aside. Every outcome is told in a dialog on the page.
class TransfertDonnees final : public QObject
{
    Q_OBJECT
public:
    /// Dialogs go on `page`, which owns this object.
    explicit TransfertDonnees(Container *page);
    ~TransfertDonnees() override;

    /// The page's own, made on first use.
    static TransfertDonnees *pour(Container *page);

    void exporter();
    void importer();

    /// The dialog on screen, if any (the question or a message).
    BoiteDeDialogue *dialogue() const;

private:
    void fichierExportChoisi(const QString &chemin);
    void fichierImportChoisi(const QString &chemin);
    void reponseImport(const QString &evenement, const QString &valeur);
    void demander(const QString &texte);
    void afficher(const QString &texte);
    void fermerDialogue();
    void ecouterChoix(void (TransfertDonnees::*suite)(const QString &));

    Container *m_page = nullptr;
    QPointer<BoiteDeDialogue> m_dialogue;
    std::unique_ptr<ImportDonnees> m_import;
};
