#pragma once

#include <utility>

#include <QByteArray>
#include <QList>
#include <QString>

#include "MesClass/bilan/ElementBilan.h"
#include "MesClass/bilan/EntreeBilan.h"

/// @brief An assessment sheet document (the template or a saved sheet) with its marks: the
/// total and verdict rules, the list entry and the saved-sheet text. The sheet page owns one
/// and keeps the marks in it; the page reads the files and SauvegardeBilan writes them.
class FeuilleBilan
{
public:
    static inline const QString favorable = QStringLiteral("FAVORABLE");
    static inline const QString insuffisant = QStringLiteral("INSUFFISANT");

    /// Reads a sheet document. Marks outside what a line offers read as not marked.
    static FeuilleBilan lire(const QByteArray &xml);

    /// False when the text is not well-formed or its root is not `data`; the sheet is empty.
    bool estValide() const { return m_valide; }
    /// The element children of the document, in order, those not shown included.
    const QList<ElementBilan> &elements() const & { return m_elements; }
    /// A temporary document hands its list over, so a loop over lire(...).elements() is safe.
    QList<ElementBilan> elements() && { return std::move(m_elements); }

    /// From the last `h0`: its text, the file-name prefix and the verdict threshold.
    QString titre() const { return m_titre; }
    QString nomFichier() const { return m_nomFichier; }
    /// The list file's name: the prefix followed by "liste.xml".
    QString nomListe() const { return m_nomFichier + QStringLiteral("liste.xml"); }
    /// The saved sheet's file name for a number: prefix, number, ".xml".
    QString nomFichierFeuille(int id) const;
    int miniPoint() const { return m_miniPoint; }

    /// Marks the `phase` or `manoe` element at `index` in elements(); other indexes are ignored.
    void setValeur(int index, int valeur);

    /// Sum of the marks of 0 or more of the phase lines.
    int total() const;
    /// True when a phase line is marked "E" (-1).
    bool elimine() const;
    /// The mark of the first (rang 0) or second (rang 1) manoeuvre line; -2 when absent.
    int manoeuvre(int rang) const;
    /// "FAVORABLE" when the total is above the threshold, nothing is eliminatory and one of the
    /// first two manoeuvres is passed; "INSUFFISANT" otherwise.
    QString verdict() const;
    /// The most points the phase lines can give together.
    int maximum() const;
    /// Why the verdict is "INSUFFISANT", in French, one reason after another; empty when it
    /// is "FAVORABLE".
    QString raisonInsuffisant() const;

    /// The list entry of this sheet saved now (its id is set by the list).
    EntreeBilan entreeListe(const QString &date, const QString &heure) const;
    /// The saved sheet's text: the save paragraph first, then every element with its marks.
    QString texteSauvegarde(const QString &date, const QString &heure) const;

private:
    bool m_valide = false;
    QList<ElementBilan> m_elements;
    QString m_titre;
    QString m_nomFichier;
    int m_miniPoint = 0;
};
