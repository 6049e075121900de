#include "kavel/sauvegarde/ResumeSauvegarde.h"

#include <QRegularExpression>

namespace {
QString compte(int nombre, const char *singulier, const char *pluriel)
{
    return QStringLiteral("%1 %2").arg(nombre).arg(
        QString::fromUtf8(nombre > 1 ? pluriel : singulier));
}
} // namespace

QString ResumeSauvegarde::texte(const QStringList &noms)
{
    static const QRegularExpression bilan(QStringLiteral("^perc\\d+\\.xml$"));
    static const QRegularExpression notes(QStringLiteral("^[^/]+plus\\.xml$"));
    static const QRegularExpression photo(QStringLiteral("^[^/]+img\\d+\\.jpg$"));
    int bilans = 0;
    int pagesNotes = 0;
    int photos = 0;
    int autres = 0;
    bool scores = false;
    bool erreurs = false;
    bool revisions = false;
    for (const QString &nom : noms) {
        if (bilan.match(nom).hasMatch())
            ++bilans;
        else if (notes.match(nom).hasMatch())
            ++pagesNotes;
        else if (photo.match(nom).hasMatch())
            ++photos;
        else if (nom == QLatin1String("sauvEcrit.xml"))
            scores = true;
        else if (nom == QLatin1String("sauvQuestMauv.xml"))
            erreurs = true;
        else if (nom == QLatin1String("sauvRevisions.xml"))
            revisions = true;
        // The list of sheets goes with the sheets themselves.
        else if (nom != QLatin1String("percliste.xml"))
            ++autres;
    }
    QStringList parties;
    if (bilans > 0)
        parties << compte(bilans, "bilan", "bilans");
    if (pagesNotes > 0)
        parties << compte(pagesNotes, "page de notes", "pages de notes");
    if (photos > 0)
        parties << compte(photos, "photo", "photos");
    if (scores)
        parties << QStringLiteral("l'historique des scores");
    if (erreurs)
        parties << QStringLiteral("la liste des erreurs");
    if (revisions)
        parties << QStringLiteral("le suivi des révisions");
    if (autres > 0)
        parties << compte(autres, "autre fichier", "autres fichiers");
    return parties.isEmpty() ? QStringLiteral("aucune donnée") : parties.join(QStringLiteral(", "));
}
