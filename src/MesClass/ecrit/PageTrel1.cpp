#include "MesClass/ecrit/PageTrel1.h"

#include <pugixml.hpp>

#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/ecrit/PageTest.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/fichier/XmlTexte.h"
#include "platform/DebugTrace.h"
#include "tondra/egalite/BanqueQuestions.h"
#include "tondra/question/TexteQuestionTrel.h"

PageTrel1::PageTrel1(const QString &nomFichier, bool mesErreurs)
{
    if (!mesErreurs) {
        chargerContenu(nomFichier + QStringLiteral(".xml"),
                       [this](const QByteArray &data) { xmlCharger(data); });
        return;
    }

    LoadSaveFichierUTF fichier;
    if (!fichier.existeFichier(nomFichier)) {
        titre->setTitre(QStringLiteral("Aucune erreur"));
        m_charge = true;
        return;
    }
    const std::optional<QString> texte = fichier.loadFichier(nomFichier);
    pugi::xml_document document;
    if (!texte || !XmlTexte::lireData(document, texte->toUtf8())) {
        DebugTrace::write(QStringLiteral("unreadable mistakes file, shown as empty: ") +
                          nomFichier);
        // Kept aside: the next test that records a mistake starts a file of its own.
        if (fichier.mettreDeCote(nomFichier))
            afficherMessage(PageTest::messageErreursMisesDeCote());
        titre->setTitre(QStringLiteral("Aucune erreur"));
        m_charge = true;
        return;
    }
    titre->setTitre(QStringLiteral("Mes erreurs"));
    traiterErreurs(*texte);
}

void PageTrel1::xmlCharger(const QByteArray &data)
{
    if (estQuittee())
        return;
    const BanqueQuestions banque = BanqueQuestions::lire(data);
    if (!banque.estValide())
        return;
    int numero = 0;
    for (const QuestionEcrite &q : banque.questions())
        ajouterLigne(q.question, ++numero, q.image, q.reponse);
    if (!banque.titre().isEmpty())
        titre->setTitre(banque.titre());
    if (!banque.bouton2().isEmpty())
        ajouterBouton2(banque.bouton2(), hauteurEcran / 2.0);
    finirDisposition();
    m_charge = true;
}

void PageTrel1::traiterErreurs(const QString &texte)
{
    int numero = 0;
    for (const EntreeErreur &entree : FichierErreurs::lire(texte).entrees())
        ajouterLigne(entree.question, ++numero, entree.image, entree.reponse);
    finirDisposition();
    m_charge = true;
}
