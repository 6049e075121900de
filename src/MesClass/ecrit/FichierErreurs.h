#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <memory>

#include "MesClass/ecrit/EntreeErreur.h"

class IndexParId;
namespace pugi {
class xml_document;
}

/// @brief The mistakes file `sauvQuestMauv.xml`: `question`/`reponse` pairs, newest first, at
/// most one entry per identifier. The test page adds to it, the review lists it; file reads
/// and writes stay with the pages.
class FichierErreurs
{
public:
    static constexpr auto nomFichier = "sauvQuestMauv.xml";

    FichierErreurs();
    ~FichierErreurs();
    FichierErreurs(FichierErreurs &&) noexcept;
    FichierErreurs &operator=(FichierErreurs &&) noexcept;

    /// Reads the file's text; an empty or unreadable text gives an empty file.
    static FichierErreurs lire(const QString &texte);
    /// The same from the text's UTF-8 bytes, as the file keeps them.
    static FichierErreurs lireOctets(const QByteArray &utf8);
    /// False when the text given to lire() was not a readable mistakes file (the file then
    /// started empty).
    bool estLisible() const { return m_lisible; }

    /// The identifier of a row (index 0 to 9 on the page) of a fiche: "index-fiche".
    static QString identifiant(int indexLigne, int fiche);

    /// Records one wrong row: its old entry, if any, is removed and the new one goes to the
    /// front. A test records its wrong rows from index 0 to 9, so its highest row ends first.
    void ajouterErreur(const EntreeErreur &entree);

    /// The entries in file order, each `reponse` paired with the `question` before it, as the
    /// review shows them.
    QList<EntreeErreur> entrees() const;

    /// Whether an entry carries this identifier.
    bool contient(const QString &id) const;
    /// Removes the entry of this identifier, if any.
    void retirer(const QString &id);
    /// Every identifier in the file.
    QSet<QString> identifiants() const;

    /// The document's XML text, with the escaping XML needs. Should it exceed one stored text,
    /// the oldest entries are dropped until it fits.
    QString texte() const;
    /// The same text as UTF-8.
    QByteArray octets() const;

private:
    void retirer(const QByteArray &id);

    std::unique_ptr<pugi::xml_document> m_document;
    // The entries by id, question and answer: a marked fiche looks each row up.
    std::unique_ptr<IndexParId> m_questions;
    std::unique_ptr<IndexParId> m_reponses;
    bool m_lisible = false;
};
