#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <memory>

namespace pugi {
class xml_document;
}

/// @brief Every written test taken, in the order taken, with its date, kept in
/// `sauvProgres.xml` for the progress page's chart (the score history keeps scores per fiche
/// but not when they were taken). The newest entries are kept within a bound.
class JournalProgres
{
public:
    static constexpr auto nomFichier = "sauvProgres.xml";
    /// Tests kept; the oldest go first.
    static constexpr int nombreMax = 600;

    struct Test
    {
        QDateTime quand;
        int fiche = 0; ///< index of the fiche's tile, from 0
        int score = 0;
    };

    JournalProgres();
    ~JournalProgres();
    JournalProgres(JournalProgres &&) noexcept;
    JournalProgres &operator=(JournalProgres &&) noexcept;

    /// Reads the file's UTF-8 text; an empty or unreadable text gives an empty journal.
    static JournalProgres lireOctets(const QByteArray &utf8);
    bool estLisible() const { return m_lisible; }

    void ajouter(const QDateTime &quand, int fiche, int score);
    /// Replaces the score of the fiche's newest test (a refused answer counted as right).
    void corrigerDernier(int fiche, int score);
    QList<Test> tests() const;

    /// The journal's XML text. Should it exceed one stored text, what the progress page never
    /// reads is left out, then the oldest tests; `etrangers`, when given, tells whether
    /// anything but tests was left out.
    QByteArray octets(bool *etrangers = nullptr) const;

private:
    std::unique_ptr<pugi::xml_document> m_document;
    bool m_lisible = false;
};
