#include "kavel/sauvegarde/zip/ExportDonnees.h"

#include "kavel/sauvegarde/FichiersReconnus.h"
#include "kavel/sauvegarde/LimitesSauvegarde.h"
#include "kavel/sauvegarde/ManifesteSauvegarde.h"
#include "kavel/sauvegarde/RaisonEchec.h"
#include "kavel/sauvegarde/RestesSauvegarde.h"
#include "platform/DebugTrace.h"
#include "platform/StorageFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <zip.h>

namespace {
struct Source
{
    QString chemin;
    ManifesteSauvegarde::Fichier fichier;
    qint64 modifie = 0;
};

// Only regular files are kept: a link, a pipe or a device in the folder is not the user's
// work, and following it could copy something from outside the folder.
QList<Source> lister(const QString &dossier)
{
    QList<Source> sources;
    const QDir racine(dossier);
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // An unfinished copy of a save is not the user's work either.
        if (info.isSymLink() || !info.isFile() || StorageFolder::isTemporaryName(info.fileName()))
            continue;
        const QString relatif = racine.relativeFilePath(info.filePath());
        // Only what the app itself stores goes out, as an import would take it back.
        const std::optional<FichiersReconnus::Fichier> reconnu =
            FichiersReconnus::reconnaitre(relatif);
        if (!ManifesteSauvegarde::cheminSur(relatif) || !reconnu ||
            info.size() > reconnu->tailleMax) {
            DebugTrace::write(QStringLiteral("sauvegarde : fichier laissé de côté ") + relatif);
            continue;
        }
        Source source;
        source.chemin = info.filePath();
        source.fichier.nom = relatif;
        source.modifie = info.lastModified().toSecsSinceEpoch();
        sources.append(source);
    }
    std::sort(sources.begin(), sources.end(),
              [](const Source &a, const Source &b) { return a.fichier.nom < b.fichier.nom; });
    return sources;
}

/// Tells a progress callback each new figure once, from a share of the work done.
class Avancement
{
public:
    explicit Avancement(const ProgresSauvegarde &progres) : m_progres(progres) {}
    void dire(double part)
    {
        const int pourCent = qBound(0, int(part * 100), 100);
        if (!m_progres || pourCent == m_dit)
            return;
        m_dit = pourCent;
        m_progres(pourCent);
    }

private:
    const ProgresSauvegarde &m_progres;
    int m_dit = -1;
};

// Read a block at a time, so that the progress moves within a large recording too.
bool empreinte(Source &source, const std::function<void(qint64)> &lus)
{
    QFile fichier(source.chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray tampon(256 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = fichier.read(tampon.data(), tampon.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        hash.addData(QByteArrayView(tampon.constData(), qsizetype(n)));
        total += n;
        lus(n);
    }
    source.fichier.taille = total;
    source.fichier.sha256 = hash.result().toHex();
    return true;
}

void progresZip(zip_t *, double part, void *avancement)
{
    static_cast<Avancement *>(avancement)->dire(0.5 + part / 2);
}

// libzip's own descriptions are in English: the user reads French.
QString raisonZip(zip_error_t *erreur)
{
    if (zip_error_system_type(erreur) == ZIP_ET_SYS)
        return RaisonEchec::depuisErrno(zip_error_code_system(erreur));
    switch (zip_error_code_zip(erreur)) {
    case ZIP_ER_MEMORY:
        return QStringLiteral("mémoire insuffisante");
    case ZIP_ER_READ:
    case ZIP_ER_WRITE:
    case ZIP_ER_SEEK:
    case ZIP_ER_CLOSE:
        return QStringLiteral("erreur de lecture ou d'écriture du disque");
    case ZIP_ER_EXISTS:
        return QStringLiteral("un fichier de ce nom existe déjà");
    case ZIP_ER_OPEN:
    case ZIP_ER_TMPOPEN:
        return QStringLiteral("le fichier ne peut pas être créé à cet endroit");
    case ZIP_ER_CHANGED:
        return QStringLiteral("un fichier a changé pendant la sauvegarde");
    default:
        return QStringLiteral("erreur de l'archive numéro %1").arg(zip_error_code_zip(erreur));
    }
}

QString raison(zip_t *archive)
{
    return raisonZip(zip_get_error(archive));
}

bool dejaCompresse(const QString &nom)
{
    static const QStringList extensions = {QStringLiteral(".jpg"), QStringLiteral(".jpeg"),
                                           QStringLiteral(".png"), QStringLiteral(".m4a"),
                                           QStringLiteral(".mp4"), QStringLiteral(".aac"),
                                           QStringLiteral(".ogg"), QStringLiteral(".opus"),
                                           QStringLiteral(".mp3"), QStringLiteral(".webm")};
    for (const QString &extension : extensions) {
        if (nom.endsWith(extension, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// A regular file readable by its owner, as unzip tools restore it.
void marquerFichier(zip_t *archive, zip_int64_t index, qint64 modifie)
{
    zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                     zip_uint32_t(S_IFREG | 0644) << 16);
    if (modifie > 0)
        zip_file_set_mtime(archive, zip_uint64_t(index), time_t(modifie), 0);
}
// Whether the path lies in the folder or under it, links resolved: the archive would replace
// a stored file, or be carried into the next backup.
bool dansLeDossier(const QString &dossier, const QString &chemin)
{
    const QString racine = QFileInfo(dossier).canonicalFilePath();
    if (racine.isEmpty())
        return false;
    QFileInfo parent(QFileInfo(chemin).absolutePath());
    const QString lieu = parent.canonicalFilePath();
    if (lieu.isEmpty())
        return false;
    return lieu == racine || lieu.startsWith(racine + QLatin1Char('/'));
}
} // namespace

std::optional<QString> ExportDonnees::exporter(const QString &dossier, const QString &fichierZip,
                                               const QString &version, const QDateTime &date,
                                               const ProgresSauvegarde &progres)
{
    Avancement avancement(progres);
    avancement.dire(0);
    if (dansLeDossier(dossier, fichierZip))
        return QStringLiteral("La sauvegarde ne peut pas être rangée dans le dossier des données "
                              "de l'application : choisissez un autre dossier.");
    QList<Source> sources = lister(dossier);
    ManifesteSauvegarde manifeste;
    manifeste.version = version;
    manifeste.date = date;
    qint64 aLire = 0;
    for (const Source &source : sources)
        aLire += QFileInfo(source.chemin).size();
    qint64 total = 0;
    qint64 dejaLus = 0;
    const auto lus = [&](qint64 n) {
        dejaLus += n;
        avancement.dire(aLire > 0 ? 0.5 * double(dejaLus) / double(aLire) : 0.5);
    };
    for (Source &source : sources) {
        if (!empreinte(source, lus))
            return QStringLiteral("La sauvegarde n'a pas pu lire le fichier %1.")
                .arg(source.fichier.nom);
        total += source.fichier.taille;
        manifeste.fichiers.append(source.fichier);
    }
    if (total > LimitesSauvegarde::tailleTotaleMax ||
        sources.size() >= LimitesSauvegarde::entreesMax)
        return QStringLiteral("Vos données sont trop volumineuses pour une sauvegarde.");

    // Should the app be stopped before the end, the next start removes libzip's copy.
    RestesSauvegarde::debutExport(dossier, fichierZip);
    const struct Fin
    {
        QString dossier;
        ~Fin() { RestesSauvegarde::finExport(dossier); }
    } fin{dossier};
    int code = 0;
    // libzip writes into a temporary file beside the target and renames it at the end, so an
    // earlier archive of that name is replaced only by a complete one.
    zip_t *archive =
        zip_open(QFile::encodeName(fichierZip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t erreur;
        zip_error_init_with_code(&erreur, code);
        const QString texte = raisonZip(&erreur);
        zip_error_fini(&erreur);
        return QStringLiteral("La sauvegarde n'a pas pu être écrite : %1.").arg(texte);
    }

    const QByteArray texteManifeste = manifeste.ecrire();
    auto echec = [&](const QString &texte) -> std::optional<QString> {
        zip_discard(archive);
        return QStringLiteral("La sauvegarde n'a pas pu être écrite : %1.").arg(texte);
    };
    // libzip reads the buffer at zip_close: texteManifeste lives until then.
    zip_source_t *sourceManifeste = zip_source_buffer(archive, texteManifeste.constData(),
                                                      zip_uint64_t(texteManifeste.size()), 0);
    const zip_int64_t indexManifeste =
        sourceManifeste ? zip_file_add(archive, ManifesteSauvegarde::nomEntree.toUtf8().constData(),
                                       sourceManifeste, ZIP_FL_ENC_UTF_8)
                        : -1;
    if (indexManifeste < 0) {
        zip_source_free(sourceManifeste);
        return echec(raison(archive));
    }
    marquerFichier(archive, indexManifeste, date.toSecsSinceEpoch());

    for (const Source &source : sources) {
        zip_source_t *octets =
            zip_source_file(archive, QFile::encodeName(source.chemin).constData(), 0,
                            zip_int64_t(source.fichier.taille));
        const QByteArray nom = (ManifesteSauvegarde::prefixeFichiers + source.fichier.nom).toUtf8();
        const zip_int64_t index =
            octets ? zip_file_add(archive, nom.constData(), octets, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(octets);
            return echec(raison(archive));
        }
        // Photos and recordings are compressed already; deflating them again only costs time.
        if (dejaCompresse(source.fichier.nom))
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
        marquerFichier(archive, index, source.modifie);
    }

    avancement.dire(0.5);
    zip_register_progress_callback_with_state(archive, 0.01, progresZip, nullptr, &avancement);
    if (zip_close(archive) != 0)
        return echec(raison(archive));
    avancement.dire(1);
    return std::nullopt;
}
