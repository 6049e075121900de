#include "UtilisateurLourd.h"

#include "MesClass/apprendre/JournalProgres.h"
#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/ecrit/HistoriqueScores.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/ecrit/PageTest.h"
#include "MesClass/ecrit/Utile.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"

#include <QDateTime>
#include <QFile>

BanqueQuestions UtilisateurLourd::banque()
{
    QFile fichier(QStringLiteral(PERMISD_SOURCE_DIR "/data/permis.xml"));
    return fichier.open(QIODevice::ReadOnly) ? BanqueQuestions::lire(fichier.readAll())
                                             : BanqueQuestions();
}

QMap<int, UtilisateurLourd::Saisie> UtilisateurLourd::saisies(Choix choix)
{
    QMap<int, Saisie> saisies;
    QFile table(QStringLiteral(PERMISD_SOURCE_DIR "/tests/content/answers.tsv"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return saisies;
    while (!table.atEnd()) {
        const QString ligne = QString::fromUtf8(table.readLine()).chopped(1);
        const QStringList champs = ligne.split(QLatin1Char('\t'));
        if (ligne.startsWith(QLatin1Char('#')) || champs.size() != 3)
            continue;
        Saisie &saisie = saisies[champs[0].toInt()];
        QString &cible = champs[1] == QLatin1String("accept") ? saisie.juste : saisie.faux;
        const bool garder =
            choix == Choix::Premiere ? cible.isEmpty() : champs[2].size() > cible.size();
        if (garder)
            cible = champs[2];
    }
    return saisies;
}

void UtilisateurLourd::remplirStockage(const BanqueQuestions &banque, bool journal)
{
    LoadSaveFichierUTF fichier;
    const int fiches = BanqueQuestions::nombreFiches;
    HistoriqueScores historique = HistoriqueScores::lire(Utile::creerXml(fiches), fiches);
    JournalProgres tests;
    const QDateTime debut(QDate(2026, 1, 5), QTime(18, 0));
    for (int n = 0; n < 50; ++n) {
        for (int f = 0; f < fiches; ++f) {
            historique.enregistrerScore(f, n % 11);
            if (journal)
                tests.ajouter(debut.addSecs(600 * (n * fiches + f)), f, n % 11);
        }
    }
    fichier.saveOctets(PageEcrit::fichierNom, historique.octets());
    if (journal)
        fichier.saveOctets(QString::fromLatin1(JournalProgres::nomFichier), tests.octets());
    FichierErreurs erreurs;
    for (int numero = 1; numero <= fiches; ++numero) {
        const QList<QuestionEcrite> questions = banque.fiche(numero);
        for (int i = 0; i < questions.size(); ++i)
            erreurs.ajouterErreur({FichierErreurs::identifiant(i, numero), questions[i].question,
                                   questions[i].image, questions[i].reponse});
    }
    fichier.saveOctets(PageTest::fichierErreurs, erreurs.octets());
}
