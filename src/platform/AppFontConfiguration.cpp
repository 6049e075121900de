#include "platform/AppFontConfiguration.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <pugixml.hpp>

namespace AppFontConfiguration {
bool keeps(const QString &fileName)
{
    // fontconfig reads the files of a configuration folder named [0-9][0-9]*.conf.
    if (fileName.size() < 2 || !fileName.at(0).isDigit() || !fileName.at(1).isDigit() ||
        !fileName.endsWith(QLatin1String(".conf")))
        return false;
    const int numero = fileName.at(0).digitValue() * 10 + fileName.at(1).digitValue();
    if (numero < 30 && fileName.contains(QLatin1String("hint"), Qt::CaseInsensitive))
        return false;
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
    // Files are reached through the standard library: this runs on the start-up thread, before
    // the application object exists, where Qt's file classes (QObjects) would make that thread
    // Qt's main thread.
    namespace fs = std::filesystem;
    const fs::path dossierSysteme = fs::absolute(fs::path(systemFile.toStdString())).parent_path();
    for (pugi::xml_node include = racine.child("include"); include;) {
        const pugi::xml_node suivant = include.next_sibling("include");
        const QString chemin = QString::fromUtf8(include.text().get()).trimmed();
        if (chemin.isEmpty() || expandedByFontconfig(include, chemin)) {
            include = suivant;
            continue;
        }
        const fs::path absolu = (dossierSysteme / chemin.toStdString()).lexically_normal();
        std::error_code erreur;
        if (fs::is_directory(absolu, erreur)) {
            // fontconfig reads a folder's files in the byte order of their names.
            std::vector<std::string> fichiers;
            for (const fs::directory_entry &entree : fs::directory_iterator(absolu, erreur))
                fichiers.push_back(entree.path().filename().string());
            std::sort(fichiers.begin(), fichiers.end());
            for (const std::string &fichier : fichiers)
                if (keeps(QString::fromStdString(fichier)))
                    includeFile(racine, include,
                                QString::fromStdString((absolu / fichier).string()));
            racine.remove_child(include);
        } else {
            include.text().set(absolu.string().c_str());
        }
        include = suivant;
    }
    // Type 1 fonts out; fontconfig still keeps any font a user's <acceptfont> names.
    pugi::xml_node patron = racine.append_child("selectfont")
                                .append_child("rejectfont")
                                .append_child("pattern")
                                .append_child("patelt");
    patron.append_attribute("name") = "fontformat";
    patron.append_child("string").text().set("Type 1");
    std::ostringstream texte;
    document.save(texte, "  ");
    return QByteArray::fromStdString(texte.str());
}
} // namespace AppFontConfiguration
