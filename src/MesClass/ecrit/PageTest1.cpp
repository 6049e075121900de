#include "MesClass/ecrit/PageTest1.h"

#include "tondra/egalite/BanqueQuestions.h"

PageTest1::PageTest1(const QString &nomFichier, int numeroFiche)
{
    this->numeroFiche = numeroFiche;
    chargerFichier(nomFichier + QStringLiteral(".xml"));
}

QList<QuestionEcrite> PageTest1::questionsDeLaPage(const BanqueQuestions &banque) const
{
    return banque.questions();
}
