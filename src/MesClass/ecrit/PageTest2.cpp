#include "MesClass/ecrit/PageTest2.h"

#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/singleton/EventNames.h"
#include "tondra/egalite/BanqueQuestions.h"

PageTest2::PageTest2(const QString &nomFichier)
{
    numeroFiche = EventNames::toInt(nomFichier);
    titre->setTitre(QStringLiteral("Fiche N°") + QString::number(numeroFiche));
    chargerFichier(QStringLiteral("permis.xml"));
}

QList<QuestionEcrite> PageTest2::questionsDeLaPage(const BanqueQuestions &banque) const
{
    return banque.fiche(numeroFiche);
}
