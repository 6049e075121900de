#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace pugi {
class xml_document;
}

/// @brief The score history `sauvEcrit.xml` of the written-test menu: per fiche the values of
/// its last five results (oldest first) and every score taken. The menu owns it; file reads and
/// writes stay with the page.
///
/// Whatever text it is given, the history holds at least the fiches asked for, each with five
/// points: a missing or unreadable file starts empty, short fiches are completed.
class HistoriqueScores
{
public:
    static constexpr int nombrePoints = 5;

    HistoriqueScores();
    ~HistoriqueScores();
    HistoriqueScores(HistoriqueScores &&) noexcept;
    HistoriqueScores &operator=(HistoriqueScores &&) noexcept;

    /// Reads a history text (empty for no file) for a menu of `nbFiches` tiles.
    static HistoriqueScores lire(const QString &texte, int nbFiches);
    /// The same from the text's UTF-8 bytes, as the file keeps them.
    static HistoriqueScores lireOctets(const QByteArray &utf8, int nbFiches);

    /// False when the text given was missing or unreadable and the history started empty.
    bool estLisible() const { return m_lisible; }
    int nombreFiches() const;
    /// The five point values of a fiche (index from 0), oldest first: 0 no result, 1 up to
    /// 8 correct, 2 for 9, 3 for 10. Out-of-range values read as 0.
    QList<int> points(int indexFiche) const;
    /// Every score recorded for the fiche, in the order taken.
    QList<int> scores(int indexFiche) const;
    /// The fiche's newest `nombre` scores, in the order taken: the end of scores(indexFiche),
    /// without reading the others.
    QList<int> derniersScores(int indexFiche, int nombre) const;

    /// The point value of a score: 3 for 10, 2 for 9, 1 otherwise.
    static int valeurPoint(int score);
    /// Shifts the fiche's points towards the oldest, puts the new value last and appends the
    /// score. Indexes outside the history are ignored.
    void enregistrerScore(int indexFiche, int score);
    /// Replaces the fiche's newest result (its last point and last score), as when a refused
    /// answer is counted as right afterwards. Does nothing for a fiche with no score.
    void corrigerDernierScore(int indexFiche, int score);

    /// What the written text had to leave out to fit one stored text.
    enum class Rognage
    {
        Rien,
        /// The oldest scores of the fiches holding the most (nothing reads them back; the
        /// points stay).
        AnciensScores,
        /// Besides any old scores, whatever the menu does not read: elements, attributes and
        /// text of no use, points past the fifth, fiches past the menu's tiles.
        Etrangers
    };

    /// The document's XML text. Should it exceed one stored text, what the menu never reads
    /// is left out first, then the oldest scores; `rognage`, when given, says which.
    QString texte() const;
    /// The same text as UTF-8.
    QByteArray octets(Rognage *rognage = nullptr) const;

private:
    /// A copy holding only what the menu reads. `retire` tells whether anything was left out.
    void copierUtile(pugi::xml_document &copie, bool &retire) const;

    std::unique_ptr<pugi::xml_document> m_document;
    int m_nbFiches = 0;
    bool m_lisible = false;
};
