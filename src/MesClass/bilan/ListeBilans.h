#pragma once

#include <utility>

#include <QList>
#include <QString>
#include <QStringList>

#include "MesClass/bilan/EntreeBilan.h"

/// @brief The list of saved assessment sheets (`percliste.xml`), oldest first, at most ten:
/// the numbering of new sheets and which sheet files fall out of the list. The sheet page
/// adds to it and the saved-sheets page shows it; file reads, writes and deletions stay with
/// the pages.
class ListeBilans
{
public:
    static constexpr int nombreMax = 10;
    /// The highest sheet number: one save a minute for a year and a half stays below it, and
    /// one above it never overflows. A list entry beyond names no sheet of ours.
    static constexpr int idMax = 999999;
    /// The prefix of the shipped sheet's files, the one the saved-sheets page lists.
    static inline const QString prefixeModele = QStringLiteral("perc");

    /// Reads the list's text; an empty or unreadable text gives an empty list. Entries without
    /// a readable `id` from 0 to idMax name no sheet and are left out.
    static ListeBilans lire(const QString &texte);

    /// The entries, oldest first.
    const QList<EntreeBilan> &entrees() const & { return m_entrees; }
    /// A temporary document hands its list over, so a loop over lire(...).entrees() is safe.
    QList<EntreeBilan> entrees() && { return std::move(m_entrees); }

    /// The number of the next sheet: 0 for an empty list, otherwise one above the highest
    /// listed number, so that no listed sheet is ever overwritten; past idMax, the lowest
    /// number no entry names.
    int prochainId() const;
    /// Whether an entry names that sheet number.
    bool nomme(int id) const;

    /// Appends the entry under prochainId() (its id is set) and drops the oldest entries while
    /// more than ten remain. Returns the numbers whose sheet files are to be deleted.
    QList<int> ajouter(EntreeBilan entree);
    /// The same under a number chosen by the caller (at least prochainId()).
    QList<int> ajouter(EntreeBilan entree, int id);

    /// The list's XML text: no declaration, one `bilan` per line, attributes in the file's order.
    QString texte() const;

    /// The list file's name for a prefix: "perc" gives "percliste.xml".
    static QString nomListe(const QString &prefixe);
    /// A sheet file's name: "perc" and 3 give "perc3.xml".
    static QString nomFeuille(const QString &prefixe, int id);

    /// The word for a manoeuvre mark: "ÉCHEC" for -1, "BON" for 0, empty otherwise.
    static QString manoeuvre(int valeur);
    /// The five summary lines of a row of the saved-sheets page.
    static QStringList resume(const EntreeBilan &entree);

private:
    QList<EntreeBilan> m_entrees;
};
