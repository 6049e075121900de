#include "MesClass/apprendre/PageReponsesAdmises.h"

#include "MesClass/apprendre/LigneAdmise.h"
#include "MesClass/ecrit/DocumentStocke.h"
#include "MesClass/ecrit/ResultatEcrit.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/DemandeConfirmation.h"
#include "kavel/texte/TypographieFrancaise.h"
#include "platform/TextBox.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"

PageReponsesAdmises::PageReponsesAdmises() : m_confirmation(new DemandeConfirmation(this))
{
    ajouterBoutonRetour();
    const int hauteurBarre = hauteurTitre();
    scrollView = creerScrollView(hauteurBarre, hauteurEcran - hauteurBarre);
    m_admises = ResultatEcrit::admisesStockees();
    construire();
}

QString PageReponsesAdmises::texteRetrait(const QString &forme)
{
    // The dialog sets the French spacing itself.
    return QStringLiteral("Ne plus compter « %1 » comme juste ? Cette réponse sera de nouveau "
                          "refusée.")
        .arg(forme);
}

void PageReponsesAdmises::construire()
{
    const int W = largeurEcran;
    const int f = singleton->taillePolice;
    const QList<ReponsesAdmises::Admise> admises = m_admises.liste();
    titre->setTitre(QStringLiteral("Comptées justes (%1)").arg(admises.size()));

    int p = f / 2;
    phrase = new TextBox;
    TextBox::Format format;
    format.size = f * singleton->echelleTexte;
    format.breakLongWords = true;
    format.alignment = Qt::AlignHCenter;
    phrase->setTextFormat(format);
    phrase->setBoxWidth(W - 2 * f, true);
    phrase->setPlain(TypographieFrancaise::espacer(
        admises.isEmpty()
            ? QStringLiteral("Vous n'avez compté aucune réponse comme juste.")
            : QStringLiteral("Ces réponses comptent comme justes à chaque test. Retirez "
                             "celles comptées par erreur.")));
    conteneur->addChild(phrase);
    phrase->setPos(f, p);
    p += int(phrase->boxHeight()) + f / 2;

    for (int i = 0; i < admises.size(); ++i) {
        auto *ligne = new LigneAdmise(admises.at(i).question, admises.at(i).forme, W, f,
                                      singleton->couleurBouton);
        conteneur->addChild(ligne);
        ligne->setPos(0, p);
        p += ligne->hauteur();
        connect(ligne, &LigneAdmise::retraitDemande, this, [this, i] { demanderRetrait(i); });
        lignes.append(ligne);
    }
    p += f / 2;
    scrollView->setContentSize(SizeInt(W, p));
    conteneur->graphics().clear();
    conteneur->graphics().fillRect(QRectF(0, 0, W, p), 0xFFFFFF, 0);
}

void PageReponsesAdmises::vider()
{
    for (LigneAdmise *ligne : std::as_const(lignes))
        QObject::disconnect(ligne, nullptr, this, nullptr);
    lignes.clear();
    phrase = nullptr;
    conteneur->deleteChildren();
    conteneur->graphics().clear();
}

void PageReponsesAdmises::demanderRetrait(int index)
{
    const QList<ReponsesAdmises::Admise> admises = m_admises.liste();
    if (index < 0 || index >= admises.size())
        return;
    m_confirmation->demander(texteRetrait(admises.at(index).forme),
                             [this, index] { retirer(index); });
}

void PageReponsesAdmises::retirer(int index)
{
    const QString nom = QString::fromLatin1(ReponsesAdmises::nomFichier);
    if (!m_admises.retirer(index))
        return;
    // The list shows what is stored: a claim that could not be taken back stays listed.
    LoadSaveFichierUTF fichier;
    QString raison;
    if (!DocumentStocke::peutEcrire(nom))
        raison = QStringLiteral("le fichier des réponses comptées justes est illisible");
    else if (!fichier.saveOctets(nom, m_admises.octets()))
        raison = fichier.raisonEchec();
    if (!raison.isEmpty()) {
        m_admises = ResultatEcrit::admisesStockees();
        afficherMessage(QStringLiteral("La réponse n'a pas pu être retirée : ") + raison +
                        QLatin1Char('.'));
    }
    vider();
    construire();
}

void PageReponsesAdmises::demanderRetour()
{
    if (m_confirmation->estOuverte()) {
        m_confirmation->repondreNon();
        return;
    }
    cliqueBoutonRetour();
}

void PageReponsesAdmises::quitterPage()
{
    m_confirmation->fermer();
    vider();
    libererScrollView(scrollView);
}
