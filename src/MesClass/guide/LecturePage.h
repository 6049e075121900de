#pragma once

#include <QString>

#include <optional>

#include <pugixml.hpp>

/// @brief How the content files' elements and attributes are read: whole numbers, zoom, action
/// codes, plain captions and rich text, each with the app's fallbacks for missing or odd values.
class LecturePage final
{
public:
    /// The attribute's text, empty when absent.
    static QString attribut(const pugi::xml_node &element, const char *nom);
    /// The integer part of the number written; absent, empty or not a number gives 0.
    static int entier(const pugi::xml_node &element, const char *nom);
    /// The picture zoom: a decimal number; absent, empty, 0 or not a number gives 1.
    static qreal zoom(const pugi::xml_node &element);
    /// An action code compared as a number (" 07 " is 7); nothing when empty or not a number.
    static std::optional<qreal> code(const QString &texte);
    /// The element's text as a caption; whitespace only gives an empty text.
    static QString texte(const pugi::xml_node &element);
    /// The element's content as markup for a text area: plain text is escaped so that it shows
    /// as written, inline markup (b, u, br, a) is kept.
    static QString texteRiche(const pugi::xml_node &element);
    /// Parses a content document; nothing when it is not well-formed or its root is not `data`.
    static std::optional<pugi::xml_node> racine(pugi::xml_document &document,
                                                const QByteArray &data);
};
