// Checks a storage folder as the app left it, after it was killed: every stored text is
// complete (its length prefix matches its size), UTF-8 and a `data` document; every entry of
// the list of sheets names a stored sheet; every photo note names a stored picture that
// decodes. Prints each fault and exits 1 when there is any; prints "ok" and a count of the
// files checked otherwise.
//   stored_files_check FOLDER

#include "MesClass/notes/FichierNotes.h"
#include "MesClass/bilan/ListeBilans.h"
#include "kavel/fichier/StoredText.h"
#include "kavel/fichier/XmlTexte.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <pugixml.hpp>

namespace {
QStringList g_fautes;

void faute(const QString &texte)
{
    g_fautes.append(texte);
}

std::optional<QByteArray> lire(const QDir &dossier, const QString &nom)
{
    QFile fichier(dossier.filePath(nom));
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fichier.read(1 << 20);
}

// The text of a stored text file, or nothing (and a fault) when it is not a whole one.
std::optional<QByteArray> texteStocke(const QDir &dossier, const QString &nom)
{
    const std::optional<QByteArray> octets = lire(dossier, nom);
    if (!octets) {
        faute(nom + QStringLiteral(": cannot be read"));
        return std::nullopt;
    }
    const std::optional<QByteArray> texte = StoredText::payload(*octets);
    if (!texte || texte->size() + 2 != octets->size()) {
        faute(nom + QStringLiteral(": cut short or with bytes past its text (%1 bytes)")
                        .arg(octets->size()));
        return std::nullopt;
    }
    if (!QByteArrayView(*texte).isValidUtf8()) {
        faute(nom + QStringLiteral(": not UTF-8"));
        return std::nullopt;
    }
    pugi::xml_document document;
    if (!XmlTexte::lireData(document, *texte)) {
        faute(nom + QStringLiteral(": not a well-formed data document"));
        return std::nullopt;
    }
    return texte;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 2) {
        out << "usage: stored_files_check FOLDER\n";
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    int vus = 0;
    for (const QString &nom : dossier.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // The app's own fresh copies of a save under way, and files it kept aside.
        if (nom.contains(QStringLiteral(".tmp")) || nom.contains(QStringLiteral("-illisible")))
            continue;
        ++vus;
        if (nom.endsWith(QStringLiteral(".xml"))) {
            const std::optional<QByteArray> texte = texteStocke(dossier, nom);
            if (!texte)
                continue;
            if (nom == QStringLiteral("percliste.xml")) {
                const ListeBilans liste = ListeBilans::lire(QString::fromUtf8(*texte));
                for (const EntreeBilan &entree : liste.entrees()) {
                    const QString feuille =
                        ListeBilans::nomFeuille(QStringLiteral("perc"), entree.id);
                    if (!dossier.exists(feuille))
                        faute(nom + QStringLiteral(" names a missing sheet ") + feuille);
                }
            } else if (nom.endsWith(QStringLiteral("plus.xml"))) {
                const std::optional<QList<FichierNotes::Note>> notes =
                    FichierNotes::lire(QString::fromUtf8(*texte));
                for (const FichierNotes::Note &note : notes.value_or(QList<FichierNotes::Note>{})) {
                    if (!note.image)
                        continue;
                    const std::optional<QByteArray> jpeg = lire(dossier, note.contenu);
                    if (!jpeg)
                        faute(nom + QStringLiteral(" names a missing picture ") + note.contenu);
                    else if (QImage::fromData(*jpeg, "JPG").isNull())
                        faute(nom + QStringLiteral(" names a picture that does not decode ") +
                              note.contenu);
                }
            }
        } else if (nom.endsWith(QStringLiteral(".jpg"))) {
            const std::optional<QByteArray> jpeg = lire(dossier, nom);
            if (!jpeg || QImage::fromData(*jpeg, "JPG").isNull())
                faute(nom + QStringLiteral(": a picture that does not decode"));
        }
    }
    for (const QString &texte : std::as_const(g_fautes))
        out << "FAULT " << texte << '\n';
    if (!g_fautes.isEmpty())
        return 1;
    out << "ok " << vus << '\n';
    return 0;
}
