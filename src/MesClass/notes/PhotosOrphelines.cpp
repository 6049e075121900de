#include "MesClass/notes/PhotosOrphelines.h"

#include "MesClass/notes/FichierNotes.h"
#include "kavel/fichier/StoredText.h"
#include "platform/DebugTrace.h"
#include "platform/StorageFolder.h"

#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {
const QString suffixeNotes = u"plus.xml"_s;

/// The photos the page's notes name, or nothing when its notes cannot be read for sure.
std::optional<QSet<QString>> photosNommees(StorageFolder &stockage, const QString &racine,
                                           const QStringList &noms)
{
    const QString nomNotes = FichierNotes::nomFichier(racine);
    // A copy kept aside may name photos the user can still want back.
    const QString debutDeCote = StorageFolder::asideName(nomNotes, 1).chopped(4);
    for (const QString &nom : noms)
        if (nom.startsWith(debutDeCote))
            return std::nullopt;
    const std::optional<QByteArray> octets =
        stockage.read(nomNotes, StorageFolder::storedTextLimit);
    const std::optional<QString> texte = octets ? StoredText::decode(*octets) : std::nullopt;
    const std::optional<QList<FichierNotes::Note>> notes =
        texte ? FichierNotes::lire(*texte) : std::nullopt;
    if (!notes)
        return std::nullopt;
    QSet<QString> nommees;
    for (const FichierNotes::Note &note : *notes)
        if (note.image)
            nommees.insert(note.contenu);
    return nommees;
}

bool estJpeg(StorageFolder &stockage, const QString &nom)
{
    const std::optional<QByteArray> debut = stockage.read(nom, 3);
    return debut && debut->startsWith("\xFF\xD8\xFF");
}
} // namespace

int PhotosOrphelines::nettoyer(StorageFolder &stockage, const QDateTime &maintenant)
{
    const QStringList noms = stockage.fileNames();
    int retirees = 0;
    for (const QString &nomNotes : noms) {
        if (!nomNotes.endsWith(suffixeNotes) || nomNotes.size() == suffixeNotes.size() ||
            stockage.entry(nomNotes) != StorageFolder::Entry::RegularFile)
            continue;
        const QString racine = nomNotes.chopped(suffixeNotes.size());
        std::optional<QSet<QString>> nommees;
        bool lues = false;
        for (const QString &nom : noms) {
            if (!FichierNotes::estNomImage(racine, nom) ||
                stockage.entry(nom) != StorageFolder::Entry::RegularFile)
                continue;
            // The notes are read only for a page that has photos.
            if (!lues) {
                nommees = photosNommees(stockage, racine, noms);
                lues = true;
            }
            if (!nommees)
                break;
            if (nommees->contains(nom))
                continue;
            const QDateTime date = QFileInfo(stockage.filePath(nom)).lastModified();
            if (date.secsTo(maintenant) < ageMinimumSecondes || !estJpeg(stockage, nom))
                continue;
            stockage.remove(nom);
            DebugTrace::write(u"photo nommée par aucune note retirée : "_s + nom);
            ++retirees;
        }
    }
    return retirees;
}
