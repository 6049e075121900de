#include "MesClass/apprendre/PageErreurs.h"

#include "MesClass/ecrit/DocumentStocke.h"
#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/apprendre/PageReponsesAdmises.h"
#include "MesClass/apprendre/PageTestErreurs.h"
#include "MesClass/ecrit/ResultatEcrit.h"
#include "MesClass/apprendre/SuiviErreurs.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/fichier/XmlTexte.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/TextBox.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/question/LigneErreur.h"

#include <pugixml.hpp>

PageErreurs::PageErreurs()
{
    ajouterBoutonRetour();
    const int hauteurBarre = hauteurTitre();
    scrollView = creerScrollView(hauteurBarre, hauteurEcran - hauteurBarre);
    construire();
    // A test of mistakes opened from here changes the list: it is shown as it now stands.
    singleton->dispatcherEvenement.add(this, [this](const QString &nom, const QString &) {
        if (nom == EventNames::erreursModifiees) {
            vider();
            construire();
        }
    });
    // Back from the answers counted as right, some perhaps taken back: their count follows.
    connect(this, &QGraphicsObject::visibleChanged, this, [this] {
        if (isVisible() && !estQuittee() && boutonAdmises) {
            vider();
            construire();
        }
    });
}

QList<EntreeErreur> PageErreurs::lireErreurs()
{
    LoadSaveFichierUTF fichier;
    const QString nom = QString::fromLatin1(FichierErreurs::nomFichier);
    if (!fichier.existeFichier(nom))
        return {};
    return FichierErreurs::lireOctets(fichier.loadOctets(nom).value_or(QByteArray())).entrees();
}

QByteArray PageErreurs::lireSuivi()
{
    return DocumentStocke::lire(QString::fromLatin1(SuiviErreurs::nomFichier),
                                [](const QByteArray &octets) {
                                    pugi::xml_document document;
                                    return XmlTexte::lireData(document, octets);
                                });
}

QList<EntreeErreur> PageErreurs::pourUnTest(const QList<EntreeErreur> &entrees)
{
    QList<EntreeErreur> test;
    for (qsizetype i = entrees.size() - 1; i >= 0 && test.size() < tailleTest; --i)
        test.append(entrees.at(i));
    return test;
}

QString PageErreurs::origine(const QString &id)
{
    const QStringList parties = id.split(u'-');
    bool okLigne = false;
    bool okFiche = false;
    const int ligne = parties.value(0).toInt(&okLigne);
    const int fiche = parties.value(1).toInt(&okFiche);
    if (parties.size() != 2 || !okLigne || !okFiche)
        return {};
    return QStringLiteral("Fiche N°%1 · question %2").arg(fiche).arg(ligne + 1);
}

void PageErreurs::construire()
{
    const int W = largeurEcran;
    const int f = singleton->taillePolice;
    entrees = lireErreurs();
    m_suivi = SuiviErreurs::lireOctets(lireSuivi());
    titre->setTitre(QStringLiteral("Mes erreurs (%1)").arg(entrees.size()));

    int p = f / 2;
    if (entrees.isEmpty()) {
        phraseVide = new TextBox;
        TextBox::Format format;
        format.size = f;
        format.alignment = Qt::AlignHCenter;
        phraseVide->setTextFormat(format);
        phraseVide->setBoxWidth(W - 2 * f, true);
        phraseVide->setPlain(QStringLiteral(
            "Vous n'avez aucune erreur à revoir. Chaque question manquée dans un test écrit "
            "vient ici, jusqu'à ce que vous y ayez répondu juste deux fois."));
        conteneur->addChild(phraseVide);
        phraseVide->setPos(f, p);
        p += int(phraseVide->boxHeight()) + f;
        boutonEcrit = new BoutonCouleur(QStringLiteral("Tests écrits"), int(0.8 * W),
                                        singleton->couleurBouton, 0xFFFFFF, int(1.5 * f));
        conteneur->addChild(boutonEcrit);
        boutonEcrit->setPos(W / 2.0 - boutonEcrit->corps().width() / 2, p);
        connect(boutonEcrit, &Container::clicked, this, [this](const PointerEvent &) {
            if (singleton->cliquePossible)
                ouvrirEcrit();
        });
        p += int(boutonEcrit->corps().height()) + f / 2;
    } else {
        boutonTester = new BoutonCouleur(QStringLiteral("Tester mes erreurs"), int(0.8 * W),
                                         singleton->couleurBouton, 0xFFFFFF, int(1.5 * f));
        conteneur->addChild(boutonTester);
        boutonTester->setPos(W / 2.0 - boutonTester->corps().width() / 2, p);
        connect(boutonTester, &Container::clicked, this, [this](const PointerEvent &) {
            if (singleton->cliquePossible)
                tester();
        });
        p += int(boutonTester->corps().height()) + f / 2;
    }
    const int admises = ResultatEcrit::admisesStockees().nombre();
    if (admises > 0) {
        boutonAdmises =
            new BoutonCouleur(QStringLiteral("Réponses comptées justes (%1)").arg(admises),
                              int(0.8 * W), singleton->couleurBouton, 0xFFFFFF, int(1.2 * f));
        conteneur->addChild(boutonAdmises);
        boutonAdmises->setPos(W / 2.0 - boutonAdmises->corps().width() / 2, p);
        connect(boutonAdmises, &Container::clicked, this, [this](const PointerEvent &) {
            if (singleton->cliquePossible)
                ouvrirAdmises();
        });
        p += int(boutonAdmises->corps().height()) + f / 2;
    }
    m_p = p;
    ajouterLignes();
}

void PageErreurs::ajouterLignes()
{
    const int W = largeurEcran;
    const int f = singleton->taillePolice;
    if (boutonSuivantes) {
        QObject::disconnect(boutonSuivantes, nullptr, this, nullptr);
        boutonSuivantes->setVisible(false);
        boutonSuivantes->deleteLater();
        boutonSuivantes = nullptr;
    }
    // A long list is laid out a page at a time: opening it stays quick.
    const qsizetype fin = qMin(entrees.size(), lignes.size() + qsizetype(parPage));
    for (qsizetype i = lignes.size(); i < fin; ++i) {
        const EntreeErreur &entree = entrees.at(i);
        auto *ligne = new LigneErreur(
            origine(entree.id), entree.question, m_suivi.derniereTapee(entree.id), entree.reponse,
            m_suivi.justes(entree.id), SuiviErreurs::justesPourSortir, W, f);
        conteneur->addChild(ligne);
        ligne->setPos(0, m_p);
        m_p += ligne->hauteur();
        lignes.append(ligne);
    }
    int bas = m_p;
    if (lignes.size() < entrees.size()) {
        bas += f / 2;
        boutonSuivantes = new BoutonCouleur(
            QStringLiteral("Voir les suivantes (%1)").arg(entrees.size() - lignes.size()),
            int(0.8 * W), singleton->couleurBouton, 0xFFFFFF, int(1.2 * f));
        conteneur->addChild(boutonSuivantes);
        boutonSuivantes->setPos(W / 2.0 - boutonSuivantes->corps().width() / 2, bas);
        connect(boutonSuivantes, &Container::clicked, this, [this](const PointerEvent &) {
            if (singleton->cliquePossible)
                ajouterLignes();
        });
        bas += int(boutonSuivantes->corps().height()) + f / 2;
    }
    scrollView->setContentSize(SizeInt(W, bas));
    conteneur->graphics().clear();
    conteneur->graphics().fillRect(QRectF(0, 0, W, bas), 0xFFFFFF, 0);
}

void PageErreurs::vider()
{
    if (boutonTester)
        QObject::disconnect(boutonTester, nullptr, this, nullptr);
    if (boutonEcrit)
        QObject::disconnect(boutonEcrit, nullptr, this, nullptr);
    if (boutonSuivantes)
        QObject::disconnect(boutonSuivantes, nullptr, this, nullptr);
    if (boutonAdmises)
        QObject::disconnect(boutonAdmises, nullptr, this, nullptr);
    boutonSuivantes = nullptr;
    boutonAdmises = nullptr;
    conteneur->deleteChildren();
    conteneur->graphics().clear();
    lignes.clear();
    phraseVide = nullptr;
}

void PageErreurs::tester()
{
    if (entrees.isEmpty())
        return;
    singleton->dispatchChangerPage.dispatch(new PageTestErreurs(pourUnTest(entrees)));
}

void PageErreurs::ouvrirEcrit()
{
    // Back to the written-test menu this page was reached from, rather than a second one.
    if (QPointer<PageEcrit> menu = PageEcrit::menuTestOuvert()) {
        singleton->dispatchRevenirA.dispatch(menu);
        if (menu && menu->isVisible())
            return;
    }
    singleton->dispatchChangerPage.dispatch(new PageEcrit(PageEcrit::modeTest));
}

void PageErreurs::ouvrirAdmises()
{
    singleton->dispatchChangerPage.dispatch(new PageReponsesAdmises);
}

void PageErreurs::quitterPage()
{
    vider();
    libererScrollView(scrollView);
}
