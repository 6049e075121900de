#pragma once

#include <QDate>
#include <QString>

/// @brief The daily review's settings, kept in the settings file `reglages.xml` beside the
/// text size: `<revisions examen="2027-03-01" nouvelles="10"/>`, written only once the
/// candidate changed one of them. The exam date is that of the off-road test.
class ReglageRevisions final
{
public:
    static constexpr int nouvellesMin = 1;
    static constexpr int nouvellesMax = 50;
    static constexpr int nouvellesParDefaut = 10;

    QDate examen() const { return m_examen; }
    /// An invalid date takes the date away.
    void setExamen(const QDate &jour) { m_examen = jour; }
    int nouvellesParJour() const { return m_nouvelles; }
    /// Held between the bounds.
    void setNouvellesParJour(int nombre);

    bool estParDefaut() const { return !m_examen.isValid() && m_nouvelles == nouvellesParDefaut; }

    /// The settings in the file's text; the defaults where the text says nothing or is no
    /// settings file.
    static ReglageRevisions lire(const QString &texte);
    /// The file's text `texte` (whatever else it holds kept as it is) with these settings.
    QString dansTexte(const QString &texte) const;

private:
    QDate m_examen;
    int m_nouvelles = nouvellesParDefaut;
};
