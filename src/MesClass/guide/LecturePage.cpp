#include "MesClass/guide/LecturePage.h"

#include <QByteArray>

#include <cmath>
#include <sstream>

QString LecturePage::attribut(const pugi::xml_node &element, const char *nom)
{
    return QString::fromUtf8(element.attribute(nom).value());
}

int LecturePage::entier(const pugi::xml_node &element, const char *nom)
{
    bool ok = false;
    const double valeur = attribut(element, nom).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(valeur) || std::abs(valeur) > 1e9)
        return 0;
    return int(valeur);
}

qreal LecturePage::zoom(const pugi::xml_node &element)
{
    bool ok = false;
    const double valeur = attribut(element, "zoom").trimmed().toDouble(&ok);
    if (!ok || valeur == 0 || !std::isfinite(valeur))
        return 1;
    return valeur;
}

std::optional<qreal> LecturePage::code(const QString &texte)
{
    bool ok = false;
    const double valeur = texte.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return valeur;
}

QString LecturePage::texte(const pugi::xml_node &element)
{
    QString resultat;
    for (const pugi::xml_node &enfant : element.children())
        if (enfant.type() == pugi::node_pcdata || enfant.type() == pugi::node_cdata)
            resultat += QString::fromUtf8(enfant.value());
    resultat = resultat.trimmed();
    return resultat;
}

QString LecturePage::texteRiche(const pugi::xml_node &element)
{
    bool balises = false;
    for (const pugi::xml_node &enfant : element.children())
        if (enfant.type() == pugi::node_element)
            balises = true;
    if (!balises)
        return texte(element).toHtmlEscaped();
    std::ostringstream sortie;
    for (const pugi::xml_node &enfant : element.children())
        enfant.print(sortie, "", pugi::format_raw);
    const QString markup = QString::fromStdString(sortie.str());
    return markup.trimmed().isEmpty() ? QString() : markup;
}

std::optional<pugi::xml_node> LecturePage::racine(pugi::xml_document &document,
                                                  const QByteArray &data)
{
    const pugi::xml_parse_result lu =
        document.load_buffer(data.constData(), size_t(data.size()),
                             pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!lu)
        return std::nullopt;
    const pugi::xml_node data_ = document.document_element();
    if (!data_ || std::string_view(data_.name()) != "data")
        return std::nullopt;
    return data_;
}
