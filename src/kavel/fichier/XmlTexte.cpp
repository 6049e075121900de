#include "kavel/fichier/XmlTexte.h"

#include <cstring>
#include <string>

#include <QByteArrayView>

namespace {
class EcrivainTexte final : public pugi::xml_writer
{
public:
    void write(const void *data, size_t size) override
    {
        m_octets.append(static_cast<const char *>(data), qsizetype(size));
    }
    QByteArray m_octets;
};
} // namespace

namespace XmlTexte {
bool lireData(pugi::xml_document &document, const QByteArray &utf8)
{
    const pugi::xml_parse_result resultat = document.load_buffer(
        utf8.constData(), size_t(utf8.size()), pugi::parse_default, pugi::encoding_auto);
    if (resultat && std::strcmp(document.document_element().name(), "data") == 0)
        return true;
    document.reset();
    return false;
}

QString texte(const pugi::xml_node &element)
{
    QByteArray octets;
    for (const pugi::xml_node &enfant : element.children())
        if (enfant.type() == pugi::node_pcdata || enfant.type() == pugi::node_cdata)
            octets += enfant.value();
    return QString::fromUtf8(octets).trimmed();
}

namespace {
// Walks the element without recursion: a stored file nested very deep costs no stack.
class LecteurTexte final : public pugi::xml_tree_walker
{
public:
    bool for_each(pugi::xml_node &noeud) override
    {
        if (noeud.type() == pugi::node_pcdata || noeud.type() == pugi::node_cdata)
            m_octets += noeud.value();
        return true;
    }
    QByteArray m_octets;
};
} // namespace

QString texteEntier(const pugi::xml_node &element)
{
    LecteurTexte lecteur;
    pugi::xml_node noeud = element;
    noeud.traverse(lecteur);
    return QString::fromUtf8(lecteur.m_octets).trimmed();
}

int entier(const pugi::xml_node &element, const char *attribut, int defaut)
{
    bool ok = false;
    const int valeur = QByteArrayView(element.attribute(attribut).value()).trimmed().toInt(&ok);
    return ok ? valeur : defaut;
}

QString ecrire(const pugi::xml_document &document, bool declaration)
{
    return QString::fromUtf8(ecrireOctets(document, declaration));
}

QByteArray ecrireOctets(const pugi::xml_document &document, bool declaration)
{
    EcrivainTexte ecrivain;
    unsigned int format = pugi::format_indent;
    if (!declaration)
        format |= pugi::format_no_declaration;
    document.save(ecrivain, "  ", format, pugi::encoding_utf8);
    return ecrivain.m_octets;
}
} // namespace XmlTexte
