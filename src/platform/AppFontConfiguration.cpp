#include "platform/AppFontConfiguration.h"

#include <QDir>
#include <QFileInfo>

#include <pugixml.hpp>

#include <sstream>

namespace AppFontConfiguration {
bool keeps(const QString &fileName)
{
    // fontconfig reads the files of a configuration folder named [0-9][0-9]*.conf.
    if (fileName.size() < 2 || !fileName.at(0).isDigit() || !fileName.at(1).isDigit() ||
        !fileName.endsWith(QLatin1String(".conf")))
        return false;
    const int numero = fileName.at(0).digitValue() * 10 + fileName.at(1).digitValue();
    return !(numero >= 30 && numero <= 49) && !(numero >= 60 && numero <= 69);
}

namespace {
// Paths fontconfig expands itself (the home folder, the XDG folders) are left as written.
bool expandedByFontconfig(const pugi::xml_node &include, const QString &chemin)
{
    return chemin.startsWith(QLatin1Char('~')) || !include.attribute("prefix").empty();
}

void includeFile(pugi::xml_node parent, const pugi::xml_node &before, const QString &chemin)
{
    pugi::xml_node include = parent.insert_child_before("include", before);
    include.append_attribute("ignore_missing") = "yes";
    include.text().set(chemin.toUtf8().constData());
}
} // namespace

QByteArray derive(const QByteArray &systemXml, const QString &systemFile)
{
    pugi::xml_document document;
    if (!document.load_buffer(systemXml.constData(), size_t(systemXml.size())))
        return {};
    pugi::xml_node racine = document.child("fontconfig");
    if (!racine)
        return {};
    const QDir dossierSysteme = QFileInfo(systemFile).absoluteDir();
    for (pugi::xml_node include = racine.child("include"); include;) {
        const pugi::xml_node suivant = include.next_sibling("include");
        const QString chemin = QString::fromUtf8(include.text().get()).trimmed();
        if (chemin.isEmpty() || expandedByFontconfig(include, chemin)) {
            include = suivant;
            continue;
        }
        const QString absolu = QDir::cleanPath(dossierSysteme.absoluteFilePath(chemin));
        if (QFileInfo(absolu).isDir()) {
            // fontconfig reads a folder's files in the order of their names, whatever their
            // type: asking for any entry spares a status call for each (they are links).
            const QStringList fichiers = QDir(absolu).entryList(
                QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString &fichier : fichiers)
                if (keeps(fichier))
                    includeFile(racine, include, QDir(absolu).filePath(fichier));
            racine.remove_child(include);
        } else {
            include.text().set(absolu.toUtf8().constData());
        }
        include = suivant;
    }
    std::ostringstream texte;
    document.save(texte, "  ");
    return QByteArray::fromStdString(texte.str());
}
} // namespace AppFontConfiguration
