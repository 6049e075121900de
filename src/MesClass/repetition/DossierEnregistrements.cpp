#include "MesClass/repetition/DossierEnregistrements.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include "platform/DebugTrace.h"
#include "platform/StorageFolder.h"

using namespace Qt::StringLiterals;

namespace {
const QString formatMoment = u"yyyy-MM-dd_HH-mm-ss"_s;
const QString nomEnCours = u"en-cours.m4a"_s;
} // namespace

std::optional<QString> DossierEnregistrements::dossier() const
{
    const QString chemin = QDir(m_stockage.path()).filePath(nomDossier);
    const QFileInfo info(chemin);
    if (info.isSymLink() || (info.exists() && !info.isDir())) {
        DebugTrace::write(u"dossier des enregistrements refusé (pas un dossier): "_s + chemin);
        return std::nullopt;
    }
    if (!info.exists() && !QDir(m_stockage.path()).mkpath(nomDossier)) {
        DebugTrace::write(u"dossier des enregistrements impossible à créer: "_s + chemin);
        return std::nullopt;
    }
    return chemin;
}

std::optional<QString> DossierEnregistrements::cheminEnCours() const
{
    const std::optional<QString> ici = dossier();
    if (!ici)
        return std::nullopt;
    return QDir(*ici).filePath(nomEnCours);
}

void DossierEnregistrements::nettoyer() const
{
    if (const std::optional<QString> enCours = cheminEnCours(); enCours && QFile::exists(*enCours))
        QFile::remove(*enCours);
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
DossierEnregistrements::garder(const QString &cle, const QDateTime &moment) const
{
    const std::optional<QString> enCours = cheminEnCours();
    if (!enCours || !QFile::exists(*enCours))
        return std::nullopt;
    const QDir ici = QFileInfo(*enCours).dir();
    QString nom = nomFichier(cle, moment);
    for (int rang = 2; ici.exists(nom) && rang <= 9; ++rang)
        nom = nomFichier(cle, moment, rang);
    if (ici.exists(nom) || !QFile::rename(*enCours, ici.filePath(nom))) {
        DebugTrace::write(u"enregistrement impossible à nommer: "_s + nom);
        return std::nullopt;
    }

    // The card's files by name (card, then moment): the oldest come first.
    QStringList tous = ici.entryList({cle + u"_*"_s + suffixe}, QDir::Files, QDir::Name);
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
