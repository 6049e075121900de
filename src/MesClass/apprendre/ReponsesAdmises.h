#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace pugi {
class xml_document;
}

/// @brief The answers the candidate asked to count as right although the marking refused
/// them, kept in `sauvReponsesAdmises.xml`: per question, the typed form (normalised as the
/// marking normalises it) that is accepted for that question from then on on this device, and
/// the answer as typed, to show it back.
class ReponsesAdmises
{
public:
    static constexpr auto nomFichier = "sauvReponsesAdmises.xml";
    /// Typed forms longer than this are not kept: no real answer is that long.
    static constexpr int longueurMax = 200;

    ReponsesAdmises();
    ~ReponsesAdmises();
    ReponsesAdmises(ReponsesAdmises &&) noexcept;
    ReponsesAdmises &operator=(ReponsesAdmises &&) noexcept;

    /// Reads the file's UTF-8 text; an empty or unreadable text gives no claim.
    static ReponsesAdmises lireOctets(const QByteArray &utf8);
    bool estLisible() const { return m_lisible; }

    /// Whether the typed answer, once normalised, was accepted for that question.
    bool estAdmise(const QString &question, const QString &tapee) const;
    /// Accepts the typed answer for the question from now on; false when it is too long.
    bool ajouter(const QString &question, const QString &tapee);
    int nombre() const;

    /// One answer counted as right: the question as asked, and the answer as the candidate
    /// typed it (the normalised form kept, for a claim stored without it).
    struct Admise
    {
        QString question;
        QString forme;
    };
    /// The claims, oldest first.
    QList<Admise> liste() const;
    /// Takes back the claim at `index` in liste(); false when there is none there.
    bool retirer(int index);

    /// The document's XML text; should it exceed one stored text, the oldest claims go.
    QByteArray octets() const;

private:
    std::unique_ptr<pugi::xml_document> m_document;
    bool m_lisible = false;
};
