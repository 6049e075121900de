#include "kavel/sauvegarde/FichiersReconnus.h"

#include "kavel/ExtendsClass/NomPage.h"
#include "kavel/fichier/StoredText.h"
#include "kavel/fichier/XmlTexte.h"
#include "platform/StorageFolder.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
using Genre = FichiersReconnus::Genre;

bool texteNomme(const QString &nom)
{
    static const QStringList fixes = {
        QStringLiteral("sauvEcrit.xml"),       QStringLiteral("sauvQuestMauv.xml"),
        QStringLiteral("percliste.xml"),       QStringLiteral("sauvSuiviErreurs.xml"),
        QStringLiteral("sauvProgres.xml"),     QStringLiteral("sauvReponsesAdmises.xml"),
        QStringLiteral("sauvRepetitions.xml"), QStringLiteral("reglages.xml"),
        QStringLiteral("sauvRevisions.xml")};
    if (fixes.contains(nom))
        return true;
    static const QRegularExpression feuille(QStringLiteral("^perc[0-9]{1,9}\\.xml$"));
    if (feuille.match(nom).hasMatch())
        return true;
    // The notes of a content page: the page's name, then "plus.xml".
    static const QString notes = QStringLiteral("plus.xml");
    return nom.endsWith(notes) && nom.size() > notes.size() &&
           NomPage::estValide(nom.left(nom.size() - notes.size()));
}

bool photoNommee(const QString &nom)
{
    static const QRegularExpression photo(QStringLiteral("^(.+)img[0-9]{1,9}\\.jpg$"));
    const QRegularExpressionMatch trouve = photo.match(nom);
    return trouve.hasMatch() && NomPage::estValide(trouve.captured(1));
}

bool enregistrementNomme(const QString &nom)
{
    static const QRegularExpression forme(QStringLiteral(
        "^[a-z]+[0-9]{1,2}_[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}(-[0-9])?\\.m4a$"));
    return forme.match(nom).hasMatch();
}

std::optional<Genre> genreDuNom(const QString &nom)
{
    if (texteNomme(nom))
        return Genre::Texte;
    if (photoNommee(nom))
        return Genre::Photo;
    return std::nullopt;
}

qint64 limite(Genre genre)
{
    switch (genre) {
    case Genre::Texte:
        return StorageFolder::storedTextLimit;
    case Genre::Photo:
        return StorageFolder::pictureLimit;
    case Genre::Enregistrement:
        return FichiersReconnus::tailleEnregistrementMax;
    }
    return 0;
}

// "notesplus-illisible2.xml" gives "notesplus.xml": the name of the file it was.
std::optional<QString> nomAvantMiseDeCote(const QString &nom)
{
    static const QRegularExpression deCote(
        QStringLiteral("^(.+)-illisible([0-9]{0,3})(\\.[^.]+)$"));
    const QRegularExpressionMatch trouve = deCote.match(nom);
    if (!trouve.hasMatch() || trouve.captured(2) == QLatin1String("1") ||
        trouve.captured(2).startsWith(QLatin1Char('0')))
        return std::nullopt;
    return trouve.captured(1) + trouve.captured(3);
}
} // namespace

std::optional<FichiersReconnus::Fichier> FichiersReconnus::reconnaitre(const QString &chemin)
{
    const QStringList segments = chemin.split(QLatin1Char('/'));
    if (segments.size() == 2 && segments.first() == dossierEnregistrements) {
        if (!enregistrementNomme(segments.last()))
            return std::nullopt;
        return Fichier{Genre::Enregistrement, tailleEnregistrementMax, false};
    }
    if (segments.size() != 1 || !StorageFolder::isBareName(chemin))
        return std::nullopt;
    if (const std::optional<Genre> genre = genreDuNom(chemin))
        return Fichier{*genre, limite(*genre), false};
    if (const std::optional<QString> avant = nomAvantMiseDeCote(chemin)) {
        if (const std::optional<Genre> genre = genreDuNom(*avant))
            return Fichier{*genre, limite(*genre), true};
    }
    return std::nullopt;
}

bool FichiersReconnus::texteLisible(const QByteArray &octets)
{
    const std::optional<QByteArray> texte = StoredText::payload(octets);
    if (!texte || !QByteArrayView(*texte).isValidUtf8())
        return false;
    pugi::xml_document document;
    return XmlTexte::lireData(document, *texte);
}
