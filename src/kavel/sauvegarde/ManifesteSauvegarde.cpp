#include "kavel/sauvegarde/ManifesteSauvegarde.h"

#include "kavel/fichier/XmlTexte.h"
#include "kavel/sauvegarde/LimitesSauvegarde.h"

#include <QSet>

#include <pugixml.hpp>

const QString ManifesteSauvegarde::nomEntree = QStringLiteral("permisd-sauvegarde.xml");
const QString ManifesteSauvegarde::prefixeFichiers = QStringLiteral("fichiers/");

namespace {
const char *const application = "permisd";

bool estHexSha256(const QByteArray &texte)
{
    if (texte.size() != 64)
        return false;
    for (const char c : texte) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}
// The format number, written in plain digits only ("1abc" or " 1" is no number).
std::optional<int> formatDe(const pugi::xml_node &data)
{
    const QByteArray texte(data.attribute("format").value());
    if (texte.isEmpty() || texte.size() > 9)
        return std::nullopt;
    for (const char c : texte) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    return texte.toInt();
}
} // namespace

QString ManifesteSauvegarde::nomPropose(const QDate &jour)
{
    return QStringLiteral("permisd-sauvegarde-%1.zip").arg(jour.toString(Qt::ISODate));
}

bool ManifesteSauvegarde::cheminSur(const QString &chemin)
{
    if (chemin.isEmpty() || chemin.size() > 255 || chemin.startsWith(QLatin1Char('/')))
        return false;
    for (const QChar c : chemin) {
        if (c.unicode() < 0x20 || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.unicode() == 0x7F)
            return false;
    }
    const QStringList segments = chemin.split(QLatin1Char('/'));
    if (segments.size() > LimitesSauvegarde::profondeurMax)
        return false;
    for (const QString &segment : segments) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return false;
    }
    return true;
}

QByteArray ManifesteSauvegarde::ecrire() const
{
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    data.append_attribute("application") = application;
    data.append_attribute("format") = format;
    data.append_attribute("version") = version.toUtf8().constData();
    data.append_attribute("date") = date.toString(Qt::ISODate).toUtf8().constData();
    for (const Fichier &fichier : fichiers) {
        pugi::xml_node element = data.append_child("fichier");
        element.append_attribute("nom") = fichier.nom.toUtf8().constData();
        element.append_attribute("taille") = static_cast<long long>(fichier.taille);
        element.append_attribute("sha256") = fichier.sha256.constData();
    }
    return XmlTexte::ecrireOctets(document, true);
}

std::optional<ManifesteSauvegarde> ManifesteSauvegarde::lire(const QByteArray &xml)
{
    pugi::xml_document document;
    if (!XmlTexte::lireData(document, xml))
        return std::nullopt;
    const pugi::xml_node data = document.child("data");
    if (QByteArray(data.attribute("application").value()) != application ||
        formatDe(data) != format)
        return std::nullopt;

    ManifesteSauvegarde manifeste;
    manifeste.version = QString::fromUtf8(data.attribute("version").value());
    manifeste.date =
        QDateTime::fromString(QString::fromUtf8(data.attribute("date").value()), Qt::ISODate);
    QSet<QString> vus;
    for (const pugi::xml_node &element : data.children("fichier")) {
        Fichier fichier;
        fichier.nom = QString::fromUtf8(element.attribute("nom").value());
        const char *taille = element.attribute("taille").value();
        bool nombre = false;
        fichier.taille = QByteArray(taille).toLongLong(&nombre);
        fichier.sha256 = QByteArray(element.attribute("sha256").value());
        if (!cheminSur(fichier.nom) || !nombre || fichier.taille < 0 ||
            fichier.taille > LimitesSauvegarde::tailleFichierMax || !estHexSha256(fichier.sha256) ||
            vus.contains(fichier.nom))
            return std::nullopt;
        vus.insert(fichier.nom);
        manifeste.fichiers.append(fichier);
    }
    return manifeste;
}

bool ManifesteSauvegarde::formatPlusRecent(const QByteArray &xml)
{
    pugi::xml_document document;
    if (!XmlTexte::lireData(document, xml))
        return false;
    const pugi::xml_node data = document.child("data");
    const std::optional<int> lu = formatDe(data);
    return QByteArray(data.attribute("application").value()) == application && lu && *lu > format;
}
