#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

#include "MesClass/ecrit/EntreeErreur.h"

class IndexParId;
namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

class FichierErreurs;

/// @brief What the mistakes file does not say, kept beside it in `sauvSuiviErreurs.xml`: per
/// mistake the candidate's last wrong answer and how many times the question was answered
/// right since. Twice right and the mistake leaves the list; wrong again and the count starts
/// over. Only mistakes still in the list are kept, so the file stays as small as the list.
class SuiviErreurs
{
public:
    static constexpr auto nomFichier = "sauvSuiviErreurs.xml";
    /// Right answers since the last wrong one that take a question off the list.
    static constexpr int justesPourSortir = 2;
    /// A kept wrong answer is cut to this many characters.
    static constexpr int longueurTapeeMax = 120;

    /// The result of one row of a marked test, as the lists need it.
    struct Resultat
    {
        EntreeErreur entree; ///< the question as the mistakes file keeps it
        bool juste = false;
        QString tapee; ///< what the candidate typed
    };

    SuiviErreurs();
    ~SuiviErreurs();
    SuiviErreurs(SuiviErreurs &&) noexcept;
    SuiviErreurs &operator=(SuiviErreurs &&) noexcept;

    /// Reads the file's UTF-8 text; an empty or unreadable text gives an empty record.
    static SuiviErreurs lireOctets(const QByteArray &utf8);
    bool estLisible() const { return m_lisible; }

    int justes(const QString &id) const;
    /// The last wrong answer kept for the mistake; empty when none was kept.
    QString derniereTapee(const QString &id) const;

    /// Applies a marked test to both lists, rows in page order. A wrong row goes to the front
    /// of the mistakes (when `enregistrerFausses`) and its count starts over; a right row that
    /// is a mistake counts once more and leaves both lists at the second time. Returns the ids
    /// that left the list.
    QStringList appliquer(FichierErreurs &erreurs, const QList<Resultat> &resultats,
                          bool enregistrerFausses);
    /// Takes the mistake off both lists at once (an answer counted as right by the candidate).
    void retirer(FichierErreurs &erreurs, const QString &id);

    QByteArray octets() const;

private:
    void fausse(const QString &id, const QString &tapee);
    int juste(const QString &id);
    void oublier(const QString &id);
    /// Drops what belongs to no mistake of the list.
    void garderSeulement(const QSet<QString> &ids);

    pugi::xml_node trouver(const QString &id) const;

    std::unique_ptr<pugi::xml_document> m_document;
    // The entries by id: a marked fiche looks each of its rows up.
    std::unique_ptr<IndexParId> m_suivis;
    bool m_lisible = false;
};
