#include "MesClass/apprendre/PageTestErreurs.h"

#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "tondra/egalite/BanqueQuestions.h"

PageTestErreurs::PageTestErreurs(const QList<EntreeErreur> &entrees) : m_entrees(entrees)
{
    titre->setTitre(QStringLiteral("Test d'erreurs"));
    chargerFichier(QStringLiteral("permis.xml"));
}

QList<QuestionEcrite> PageTestErreurs::questionsDeLaPage(const BanqueQuestions &banque) const
{
    // Each mistake is found again in the bank by its identifier, for its solution expression;
    // one the bank no longer holds as it was is marked against its kept answer.
    QList<QuestionEcrite> questions;
    for (const EntreeErreur &entree : m_entrees) {
        const QStringList parties = entree.id.split(u'-');
        const int ligne = parties.value(0).toInt();
        const int fiche = parties.value(1).toInt();
        const QList<QuestionEcrite> deLaFiche =
            parties.size() == 2 ? banque.fiche(fiche) : QList<QuestionEcrite>();
        if (ligne >= 0 && ligne < deLaFiche.size() &&
            deLaFiche.at(ligne).question == entree.question) {
            questions.append(deLaFiche.at(ligne));
        } else {
            questions.append({entree.question, entree.image, entree.reponse, QString(), false});
        }
    }
    return questions;
}

QString PageTestErreurs::identifiantLigne(int index) const
{
    return m_entrees.value(index).id;
}
