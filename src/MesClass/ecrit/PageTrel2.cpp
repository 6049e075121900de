#include "MesClass/ecrit/PageTrel2.h"

#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/singleton/EventNames.h"
#include "tondra/egalite/BanqueQuestions.h"
#include "tondra/question/TexteQuestionTrel.h"

PageTrel2::PageTrel2(const QString &nomFichier)
{
    numeroFiche = EventNames::toInt(nomFichier);
    titre->setTitre(QStringLiteral("Fiche N°") + QString::number(numeroFiche));
    chargerContenu(QStringLiteral("permis.xml"),
                   [this](const QByteArray &data) { xmlCharger(data); });
}

void PageTrel2::xmlCharger(const QByteArray &data)
{
    if (estQuittee())
        return;
    const BanqueQuestions banque = BanqueQuestions::lire(data);
    if (!banque.estValide())
        return;
    int numero = 0;
    for (const QuestionEcrite &q : banque.fiche(numeroFiche))
        ajouterLigne(q.question, ++numero, q.image, q.reponse);
    if (!banque.titre().isEmpty())
        titre->setTitre(banque.titre());
    if (!banque.bouton2().isEmpty())
        ajouterBouton2(banque.bouton2(), hauteurEcran / 2.0 - hauteurTitre());
    finirDisposition();
    m_charge = true;
}
