#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

/// @brief The small glue between pugixml documents and the app's texts, shared by the readers
/// and writers of the stored documents.
namespace XmlTexte {
/// Parses UTF-8 XML with the default options (a bare '&' stays a literal). True when the text
/// is well-formed and its root element is `data`; otherwise the document is left empty.
bool lireData(pugi::xml_document &document, const QByteArray &utf8);
/// The element's text content (its text and CDATA children), trimmed at both ends.
QString texte(const pugi::xml_node &element);
/// The element's whole text: the text and CDATA of all its descendants, in document order
/// (the words inside inline markup such as <b> included), trimmed at both ends.
QString texteEntier(const pugi::xml_node &element);
/// The attribute as a whole number, or `defaut` when it is absent, empty or no number.
int entier(const pugi::xml_node &element, const char *attribut, int defaut);
/// The document's XML text, indented; with `declaration`, headed by an XML declaration.
QString ecrire(const pugi::xml_document &document, bool declaration);
/// The same text as UTF-8, as the stored files keep it.
QByteArray ecrireOctets(const pugi::xml_document &document, bool declaration);
} // namespace XmlTexte
