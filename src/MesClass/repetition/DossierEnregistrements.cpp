#include "MesClass/repetition/DossierEnregistrements.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include "platform/DebugTrace.h"
#include "platform/RegularFile.h"
#include "platform/StorageFolder.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {
const QString formatMoment = u"yyyy-MM-dd_HH-mm-ss"_s;
const QString nomEnCours = u"en-cours.m4a"_s;
} // namespace

std::optional<QString> DossierEnregistrements::dossier(QString *raison) const
{
    const auto echec = [raison](const QString &pourquoi) -> std::optional<QString> {
        if (raison)
            *raison = pourquoi;
        return std::nullopt;
    };
    const QString chemin = QDir(m_stockage.path()).filePath(nomDossier);
    const QFileInfo info(chemin);
    if (info.isSymLink() || (info.exists() && !info.isDir())) {
        DebugTrace::write(u"dossier des enregistrements refusé (pas un dossier): "_s + chemin);
        return echec(u"un élément qui n'est pas un dossier occupe la place du dossier des "
                     u"enregistrements"_s);
    }
    if (!info.exists() && ::mkdir(QFile::encodeName(chemin).constData(), 0700) != 0 &&
        errno != EEXIST) {
        const int erreur = errno;
        DebugTrace::write(u"dossier des enregistrements impossible à créer: "_s + chemin);
        return echec(RegularFile::reasonFor(erreur));
    }
    return chemin;
}

namespace {
// Whatever stands under the path, looked at without following a link: only a regular file
// is ever written, read or renamed.
bool estFichierOrdinaire(const QString &chemin)
{
    const QFileInfo info(chemin);
    return !info.isSymLink() && info.isFile();
}

// Removes a file or a link (never what it points to) left under the path; false when
// something else stands there and stays.
bool liberer(const QString &chemin)
{
    const QFileInfo info(chemin);
    if (!info.isSymLink() && !info.exists())
        return true;
    if (!info.isSymLink() && info.isDir()) {
        DebugTrace::write(u"enregistrement refusé (un dossier occupe sa place): "_s + chemin);
        return false;
    }
    if (QFile::remove(chemin))
        return true;
    DebugTrace::write(u"enregistrement refusé (place occupée): "_s + chemin);
    return false;
}
} // namespace

std::optional<QString> DossierEnregistrements::cheminEnCours(QString *raison) const
{
    const std::optional<QString> ici = dossier(raison);
    if (!ici)
        return std::nullopt;
    // A link left there (even one pointing nowhere) would carry the recording outside.
    const QString chemin = QDir(*ici).filePath(nomEnCours);
    if (!liberer(chemin)) {
        if (raison)
            *raison = StorageFolder::notAFileReason();
        return std::nullopt;
    }
    return chemin;
}

void DossierEnregistrements::nettoyer() const
{
    if (const std::optional<QString> ici = dossier())
        liberer(QDir(*ici).filePath(nomEnCours));
}

QString DossierEnregistrements::nomFichier(const QString &cle, const QDateTime &moment, int rang)
{
    return cle + u"_"_s + moment.toString(formatMoment) +
           (rang > 1 ? u"-"_s + QString::number(rang) : QString()) + suffixe;
}

std::optional<DossierEnregistrements::Enregistrement>
DossierEnregistrements::lireNom(const QString &nom)
{
    static const QRegularExpression forme(
        u"^([a-z]+[0-9]{1,2})_([0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2})(-[0-9])?\\.m4a$"_s);
    const QRegularExpressionMatch trouve = forme.match(nom);
    if (!trouve.hasMatch())
        return std::nullopt;
    const QDateTime moment = QDateTime::fromString(trouve.captured(2), formatMoment);
    if (!moment.isValid())
        return std::nullopt;
    return Enregistrement{nom, trouve.captured(1), moment};
}

QList<DossierEnregistrements::Enregistrement>
DossierEnregistrements::liste(const QString &cle) const
{
    QList<Enregistrement> trouves;
    const std::optional<QString> ici = dossier();
    if (!ici)
        return trouves;
    const QFileInfoList fichiers =
        QDir(*ici).entryInfoList({cle + u"_*"_s + suffixe}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &info : fichiers) {
        std::optional<Enregistrement> lu = lireNom(info.fileName());
        if (!lu || lu->cle != cle)
            continue;
        if (info.size() < tailleMinimale || info.size() > tailleMaximale) {
            DebugTrace::write(u"enregistrement ignoré (taille "_s + QString::number(info.size()) +
                              u"): "_s + info.fileName());
            continue;
        }
        lu->chemin = info.absoluteFilePath();
        trouves.append(*lu);
    }
    // Newest first; within one second the later rank comes first.
    std::sort(trouves.begin(), trouves.end(), [](const Enregistrement &a, const Enregistrement &b) {
        return a.moment != b.moment ? a.moment > b.moment : a.chemin > b.chemin;
    });
    return trouves;
}

std::optional<DossierEnregistrements::Enregistrement>
DossierEnregistrements::garder(const QString &cle, const QDateTime &moment, QString *raison) const
{
    const auto echec = [raison](const QString &pourquoi) -> std::optional<Enregistrement> {
        if (raison)
            *raison = pourquoi;
        return std::nullopt;
    };
    const std::optional<QString> dossierIci = dossier(raison);
    if (!dossierIci)
        return std::nullopt;
    const QString enCours = QDir(*dossierIci).filePath(nomEnCours);
    if (!estFichierOrdinaire(enCours)) {
        DebugTrace::write(u"enregistrement refusé (pas un fichier ordinaire): "_s + enCours);
        liberer(enCours);
        return echec(StorageFolder::notAFileReason());
    }
    const QDir ici(*dossierIci);
    QString nom = nomFichier(cle, moment);
    const auto occupe = [&ici](const QString &n) {
        const QFileInfo info(ici.filePath(n));
        return info.exists() || info.isSymLink();
    };
    for (int rang = 2; occupe(nom) && rang <= 9; ++rang)
        nom = nomFichier(cle, moment, rang);
    if (occupe(nom)) {
        DebugTrace::write(u"enregistrement impossible à nommer: "_s + nom);
        return echec(u"d'autres enregistrements de la même seconde portent déjà son nom"_s);
    }
    // The name is free (looked at above); the system says why a rename fails.
    if (::rename(QFile::encodeName(enCours).constData(),
                 QFile::encodeName(ici.filePath(nom)).constData()) != 0) {
        const int erreur = errno;
        DebugTrace::write(u"enregistrement impossible à nommer: "_s + nom);
        return echec(RegularFile::reasonFor(erreur));
    }

    // The card's files by name (card, then moment): the oldest come first.
    QStringList tous =
        ici.entryList({cle + u"_*"_s + suffixe}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    tous.erase(std::remove_if(tous.begin(), tous.end(),
                              [&cle](const QString &n) {
                                  const std::optional<Enregistrement> lu = lireNom(n);
                                  return !lu || lu->cle != cle;
                              }),
               tous.end());
    while (tous.size() > gardesParFiche)
        QFile::remove(ici.filePath(tous.takeFirst()));
    return Enregistrement{ici.filePath(nom), cle, moment};
}

bool DossierEnregistrements::supprimer(const Enregistrement &enregistrement) const
{
    const std::optional<QString> ici = dossier();
    if (!ici)
        return false;
    const QFileInfo info(enregistrement.chemin);
    const std::optional<Enregistrement> lu = lireNom(info.fileName());
    if (!lu || info.absolutePath() != QFileInfo(*ici).absoluteFilePath() || info.isSymLink())
        return false;
    return QFile::remove(info.absoluteFilePath());
}
