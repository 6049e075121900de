#include "kavel/sauvegarde/zip/ImportDonnees.h"

#include "kavel/sauvegarde/FichiersReconnus.h"
#include "kavel/sauvegarde/LimitesSauvegarde.h"
#include "kavel/sauvegarde/RaisonEchec.h"
#include "kavel/sauvegarde/RestesSauvegarde.h"
#include "kavel/sauvegarde/ResumeSauvegarde.h"
#include "platform/DebugTrace.h"
#include "platform/FolderSwap.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>

#include <cerrno>

#include <sys/stat.h>
#include <zip.h>
#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {
const QString rienChange = QStringLiteral(" Vos données n'ont pas changé.");

QString pasUneSauvegarde()
{
    return QStringLiteral("Ce fichier n'est pas une sauvegarde de Permis D.") + rienChange;
}

QString abimee()
{
    return QStringLiteral("Cette sauvegarde est abîmée : elle ne peut pas être importée.") +
           rienChange;
}

QString cheminInterdit(const QString &nom)
{
    return QStringLiteral("Cette sauvegarde contient un lien ou un chemin interdit (« %1 ») : "
                          "elle ne peut pas être importée.")
               .arg(nom.left(80)) +
           rienChange;
}

QString plusRecente()
{
    return QStringLiteral("Cette sauvegarde vient d'une version plus récente de Permis D : "
                          "mettez l'application à jour pour l'importer.") +
           rienChange;
}

// At most a few names, each cut short: the message must fit on the page.
QString listeNoms(const QStringList &noms)
{
    QStringList cites;
    for (const QString &nom : noms.mid(0, 3))
        cites << QStringLiteral("« %1 »").arg(nom.left(60));
    if (noms.size() > 3)
        cites << QStringLiteral("et %1 autres").arg(noms.size() - 3);
    return cites.join(QStringLiteral(", "));
}

QString fichierEtranger(const QString &nom)
{
    return QStringLiteral("Cette sauvegarde contient un fichier que Permis D n'enregistre pas "
                          "(%1) : elle ne peut pas être importée.")
               .arg(listeNoms({nom})) +
           rienChange;
}

QString fichierTropGros(const QString &nom)
{
    return QStringLiteral("Cette sauvegarde contient un fichier trop volumineux pour son genre "
                          "(%1) : elle ne peut pas être importée.")
               .arg(listeNoms({nom})) +
           rienChange;
}

QString textesIllisibles(const QStringList &noms)
{
    return QStringLiteral("Cette sauvegarde contient des fichiers illisibles (%1) : elle ne "
                          "peut pas être importée.")
               .arg(listeNoms(noms)) +
           rienChange;
}

QString tropVolumineuse()
{
    return QStringLiteral("Cette sauvegarde est trop volumineuse pour être importée.") + rienChange;
}

QString echecEcriture(int code)
{
    return QStringLiteral("L'importation a échoué : %1.").arg(RaisonEchec::depuisErrno(code)) +
           rienChange;
}

// The kind of file a Unix zip tool recorded for the entry; 0 when it recorded none.
unsigned int typeUnix(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t systeme = 0;
    zip_uint32_t attributs = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &systeme, &attributs) != 0)
        return 0;
    if (systeme != ZIP_OPSYS_UNIX)
        return 0;
    return (attributs >> 16) & S_IFMT;
}

// A file that begins as a zip but that libzip cannot open was cut short or damaged.
bool commeUnZip(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) && fichier.read(4) == QByteArray("PK\x03\x04", 4);
}

bool synchroniserFichier(QFile &fichier)
{
    if (!fichier.flush())
        return false;
#if defined(Q_OS_UNIX)
    return ::fsync(fichier.handle()) == 0;
#else
    return true;
#endif
}
} // namespace

ImportDonnees::ImportDonnees(const QString &dossier)
    : m_dossier(QDir::cleanPath(QDir(dossier).absolutePath()))
{}

ImportDonnees::~ImportDonnees()
{
    abandonner();
}

void ImportDonnees::signaler(const QString &nom) const
{
    if (etape)
        etape(nom);
}

QString ImportDonnees::resume() const
{
    QStringList noms;
    for (const ManifesteSauvegarde::Fichier &fichier : m_manifeste.fichiers)
        noms << fichier.nom;
    return ResumeSauvegarde::texte(noms);
}

std::optional<QString> ImportDonnees::verifierEntrees(zip_t *archive, QList<qint64> &entrees)
{
    const zip_int64_t nombre = zip_get_num_entries(archive, 0);
    if (nombre < 0)
        return abimee();
    if (nombre > LimitesSauvegarde::entreesMax)
        return tropVolumineuse();

    qint64 indexManifeste = -1;
    QHash<QString, qint64> tailles;
    for (zip_int64_t index = 0; index < nombre; ++index) {
        zip_stat_t info;
        zip_stat_init(&info);
        if (zip_stat_index(archive, zip_uint64_t(index), 0, &info) != 0 ||
            !(info.valid & ZIP_STAT_NAME) || !(info.valid & ZIP_STAT_SIZE))
            return abimee();
        const QString nom = QString::fromUtf8(info.name);
        if (nom.endsWith(QLatin1Char('/')))
            return cheminInterdit(nom);
        const unsigned int type = typeUnix(archive, zip_uint64_t(index));
        if (type != 0 && type != S_IFREG)
            return cheminInterdit(nom);
        if (info.size > zip_uint64_t(LimitesSauvegarde::tailleFichierMax))
            return tropVolumineuse();
        if ((info.valid & ZIP_STAT_ENCRYPTION_METHOD) && info.encryption_method != ZIP_EM_NONE)
            return pasUneSauvegarde();

        if (nom == ManifesteSauvegarde::nomEntree) {
            indexManifeste = index;
            continue;
        }
        const QString relatif = nom.startsWith(ManifesteSauvegarde::prefixeFichiers)
                                    ? nom.mid(ManifesteSauvegarde::prefixeFichiers.size())
                                    : nom;
        if (!ManifesteSauvegarde::cheminSur(relatif))
            return cheminInterdit(nom);
        if (!nom.startsWith(ManifesteSauvegarde::prefixeFichiers))
            return pasUneSauvegarde();
        const std::optional<FichiersReconnus::Fichier> reconnu =
            FichiersReconnus::reconnaitre(relatif);
        if (!reconnu)
            return fichierEtranger(relatif);
        if (qint64(info.size) > reconnu->tailleMax)
            return fichierTropGros(relatif);
        if (tailles.contains(relatif))
            return abimee();
        tailles.insert(relatif, qint64(info.size));
        entrees.append(index);
    }
    if (indexManifeste < 0)
        return pasUneSauvegarde();

    zip_stat_t info;
    zip_stat_init(&info);
    zip_stat_index(archive, zip_uint64_t(indexManifeste), 0, &info);
    if (info.size > zip_uint64_t(LimitesSauvegarde::tailleManifesteMax))
        return pasUneSauvegarde();
    zip_file_t *entree = zip_fopen_index(archive, zip_uint64_t(indexManifeste), 0);
    if (!entree)
        return abimee();
    QByteArray texte(qsizetype(info.size), Qt::Uninitialized);
    const zip_int64_t lus = zip_fread(entree, texte.data(), zip_uint64_t(texte.size()));
    zip_fclose(entree);
    if (lus != zip_int64_t(texte.size()))
        return abimee();
    const std::optional<ManifesteSauvegarde> manifeste = ManifesteSauvegarde::lire(texte);
    if (!manifeste)
        return ManifesteSauvegarde::formatPlusRecent(texte) ? plusRecente() : pasUneSauvegarde();

    // The manifest and the archive name the same files with the same sizes.
    if (manifeste->fichiers.size() != tailles.size())
        return abimee();
    qint64 total = 0;
    for (const ManifesteSauvegarde::Fichier &fichier : manifeste->fichiers) {
        const auto taille = tailles.constFind(fichier.nom);
        if (taille == tailles.constEnd() || *taille != fichier.taille)
            return abimee();
        total += fichier.taille;
    }
    if (total > LimitesSauvegarde::tailleTotaleMax)
        return tropVolumineuse();
    m_manifeste = *manifeste;
    return std::nullopt;
}

std::optional<QString> ImportDonnees::deballer(zip_t *archive, const QList<qint64> &entrees,
                                               const ProgresSauvegarde &progres)
{
    QHash<QString, const ManifesteSauvegarde::Fichier *> attendus;
    qint64 aDeballer = 0;
    for (const ManifesteSauvegarde::Fichier &fichier : m_manifeste.fichiers) {
        attendus.insert(fichier.nom, &fichier);
        aDeballer += fichier.taille;
    }
    qint64 deballes = 0;
    int dit = -1;
    const auto avancer = [&](qint64 n) {
        deballes += n;
        const int pourCent = aDeballer > 0 ? int(100 * deballes / aDeballer) : 100;
        if (progres && pourCent != dit && pourCent <= 100)
            progres(dit = pourCent);
    };
    avancer(0);

    const QDir nouveau(m_nouveau);
    QByteArray tampon(64 * 1024, Qt::Uninitialized);
    QStringList illisibles;
    for (const qint64 index : entrees) {
        const QString relatif = QString::fromUtf8(zip_get_name(archive, zip_uint64_t(index), 0))
                                    .mid(ManifesteSauvegarde::prefixeFichiers.size());
        const ManifesteSauvegarde::Fichier *attendu = attendus.value(relatif);
        signaler(QStringLiteral("fichier ") + relatif);
        const std::optional<FichiersReconnus::Fichier> reconnu =
            FichiersReconnus::reconnaitre(relatif);
        // Each stored text is read as the app will read it, before the question.
        const bool aLire =
            reconnu && reconnu->genre == FichiersReconnus::Genre::Texte && !reconnu->deCote;
        QByteArray texte;

        const QString chemin = nouveau.filePath(relatif);
        if (!QDir().mkpath(QFileInfo(chemin).path()))
            return echecEcriture(errno);
        QFile sortie(chemin);
        if (!sortie.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return echecEcriture(errno);
        zip_file_t *entree = zip_fopen_index(archive, zip_uint64_t(index), 0);
        if (!entree)
            return abimee();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 total = 0;
        zip_int64_t lus = 0;
        // libzip checks each entry's CRC when it reaches its end; a shorter or longer entry
        // than declared is caught here too.
        while ((lus = zip_fread(entree, tampon.data(), zip_uint64_t(tampon.size()))) > 0) {
            total += lus;
            if (total > attendu->taille) {
                zip_fclose(entree);
                return abimee();
            }
            hash.addData(QByteArrayView(tampon.constData(), qsizetype(lus)));
            avancer(lus);
            if (aLire)
                texte.append(tampon.constData(), qsizetype(lus));
            if (sortie.write(tampon.constData(), lus) != lus) {
                const int code = errno;
                zip_fclose(entree);
                return echecEcriture(code);
            }
        }
        zip_fclose(entree);
        if (lus < 0 || total != attendu->taille || hash.result().toHex() != attendu->sha256)
            return abimee();
        if (!synchroniserFichier(sortie))
            return echecEcriture(errno);
        if (aLire && !FichiersReconnus::texteLisible(texte))
            illisibles << relatif;
    }
    if (!illisibles.isEmpty())
        return textesIllisibles(illisibles);
    return std::nullopt;
}

std::optional<QString> ImportDonnees::preparer(const QString &fichierZip,
                                               const QDateTime &maintenant,
                                               const ProgresSauvegarde &progres)
{
    abandonner();
    const QFileInfo info(fichierZip);
    // A pipe or a device would block or never end; only a plain file is opened.
    if (!info.isFile())
        return pasUneSauvegarde();
    int code = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(fichierZip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive)
        return code == ZIP_ER_NOZIP && !commeUnZip(fichierZip) ? pasUneSauvegarde() : abimee();

    QList<qint64> entrees;
    std::optional<QString> refus = verifierEntrees(archive, entrees);
    if (!refus) {
        qint64 total = 0;
        for (const ManifesteSauvegarde::Fichier &fichier : m_manifeste.fichiers)
            total += fichier.taille;
        const QString parent = QFileInfo(m_dossier).path();
        const QStorageInfo disque(parent);
        if (disque.isValid() && disque.bytesAvailable() >= 0 &&
            disque.bytesAvailable() < total + 1024 * 1024)
            refus = echecEcriture(ENOSPC);
    }
    if (!refus) {
        const QString horodatage = RestesSauvegarde::horodatage(maintenant);
        m_nouveau = RestesSauvegarde::prefixeImport(m_dossier) + horodatage;
        m_ancien = RestesSauvegarde::prefixeAvantImport(m_dossier) + horodatage;
        // The mark says, should the app be stopped before the swap, that this folder is an
        // unpacking the next start may remove.
        QFile marque(QDir(m_nouveau).filePath(RestesSauvegarde::marqueImport));
        if (!QDir().mkpath(m_nouveau) || !marque.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            !synchroniserFichier(marque))
            refus = echecEcriture(errno);
        else
            refus = deballer(archive, entrees, progres);
        marque.close();
    }
    zip_discard(archive);
    if (refus) {
        DebugTrace::write(QStringLiteral("import refusé : ") + fichierZip);
        abandonner();
        return refus;
    }
    m_pret = true;
    return std::nullopt;
}

std::optional<QString> ImportDonnees::appliquer()
{
    if (!m_pret)
        return abimee();
    // The storage folder may never have been created on a fresh install.
    QDir().mkpath(m_dossier);
    FolderSwap::synchroniser(m_nouveau);
    signaler(QStringLiteral("echange"));
    if (const std::optional<int> erreur = FolderSwap::echanger(m_dossier, m_nouveau)) {
        abandonner();
        return echecEcriture(*erreur);
    }
    m_pret = false;
    const QString parent = QFileInfo(m_dossier).path();
    FolderSwap::synchroniser(parent);
    QFile::remove(QDir(m_dossier).filePath(RestesSauvegarde::marqueImport));
    signaler(QStringLiteral("rangement"));
    // The previous data now sit under the new folder's name; they keep a name that says what
    // they are. Should this rename fail, they stay where they are, still whole.
    if (!QDir().rename(m_nouveau, m_ancien)) {
        DebugTrace::write(QStringLiteral("import : anciennes données laissées dans ") + m_nouveau);
        m_ancien = m_nouveau;
    }
    m_nouveau.clear();
    FolderSwap::synchroniser(parent);
    // One copy of the data before an import is kept: the one just made.
    RestesSauvegarde::garderUneCopie(m_dossier);
    signaler(QStringLiteral("fin"));
    return std::nullopt;
}

void ImportDonnees::abandonner()
{
    if (!m_pret && m_nouveau.isEmpty())
        return;
    if (!m_nouveau.isEmpty() && QFileInfo(m_nouveau).isDir())
        QDir(m_nouveau).removeRecursively();
    m_nouveau.clear();
    m_pret = false;
}
