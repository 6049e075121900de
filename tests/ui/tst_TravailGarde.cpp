// What the candidate did is never lost to one key or one tap, and a service that is missing
// is told: through the running shell and its real pages.

#include <QtTest>

#include "ContenuEcrit.h"
#include "EcouteEvenements.h"
#include "FakeTextField.h"
#include "GuideTestContent.h"
#include "OutilsEcrit.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/bilan/FeuilleBilan.h"
#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/notes/FichierNotes.h"
#include "MesClass/reglages/ReglagesApp.h"
#include "MesClass/bilan/BoutonItem.h"
#include "MesClass/bilan/ItemBilan.h"
#include "MesClass/notes/ObjetAjout.h"
#include "MesClass/bilan/PageBilan.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/notes/PagePlus.h"
#include "MesClass/ecrit/PageTest2.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "kavel/texte/AjoutObjet.h"
#include "kavel/texte/AvisTemporaire.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "kavel/texte/BoiteMessage.h"
#include "kavel/texte/DemandeConfirmation.h"
#include "kavel/texte/GestionStageText.h"
#include "platform/QtTextField.h"
#include "platform/StageView.h"
#include "platform/SystemClipboard.h"
#include "scroll/ScrollView.h"
#include "tondra/question/BoutonResultat.h"
#include "tondra/question/InputTexteTrel.h"
#include "tondra/question/TexteTestTrel.h"
#include "tondra/texte/AireDeTexte.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using namespace OutilsEcrit;

namespace {
MonSingleton *etat()
{
    return MonSingleton::getInstance();
}

Main *shell(UiTestHarness &h)
{
    return dynamic_cast<Main *>(h.root());
}

ExtendsClass *dessus(UiTestHarness &h)
{
    return shell(h)->pageCourante();
}

// The ways out of a page: the back zone, and Escape or the mouse's back button (one signal).
enum class Sortie
{
    ZoneRetour,
    Touche
};

void sortir(UiTestHarness &h, Sortie sortie)
{
    if (sortie == Sortie::ZoneRetour)
        h.stage().clickAt(QPointF(10, 10));
    else
        emit h.stage().backRequested();
    QCoreApplication::processEvents();
}

void repondre(UiTestHarness &h, DemandeConfirmation *question, bool oui)
{
    QVERIFY(question->estOuverte());
    h.clickOn(oui ? question->dialogue()->bt1 : question->dialogue()->bt2);
}

QString texteQuestion(DemandeConfirmation *question)
{
    return question->estOuverte() ? question->dialogue()->question()->getText() : QString();
}

// The message box shown on a page, if any.
BoiteMessage *message(Container *page)
{
    for (QGraphicsItem *enfant : page->childItems())
        if (auto *m = dynamic_cast<BoiteMessage *>(enfant); m && m->isVisible())
            return m;
    return nullptr;
}

template <typename T> T *pousser(UiTestHarness &h, T *page)
{
    etat()->dispatchChangerPage.dispatch(page);
    h.waitForLoads();
    return page;
}

BoutonCouleur *boutonNomme(Container *conteneur, const QString &texte)
{
    for (BoutonCouleur *b : childrenOf<BoutonCouleur>(conteneur))
        if (b->getText() == texte)
            return b;
    return nullptr;
}
} // namespace

Q_DECLARE_METATYPE(Sortie)

class tst_TravailGarde : public QObject
{
    Q_OBJECT

private slots:
    void testAvecReponsesDemandeAvantDePartir_data();
    void testAvecReponsesDemandeAvantDePartir();
    void testVideOuCorrigePartAussitot_data();
    void testVideOuCorrigePartAussitot();
    void echapDansLeChampFermeLeChampSeulement();
    void toucheEchapEtPageUpDuChampReel();
    void bilanNonSauvegardeDemande();
    void bilanSauvegardeLeDit();
    void editeurDeNoteEchap();
    void suppressionDemande_data();
    void suppressionDemande();
    void validerAvecReponsesVides_data();
    void validerAvecReponsesVides();
    void apresCorrectionUnToucherRetourneLaCarte();
    void adresseSansProgramme_data();
    void adresseSansProgramme();
    void lienDeContactSansMessagerie();
    void photoSansAppareil();
    void toucherQuiTremble();
    void texteEnrichiDuBilanGarde();
    void rendus_data();
    void rendus();
};

void tst_TravailGarde::testAvecReponsesDemandeAvantDePartir_data()
{
    QTest::addColumn<Sortie>("sortie");
    QTest::newRow("the back zone") << Sortie::ZoneRetour;
    QTest::newRow("Escape or the mouse's back button") << Sortie::Touche;
}

void tst_TravailGarde::testAvecReponsesDemandeAvantDePartir()
{
    QFETCH(Sortie, sortie);
    UiTestHarness h;
    ContenuEcrit contenu;
    h.startApp();
    auto *page = pousser(h, new PageTest2(u"3"_s));
    repondre(h, page, {u"un"_s, u"deux"_s});

    sortir(h, sortie);
    QCOMPARE(dessus(h), page);
    QCOMPARE(texteQuestion(page->confirmation()),
             u"Abandonner cette fiche ? Les réponses tapées seront perdues."_s);
    // The veil takes the back zone too: a second tap there changes nothing.
    h.stage().clickAt(QPointF(10, 10));
    QVERIFY(page->confirmation()->estOuverte());

    repondre(h, page->confirmation(), false);
    QVERIFY(!page->confirmation()->estOuverte());
    QCOMPARE(dessus(h), page);
    QCOMPARE(page->question.at(0)->getReponse(), u"un"_s);
    QCOMPARE(page->question.at(1)->getReponse(), u"deux"_s);
    // The field of the third row was open: its text (none) went back to its row, and the
    // field is closed.
    QVERIFY(!h.textFields().current()->isVisible());

    // Escape while the question shows answers it "Non".
    sortir(h, sortie);
    emit h.stage().backRequested();
    QVERIFY(!page->confirmation()->estOuverte());
    QCOMPARE(dessus(h), page);

    sortir(h, sortie);
    repondre(h, page->confirmation(), true);
    QVERIFY(dessus(h) != page);
    QVERIFY(shell(h)->estCoherent());
}

void tst_TravailGarde::testVideOuCorrigePartAussitot_data()
{
    QTest::addColumn<bool>("corrige");
    QTest::newRow("nothing typed") << false;
    QTest::newRow("marked") << true;
}

void tst_TravailGarde::testVideOuCorrigePartAussitot()
{
    QFETCH(bool, corrige);
    UiTestHarness h;
    ContenuEcrit contenu;
    h.startApp();
    auto *page = pousser(h, new PageTest2(u"3"_s));
    if (corrige) {
        QStringList reponses;
        for (int i = 0; i < 10; ++i)
            reponses += u"faux"_s;
        repondre(h, page, reponses);
        QVERIFY(page->estCorrige());
    }
    emit h.stage().backRequested();
    QVERIFY(dessus(h) != page);
}

void tst_TravailGarde::echapDansLeChampFermeLeChampSeulement()
{
    UiTestHarness h;
    ContenuEcrit contenu;
    h.startApp();
    auto *page = pousser(h, new PageTest2(u"3"_s));
    h.clickOn(page->question.at(0)->champReponse());
    FakeTextField *champ = h.textFields().current();
    champ->type(u"18 ans"_s);
    // Escape in the field: the field closes as the keyboard's own key closes it.
    champ->closeKeyboard();
    QVERIFY(!champ->isVisible());
    QCOMPARE(page->question.at(0)->getReponse(), u"18 ans"_s);
    QCOMPARE(dessus(h), page);
    QVERIFY(!page->confirmation()->estOuverte());
    // The second Escape, outside any field, asks.
    emit h.stage().backRequested();
    QVERIFY(page->confirmation()->estOuverte());
    QCOMPARE(dessus(h), page);
}

void tst_TravailGarde::toucheEchapEtPageUpDuChampReel()
{
    UiTestHarness h;
    StageView vue(&h.stage());
    QSignalSpy retours(&h.stage(), &Stage::backRequested);
    for (const bool multiligne : {false, true}) {
        QtTextField champ(multiligne, nullptr);
        champ.setGeometry(QRect(30, 40, 200, 30));
        champ.setText(u"18 ans"_s);
        champ.setVisible(true);
        champ.setFocus();
        QWidget *widget =
            multiligne ? static_cast<QWidget *>(vue.viewport()->findChild<QPlainTextEdit *>())
                       : vue.viewport()->findChild<QLineEdit *>();
        QVERIFY(widget);
        QSignalSpy touches(&champ, &NativeTextField::keyReleased);
        QSignalSpy fermetures(&champ, &NativeTextField::keyboardClosed);

        // Page Up has no code of the app's: it was taken for Back and moved the test on.
        QTest::keyClick(widget, Qt::Key_PageUp);
        QTest::keyClick(widget, Qt::Key_F5);
        QCOMPARE(touches.count(), 0);
        QTest::keyClick(widget, Qt::Key_Return);
        QCOMPARE(touches.count(), 1);
        QCOMPARE(touches.last().first().toInt(), 13);

        retours.clear();
        QTest::keyClick(widget, Qt::Key_Escape);
        if (multiligne) {
            // In the notes editor Escape reaches the page, which closes the editor.
            QCOMPARE(fermetures.count(), 0);
            QCOMPARE(retours.count(), 1);
        } else {
            QCOMPARE(fermetures.count(), 1);
            QCOMPARE(retours.count(), 0);
        }
    }
    QCOMPARE(QtTextField::appKeyCode(Qt::Key_PageUp), 0);
    QCOMPARE(QtTextField::appKeyCode(Qt::Key_Back), 16777238);
}

void tst_TravailGarde::bilanNonSauvegardeDemande()
{
    UiTestHarness h(320, 2600); // the whole sheet on one screen; rapportX stays 1
    h.startApp();
    auto *page = pousser(h, new PageBilan);
    QVERIFY(page->estConstruite());
    // Not marked yet: it leaves at once.
    emit h.stage().backRequested();
    QVERIFY(dessus(h) != page);

    page = pousser(h, new PageBilan);
    h.clickOn(page->tabItemBilan.first()->bouton(2));
    QVERIFY(page->estModifiee());
    for (Sortie sortie : {Sortie::ZoneRetour, Sortie::Touche}) {
        sortir(h, sortie);
        QCOMPARE(dessus(h), page);
        QCOMPARE(texteQuestion(page->confirmation()), u"Quitter sans sauvegarder ?"_s);
        repondre(h, page->confirmation(), false);
        QCOMPARE(dessus(h), page);
        QCOMPARE(page->tabItemBilan.first()->valeur, 2);
    }
    sortir(h, Sortie::Touche);
    repondre(h, page->confirmation(), true);
    QVERIFY(dessus(h) != page);
    QVERIFY(!h.storage().exists(u"percliste.xml"_s));
}

void tst_TravailGarde::bilanSauvegardeLeDit()
{
    UiTestHarness h(320, 2600); // the whole sheet on one screen; rapportX stays 1
    h.startApp();
    auto *page = pousser(h, new PageBilan);
    h.clickOn(page->tabItemBilan.first()->bouton(3));
    h.clickOn(boutonNomme(page->conteneur, u"Sauvegarder"_s));
    h.clickOn(page->boiteDeDialogue->bt1);
    QVERIFY(h.storage().exists(u"percliste.xml"_s));
    QVERIFY(page->avis() && page->avis()->isVisible());
    QCOMPARE(page->avis()->texte(), u"Bilan sauvegardé."_s);
    QVERIFY(!message(page));
    // The notice lets taps through and goes by itself.
    h.clickOn(page->tabItemBilan.at(1)->bouton(1));
    QCOMPARE(page->tabItemBilan.at(1)->valeur, 1);
    h.clock().advance(AvisTemporaire::dureeMs);
    QVERIFY(!page->avis()->isVisible());
    // That last mark is not saved: leaving asks.
    emit h.stage().backRequested();
    QVERIFY(page->confirmation()->estOuverte());
    repondre(h, page->confirmation(), false);
    h.clickOn(boutonNomme(page->conteneur, u"Sauvegarder"_s));
    h.clickOn(page->boiteDeDialogue->bt1);
    emit h.stage().backRequested();
    QVERIFY(dessus(h) != page);
}

void tst_TravailGarde::editeurDeNoteEchap()
{
    UiTestHarness h;
    h.startApp();
    auto *page = pousser(h, new PagePlus(u"phase1"_s));
    h.clickOn(page->ajoutObjet()->bouton(EventNames::ajoutDunTexte));
    QVERIFY(page->editeurTexte()->isVisible());
    FakeTextField *champ = h.textFields().current();
    champ->type(u"Frein de parc serré"_s);

    // Escape closes the editor only, and a changed text asks first.
    emit h.stage().backRequested();
    QCOMPARE(dessus(h), page);
    QCOMPARE(texteQuestion(page->confirmation()),
             u"Abandonner ce texte ? Les modifications seront perdues."_s);
    QVERIFY(!champ->isVisible());
    repondre(h, page->confirmation(), false);
    QVERIFY(page->editeurTexte()->isVisible());
    QVERIFY(h.textFields().current()->isVisible());
    QCOMPARE(h.textFields().current()->text(), u"Frein de parc serré"_s);

    emit h.stage().backRequested();
    repondre(h, page->confirmation(), true);
    QVERIFY(!page->editeurTexte()->isVisible());
    QCOMPARE(dessus(h), page);
    QVERIFY(page->tabObjet.isEmpty());

    // An edit left unchanged closes without a question; the next Escape leaves the page.
    h.clickOn(page->bouton);
    h.clickOn(page->ajoutObjet()->bouton(EventNames::ajoutDunTexte));
    h.textFields().current()->type(u"gardé"_s);
    h.clickOn(page->editeurTexte()->boutonValider());
    h.clickOn(page->bouton);
    h.clickOn(page->ajoutObjet()->bouton(EventNames::ajoutModifier));
    h.clickOn(page->tabObjet.first());
    QVERIFY(page->editeurTexte()->isVisible());
    emit h.stage().backRequested();
    QVERIFY(!page->confirmation()->estOuverte());
    QVERIFY(!page->editeurTexte()->isVisible());
    QCOMPARE(dessus(h), page);
    emit h.stage().backRequested();
    QVERIFY(dessus(h) != page);
    QCOMPARE(FichierNotes::lire(lireStocke(u"phase1plus.xml"_s)).value().first().contenu,
             u"gardé"_s);
}

void tst_TravailGarde::suppressionDemande_data()
{
    QTest::addColumn<bool>("oui");
    QTest::newRow("Non keeps the note") << false;
    QTest::newRow("Oui deletes it") << true;
}

void tst_TravailGarde::suppressionDemande()
{
    QFETCH(bool, oui);
    UiTestHarness h;
    h.startApp();
    auto *page = pousser(h, new PagePlus(u"phase1"_s));
    h.clickOn(page->ajoutObjet()->bouton(EventNames::ajoutDunTexte));
    h.textFields().current()->type(u"à garder"_s);
    h.clickOn(page->editeurTexte()->boutonValider());
    h.clickOn(page->bouton);
    h.clickOn(page->ajoutObjet()->bouton(EventNames::ajoutSupprimer));
    h.clickOn(page->tabObjet.first()->poubelle());
    QCOMPARE(page->tabObjet.size(), 1);
    QCOMPARE(texteQuestion(page->confirmation()), u"Supprimer cette note ?"_s);
    repondre(h, page->confirmation(), oui);
    QCoreApplication::processEvents();
    QCOMPARE(page->tabObjet.size(), oui ? 0 : 1);
    QCOMPARE(h.storage().exists(u"phase1plus.xml"_s), !oui);
}

void tst_TravailGarde::validerAvecReponsesVides_data()
{
    QTest::addColumn<int>("tapees");
    QTest::addColumn<QString>("question");
    QTest::newRow("three blank") << 7 << u"3 réponses sont vides. Corriger quand même ?"_s;
    QTest::newRow("one blank") << 9 << u"1 réponse est vide. Corriger quand même ?"_s;
    QTest::newRow("all blank") << 0 << u"10 réponses sont vides. Corriger quand même ?"_s;
}

void tst_TravailGarde::validerAvecReponsesVides()
{
    QFETCH(int, tapees);
    QFETCH(QString, question);
    UiTestHarness h;
    ContenuEcrit contenu;
    h.startApp();
    auto *page = pousser(h, new PageTest2(u"3"_s));
    EcouteEvenements ecoute;
    for (int i = 0; i < tapees; ++i)
        page->question.at(i)->setInputReponse(u"zzz"_s);
    toucher(h, page, page->boutonValider);
    QCOMPARE(texteQuestion(page->confirmation()), question);
    repondre(h, page->confirmation(), false);
    QVERIFY(!page->estCorrige());
    QVERIFY(!page->boutonResultat->isVisible());
    QVERIFY(ecoute.valeurs(EventNames::sauvegardeScoreEcrit).isEmpty());

    toucher(h, page, page->boutonValider);
    repondre(h, page->confirmation(), true);
    QVERIFY(page->estCorrige());
    QVERIFY(page->boutonResultat->isVisible());
    QCOMPARE(ecoute.valeurs(EventNames::sauvegardeScoreEcrit), QStringList{u"0"_s});
    // Every question missed is a mistake, a blank one too: the 0/10 and "Mes erreurs" agree.
    const int erreurs = FichierErreurs::lire(lireStocke(PageTest::fichierErreurs)).entrees().size();
    QCOMPARE(erreurs, 10);
}

void tst_TravailGarde::apresCorrectionUnToucherRetourneLaCarte()
{
    UiTestHarness h;
    ContenuEcrit contenu;
    h.startApp();
    auto *page = pousser(h, new PageTest2(u"3"_s));
    QStringList reponses;
    for (int i = 0; i < 10; ++i)
        reponses += i == 0 ? u"80"_s : ContenuEcrit::bonneReponse(ContenuEcrit::position(3, i));
    repondre(h, page, reponses);
    QCOMPARE(page->compteurBonneReponse, 9);
    const QString historique = lireStocke(u"sauvEcrit.xml"_s);
    h.clickOn(page->boutonResultat);

    EcouteEvenements ecoute;
    TexteTestTrel *ligne = page->question.at(0);
    toucher(h, page, ligne->champReponse());
    QVERIFY(ecoute.valeurs(EventNames::stageTextSuite).isEmpty());
    QVERIFY(!h.textFields().current()->isVisible());
    QCOMPARE(ligne->getReponse(), u"80"_s);
    h.clock().advance(30 * 20);
    QCOMPARE(ligne->etape(), 3);
    // Enter or a stray field event changes nothing either: no new result, nothing stored.
    etat()->dispatcherEvenement.dispatch(EventNames::questionSuivante, u"8080"_s);
    QCOMPARE(ligne->getReponse(), u"80"_s);
    QVERIFY(!page->boutonResultat->isVisible());
    QCOMPARE(lireStocke(u"sauvEcrit.xml"_s), historique);
}

void tst_TravailGarde::adresseSansProgramme_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("texte");
    QTest::newRow("the road-safety button")
        << u"<bouton2>Sécurité routière</bouton2>"_s << u"Sécurité routière"_s
        << ReglagesApp::adresseExterieure
        << u"Aucun navigateur n'a pu ouvrir ce lien. Le voici, à copier :"_s;
    QTest::newRow("the mail button") << u"<bt1 typepage='13' lien=''>Écrire</bt1>"_s << u"Écrire"_s
                                     << ReglagesApp::adresseAuteurs
                                     << u"Aucune messagerie n'a pu s'ouvrir. Écrivez-nous à "
                                        "cette adresse :"_s;
}

void tst_TravailGarde::adresseSansProgramme()
{
    QFETCH(QString, page);
    QFETCH(QString, bouton);
    QFETCH(QString, adresse);
    QFETCH(QString, texte);
    UiTestHarness h;
    GuideTestContent contenu;
    contenu.page(u"essai"_s, page);
    h.startApp();
    h.urls().opens = false;
    auto *phase = pousser(h, new PagePhase(u"essai"_s));
    h.clickOn(boutonNomme(phase->conteneur, bouton));
    QCOMPARE(h.urls().opened.size(), 1);
    BoiteMessage *boite = message(phase);
    QVERIFY(boite);
    QCOMPARE(boite->message()->getText(), texte);
    QCOMPARE(boite->adresse()->getText(), adresse);
    h.clickOn(boite->boutonCopier());
    QCOMPARE(SystemClipboard::text(), adresse);
    QCOMPARE(boite->boutonCopier()->getText(), BoiteMessage::texteCopie());
    h.clickOn(boite->boutonOk());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!message(phase));
    QCOMPARE(dessus(h), phase);

    // Where a program takes it, nothing shows.
    h.urls().opens = true;
    h.clickOn(boutonNomme(phase->conteneur, bouton));
    QVERIFY(!message(phase));
}

void tst_TravailGarde::lienDeContactSansMessagerie()
{
    UiTestHarness h;
    h.startApp();
    h.urls().opens = false;
    auto *page = pousser(h, new PagePhase(u"information"_s));
    // The shipped information page's contact link: found where its text carries the address.
    const QUrl adresse(u"mailto:"_s + ReglagesApp::adresseAuteurs);
    QPointF lien;
    bool trouve = false;
    trouver<tondra::AireDeTexte>(page->conteneur, [&](tondra::AireDeTexte *aire) {
        const QRectF boite = aire->textBox()->boundingRect();
        for (qreal y = boite.top() + 2; y < boite.bottom() && !trouve; y += 4)
            for (qreal x = boite.left() + 2; x < boite.right() && !trouve; x += 4)
                if (aire->textBox()->anchorAt(QPointF(x, y)) == adresse.toString()) {
                    lien = aire->textBox()->mapToItem(page->conteneur, QPointF(x, y));
                    trouve = true;
                }
        return trouve;
    });
    QVERIFY(trouve);
    page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -int(lien.y()) + 100), false);
    lien = page->conteneur->mapToScene(lien);
    QVERIFY(lien.y() > 50 && lien.y() < h.stage().height());
    h.stage().press(lien);
    h.stage().release(lien);
    QCOMPARE(h.urls().opened, QList<QUrl>{adresse});
    BoiteMessage *boite = message(page);
    QVERIFY(boite);
    QCOMPARE(boite->adresse()->getText(), ReglagesApp::adresseAuteurs);
}

void tst_TravailGarde::photoSansAppareil()
{
    UiTestHarness h;
    h.camera().supported = false;
    h.startApp();
    auto *page = pousser(h, new PagePlus(u"phase1"_s));
    h.clickOn(page->ajoutObjet()->bouton(EventNames::ajoutUnePhoto));
    BoiteMessage *boite = message(page);
    QVERIFY(boite);
    QCOMPARE(boite->message()->getText(), u"Aucun appareil photo n'est disponible."_s);
    QVERIFY(!boite->boutonCopier());
    QCOMPARE(h.camera().launched, 0);
    h.clickOn(boite->boutonOk());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!message(page));
    // Escape closes the message, not the page.
    h.clickOn(page->bouton);
    h.clickOn(page->ajoutObjet()->bouton(EventNames::ajoutUnePhoto));
    QVERIFY(message(page));
    emit h.stage().backRequested();
    QVERIFY(!message(page));
    QCOMPARE(dessus(h), page);
}

void tst_TravailGarde::toucherQuiTremble()
{
    UiTestHarness h;
    h.startApp();
    auto *phase = pousser(h, new PagePhase(u"phase0"_s));
    BoutonCouleur *test = boutonNomme(phase->conteneur, u"Test"_s);
    QVERIFY(test);
    // A finger held 120 ms whose last move, 2 pixels, took 4 ms: fast, but a tap.
    const QPointF centre = h.centreOf(test);
    h.stage().press(centre, true);
    h.clock().advance(120);
    h.stage().move(centre + QPointF(1, 0), true);
    h.clock().advance(4);
    h.stage().move(centre + QPointF(1, 2), true);
    h.stage().release(centre + QPointF(1, 2), true);
    h.waitForLoads();
    QVERIFY(qobject_cast<PageEcrit *>(dessus(h)));

    // A flick still glides and opens nothing.
    emit h.stage().backRequested();
    QCoreApplication::processEvents();
    QCOMPARE(dessus(h), phase);
    h.clock().advance(1000);
    h.stage().press(centre, true);
    h.clock().advance(30);
    h.stage().move(centre - QPointF(0, 40), true);
    h.stage().release(centre - QPointF(0, 40), true);
    h.waitForLoads();
    QCOMPARE(dessus(h), phase);
}

void tst_TravailGarde::texteEnrichiDuBilanGarde()
{
    UiTestHarness h(320, 2600); // the whole sheet on one screen; rapportX stays 1
    LoadSaveFichierUTF fichier;
    fichier.saveFichier(u"percliste.xml"_s,
                        u"<data><bilan date=\"1/1/2024\" heure=\"9h00\" points=\"1\" m1=\"-2\" "
                        "m2=\"-2\" bilan=\"INSUFFISANT\" id=\"0\"/></data>"_s);
    fichier.saveFichier(
        u"perc0.xml"_s,
        u"<data><h0 nomfichier=\"perc\" minipoint=\"13\">T</h0><p>Avant <b>GRAS</b> apres</p>"
        "<phase valeur=\"1\" elimatoire=\"0\" points=\"1\">L</phase><total>T</total>"
        "<final>F</final><bt1>Sauvegarder</bt1></data>"_s);
    h.startApp();
    auto *page = pousser(h, new PageBilan(u"perc0.xml"_s));
    QVERIFY(page->estConstruite());
    QVERIFY(page->tabContenu.contains(u"Avant GRAS apres"_s));
    bool montre = false;
    for (auto *texte : childrenOf<tondra::AireDeTexte>(page->conteneur))
        montre = montre || texte->textBox()->plainText() == u"Avant GRAS apres"_s;
    QVERIFY(montre);
    h.clickOn(page->tabItemBilan.first()->bouton(0));
    h.clickOn(boutonNomme(page->conteneur, u"Sauvegarder"_s));
    h.clickOn(page->boiteDeDialogue->bt1);
    QVERIFY(fichier.loadFichier(u"perc1.xml"_s)
                .value_or(QString())
                .contains(u"<p >Avant GRAS apres</p>"_s));
}

void tst_TravailGarde::rendus_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::newRow("320x480") << 320 << 480;
    QTest::newRow("1080x1920") << 1080 << 1920;
}

void tst_TravailGarde::rendus()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    const QString taille = QString::number(largeur) + u'x' + QString::number(hauteur);
    {
        UiTestHarness h(largeur, hauteur);
        ContenuEcrit contenu;
        h.startApp();
        auto *page = pousser(h, new PageTest2(u"3"_s));
        page->question.at(0)->setInputReponse(u"18 ans"_s);
        emit h.stage().backRequested();
        QVERIFY(!h.saveRender(u"question-abandon-"_s + taille).isEmpty());
        repondre(h, page->confirmation(), false);
        toucher(h, page, page->boutonValider);
        QVERIFY(!h.saveRender(u"question-vides-"_s + taille).isEmpty());
    }
    {
        UiTestHarness h(largeur, hauteur);
        GuideTestContent contenu;
        contenu.page(u"essai"_s, u"<bouton2>Sécurité routière</bouton2>"_s);
        h.startApp();
        h.urls().opens = false;
        auto *phase = pousser(h, new PagePhase(u"essai"_s));
        h.clickOn(boutonNomme(phase->conteneur, u"Sécurité routière"_s));
        QVERIFY(!h.saveRender(u"adresse-a-copier-"_s + taille).isEmpty());
    }
    {
        UiTestHarness h(largeur, hauteur);
        h.camera().supported = false;
        h.startApp();
        auto *page = pousser(h, new PagePlus(u"phase1"_s));
        h.clickOn(page->ajoutObjet()->bouton(EventNames::ajoutUnePhoto));
        QVERIFY(!h.saveRender(u"sans-appareil-photo-"_s + taille).isEmpty());
    }
    {
        UiTestHarness h(largeur, hauteur);
        h.startApp();
        auto *page = pousser(h, new PageBilan);
        h.clickOn(page->tabItemBilan.first()->bouton(3));
        emit h.stage().backRequested();
        QVERIFY(!h.saveRender(u"bilan-quitter-"_s + taille).isEmpty());
        repondre(h, page->confirmation(), false);
        page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -page->hauteurContenu()),
                                                         false);
        h.clickOn(boutonNomme(page->conteneur, u"Sauvegarder"_s));
        h.clickOn(page->boiteDeDialogue->bt1);
        QVERIFY(!h.saveRender(u"bilan-sauvegarde-"_s + taille).isEmpty());
    }
}

QTEST_MAIN(tst_TravailGarde)
#include "tst_TravailGarde.moc"
