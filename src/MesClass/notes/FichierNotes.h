#pragma once

#include <QList>
#include <QString>

#include <optional>

/// @brief The notes file of a content page, page name + "plus.xml": a `data` root with one
/// child per note in display order, `texte` (attribute `id` = the rank among the texts; the
/// text as character data) or `image` (attribute `id` = the photo's number; its file name).
/// The whole document is one stored text, so it holds at most 65,535 bytes of UTF-8.
class FichierNotes final
{
public:
    struct Note
    {
        bool image = false;
        /// The text of a text note, or the file name of a photo.
        QString contenu;
        /// The photo's number (texts: unused when writing, their rank is written).
        int id = 0;
    };

    /// The notes of a document, or nothing when it is no well-formed `data` document.
    /// Elements of other names are skipped.
    static std::optional<QList<Note>> lire(const QString &document);
    /// The document of these notes, written without a declaration.
    static QString ecrire(const QList<Note> &notes);
    /// Whether the document fits in one stored text.
    static bool tient(const QString &document);
    /// The text without the characters an XML document cannot carry (control characters other
    /// than tab and line breaks, lone surrogates, U+FFFE and U+FFFF).
    static QString texteStockable(const QString &texte);

    /// The notes file of a page and the file of one of its photos.
    static QString nomFichier(const QString &racine) { return racine + QStringLiteral("plus.xml"); }
    static QString nomImage(const QString &racine, int id)
    {
        return racine + QStringLiteral("img") + QString::number(id) + QStringLiteral(".jpg");
    }
    /// Whether the name is that of one of this page's photo files (only those are ever deleted).
    static bool estNomImage(const QString &racine, const QString &nom);
};
