#include "MesClass/notes/FichierNotes.h"

#include "kavel/fichier/StoredText.h"
#include "kavel/fichier/XmlTexte.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <pugixml.hpp>

#include <cstring>

std::optional<QList<FichierNotes::Note>> FichierNotes::lire(const QString &document)
{
    pugi::xml_document doc;
    if (!XmlTexte::lireData(doc, document.toUtf8()))
        return std::nullopt;
    QList<Note> notes;
    for (const pugi::xml_node &element : doc.document_element().children()) {
        if (element.type() != pugi::node_element)
            continue;
        if (std::strcmp(element.name(), "texte") == 0) {
            // The text as typed, line breaks and surrounding spaces included.
            QByteArray octets;
            for (const pugi::xml_node &enfant : element.children())
                if (enfant.type() == pugi::node_pcdata || enfant.type() == pugi::node_cdata)
                    octets += enfant.value();
            // Decoded as is: QString::fromUtf8 would drop a leading U+FEFF the user typed.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                          QStringDecoder::Flag::Stateless);
            notes.append({false, utf8.decode(octets), 0});
        } else if (std::strcmp(element.name(), "image") == 0) {
            notes.append({true, XmlTexte::texte(element), XmlTexte::entier(element, "id", 0)});
        }
    }
    return notes;
}

QString FichierNotes::ecrire(const QList<Note> &notes)
{
    pugi::xml_document doc;
    pugi::xml_node data = doc.append_child("data");
    int rangTexte = 0;
    for (const Note &note : notes) {
        pugi::xml_node element = data.append_child(note.image ? "image" : "texte");
        element.append_attribute("id") = note.image ? note.id : rangTexte++;
        const QByteArray octets = texteStockable(note.contenu).toUtf8();
        if (!octets.isEmpty())
            element.append_child(pugi::node_pcdata).set_value(octets.constData());
    }
    return XmlTexte::ecrire(doc, false);
}

bool FichierNotes::tient(const QString &document)
{
    return StoredText::encode(document).has_value();
}

QString FichierNotes::texteStockable(const QString &texte)
{
    QString propre;
    propre.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate()) {
            propre += c;
            propre += texte.at(++i);
            continue;
        }
        if (c.isSurrogate())
            continue;
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF)
            continue;
        propre += c;
    }
    return propre;
}

bool FichierNotes::estNomImage(const QString &racine, const QString &nom)
{
    if (!nom.startsWith(racine + QStringLiteral("img")) || !nom.endsWith(QStringLiteral(".jpg")))
        return false;
    const QString numero = nom.mid(racine.size() + 3, nom.size() - racine.size() - 3 - 4);
    static const QRegularExpression chiffres(QStringLiteral("^[0-9]+$"));
    return chiffres.match(numero).hasMatch();
}
