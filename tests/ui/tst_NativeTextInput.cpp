#include <QtTest>

#include "EcouteEvenements.h"
#include "FakeTextField.h"
#include "UiTestHarness.h"
#include "tondra/egalite/StringEgalite.h"

#include "Main.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/texte/GestionStageText.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"

using namespace Qt::StringLiterals;

namespace {
void evenement(const QString &nom, const QString &valeur = {})
{
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(nom, valeur);
}

// What a test page sends before opening the field on a row, then the row's answer.
void ouvrirReponse(const QString &texte)
{
    evenement(EventNames::hauteurInputQuestion, u"30"_s);
    evenement(EventNames::modeStageText, u"0"_s);
    evenement(EventNames::inputReponseX, u"55"_s);
    evenement(EventNames::largeurInputQuestion, u"260"_s);
    evenement(EventNames::posiInputQuestion, u"120"_s);
    evenement(EventNames::stageTextSuite, texte);
}

// What the note editor sends.
void ouvrirNote(const QString &texte)
{
    evenement(EventNames::posiInputQuestion, u"60"_s);
    evenement(EventNames::inputReponseX, u"16"_s);
    evenement(EventNames::largeurInputQuestion, u"288"_s);
    evenement(EventNames::modeStageText, u"1"_s);
    evenement(EventNames::hauteurInputQuestion, u"180"_s);
    evenement(EventNames::stageTextSuite, texte);
}
} // namespace

class tst_NativeTextInput : public QObject
{
    Q_OBJECT

private slots:
    void champAuDemarrage();
    void placementParMode_data();
    void placementParMode();
    void touches_data();
    void touches();
    void sortieDuChamp_data();
    void sortieDuChamp();
    void remplacement();
    void validerCacheEtVide();
    void validerNote();
    void annulerLaisseLeChamp();
    void stageTextVisible();
    void sansGeometrie();
    void texteTropLong();
    void editeurDisposition_data();
    void editeurDisposition();
    void editeurSetText();
    void editeurBoutons();
};

void tst_NativeTextInput::champAuDemarrage()
{
    UiTestHarness harness;
    Main *app = harness.startApp();
    FakeTextField *champ = harness.textFields().current();
    QVERIFY(champ);
    QCOMPARE(app->champTexte(), champ);
    QVERIFY(!champ->isMultiline());
    QVERIFY(!champ->isVisible());
    QCOMPARE(champ->geometry(), QRect(30, 30, 100, 40));
}

void tst_NativeTextInput::placementParMode_data()
{
    QTest::addColumn<bool>("note");
    QTest::addColumn<bool>("multiligne");
    QTest::addColumn<quint32>("couleur");
    QTest::addColumn<bool>("gras");
    QTest::addColumn<int>("alignement");
    QTest::addColumn<QRect>("geometrie");
    QTest::newRow("mode 0: one red bold centred line over the answer box")
        << false << false << 0xFF0000u << true << int(Qt::AlignHCenter) << QRect(55, 120, 260, 30);
    QTest::newRow("mode 1: black left-aligned lines over the writing area")
        << true << true << 0x000000u << false << int(Qt::AlignLeft) << QRect(16, 60, 288, 180);
}

void tst_NativeTextInput::placementParMode()
{
    QFETCH(bool, note);
    QFETCH(bool, multiligne);
    QFETCH(quint32, couleur);
    QFETCH(bool, gras);
    QFETCH(int, alignement);
    QFETCH(QRect, geometrie);
    UiTestHarness harness;
    harness.startApp();
    FakeTextField *initial = harness.textFields().current();
    note ? ouvrirNote(u"Mon texte"_s) : ouvrirReponse(u"12 ans"_s);

    FakeTextField *champ = harness.textFields().current();
    QVERIFY(champ != initial);
    QCOMPARE(champ->isMultiline(), multiligne);
    QCOMPARE(champ->textColour, couleur);
    QCOMPARE(champ->bold, gras);
    QCOMPARE(int(champ->alignment), alignement);
    QCOMPARE(champ->fontSize, MonSingleton::getInstance()->taillePolice);
    QCOMPARE(champ->geometry(), geometrie);
    QVERIFY(champ->autoCorrect);
    // A note takes new lines; an answer's key moves on (the written test says "ok" on its last).
    QCOMPARE(champ->returnKeyLabel, note ? QString() : u"suivant"_s);
    QCOMPARE(champ->maxLength, ExtendsPermis::longueurMaxMode(note ? 1 : 0));
    QCOMPARE(champ->text(), note ? u"Mon texte"_s : u"12 ans"_s);
    QVERIFY(champ->isVisible());
    QVERIFY(champ->focused);
}

void tst_NativeTextInput::touches_data()
{
    QTest::addColumn<bool>("note");
    QTest::addColumn<int>("touche");
    QTest::addColumn<bool>("suivante");
    QTest::newRow("mode 0, Enter ends the answer") << false << 13 << true;
    QTest::newRow("mode 0, the go key ends the answer") << false << 16777230 << true;
    QTest::newRow("mode 0, Back ends the answer") << false << 16777238 << true;
    QTest::newRow("mode 0, a letter does nothing") << false << int('A') << false;
    QTest::newRow("mode 1, Enter is a new line") << true << 13 << false;
    QTest::newRow("mode 1, the go key does nothing") << true << 16777230 << false;
    QTest::newRow("mode 1, Back does nothing") << true << 16777238 << false;
}

void tst_NativeTextInput::touches()
{
    QFETCH(bool, note);
    QFETCH(int, touche);
    QFETCH(bool, suivante);
    UiTestHarness harness;
    harness.startApp();
    note ? ouvrirNote(QString()) : ouvrirReponse(QString());
    EcouteEvenements ecoute;
    FakeTextField *champ = harness.textFields().current();
    champ->type(u"5 ans"_s);
    champ->releaseKey(touche);

    QCOMPARE(ecoute.valeurs(EventNames::questionSuivante),
             suivante ? QStringList{u"5 ans"_s} : QStringList{});
    QVERIFY(ecoute.valeurs(EventNames::changerReponse).isEmpty());
    // The field stays where it is: the test page moves it or hides it.
    QVERIFY(champ->isVisible());
    QCOMPARE(harness.textFields().current(), champ);
}

void tst_NativeTextInput::sortieDuChamp_data()
{
    QTest::addColumn<bool>("note");
    QTest::addColumn<bool>("clavierFerme");
    QTest::newRow("mode 0, touching elsewhere hands the answer back") << false << false;
    QTest::newRow("mode 0, closing the keyboard hands the answer back") << false << true;
    QTest::newRow("mode 1, touching elsewhere keeps the editor open") << true << false;
    QTest::newRow("mode 1, closing the keyboard keeps the editor open") << true << true;
}

void tst_NativeTextInput::sortieDuChamp()
{
    QFETCH(bool, note);
    QFETCH(bool, clavierFerme);
    UiTestHarness harness;
    harness.startApp();
    note ? ouvrirNote(QString()) : ouvrirReponse(QString());
    EcouteEvenements ecoute;
    FakeTextField *champ = harness.textFields().current();
    champ->type(u"vrai"_s);
    clavierFerme ? champ->closeKeyboard() : champ->loseFocus();

    if (note) {
        QVERIFY(ecoute.recus.isEmpty());
        QVERIFY(champ->isVisible());
    } else {
        QCOMPARE(ecoute.noms(), QStringList{EventNames::changerReponse});
        QCOMPARE(ecoute.valeurs(EventNames::changerReponse), QStringList{u"vrai"_s});
        QVERIFY(!champ->isVisible());
        QCOMPARE(champ->text(), u"vrai"_s);
        // Once hidden, it has nothing more to say.
        champ->closeKeyboard();
        QCOMPARE(ecoute.recus.size(), 1);
    }
}

void tst_NativeTextInput::remplacement()
{
    UiTestHarness harness;
    harness.startApp();
    ouvrirReponse(u"premier"_s);
    QPointer<FakeTextField> ancien = harness.textFields().current();
    evenement(EventNames::stageTextSuite, u"second"_s);
    FakeTextField *nouveau = harness.textFields().current();
    QVERIFY(nouveau != ancien.data());
    QCOMPARE(nouveau->text(), u"second"_s);
    QVERIFY(nouveau->isVisible() && nouveau->focused);
    QVERIFY(!ancien || !ancien->isVisible());

    // The old field reports nothing after, whatever it does before it is gone.
    EcouteEvenements ecoute;
    if (ancien) {
        ancien->releaseKey(13);
        ancien->loseFocus();
        ancien->closeKeyboard();
    }
    QVERIFY(ecoute.recus.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ancien);

    nouveau->releaseKey(13);
    QCOMPARE(ecoute.valeurs(EventNames::questionSuivante), QStringList{u"second"_s});
}

void tst_NativeTextInput::validerCacheEtVide()
{
    UiTestHarness harness;
    harness.startApp();
    EcouteEvenements ecoute;
    evenement(EventNames::validerGestionStageText);
    QCOMPARE(ecoute.valeurs(EventNames::changerReponse), QStringList{QString()});
    QVERIFY(!harness.textFields().current()->isVisible());
}

void tst_NativeTextInput::validerNote()
{
    UiTestHarness harness;
    harness.startApp();
    ouvrirNote(u"Mon texte"_s);
    FakeTextField *champ = harness.textFields().current();
    champ->type(u"Première ligne\nDeuxième ligne\n"_s);
    champ->closeKeyboard();
    EcouteEvenements ecoute;
    evenement(EventNames::validerGestionStageText);
    QCOMPARE(ecoute.valeurs(EventNames::changerReponse),
             QStringList{u"Première ligne\nDeuxième ligne\n"_s});
    QVERIFY(!champ->isVisible());
    QVERIFY(champ->text().isEmpty());
}

void tst_NativeTextInput::annulerLaisseLeChamp()
{
    UiTestHarness harness;
    harness.startApp();
    ouvrirNote(u"Mon texte"_s);
    FakeTextField *champ = harness.textFields().current();
    EcouteEvenements ecoute;
    evenement(EventNames::annulerGestionStageText);
    QVERIFY(champ->isVisible());
    QCOMPARE(ecoute.noms(), QStringList{EventNames::annulerGestionStageText});
    evenement(EventNames::stageTextVisible);
    QVERIFY(!champ->isVisible());
}

void tst_NativeTextInput::stageTextVisible()
{
    UiTestHarness harness;
    harness.startApp();
    ouvrirReponse(u"5 ans"_s);
    FakeTextField *champ = harness.textFields().current();
    EcouteEvenements ecoute;
    evenement(EventNames::stageTextVisible);
    QVERIFY(!champ->isVisible());
    QVERIFY(champ->text().isEmpty());
    // Hiding it is no answer.
    QCOMPARE(ecoute.noms(), QStringList{EventNames::stageTextVisible});
}

void tst_NativeTextInput::sansGeometrie()
{
    UiTestHarness harness;
    harness.startApp();
    evenement(EventNames::stageTextSuite, u"x"_s);
    FakeTextField *champ = harness.textFields().current();
    QCOMPARE(champ->geometry(), QRect(0, 0, 0, 0));
    QVERIFY(!champ->isMultiline());
    QVERIFY(champ->isVisible());

    // A number that is no number reads as 0.
    evenement(EventNames::inputReponseX, u"abc"_s);
    evenement(EventNames::largeurInputQuestion, u"120.7"_s);
    evenement(EventNames::stageTextSuite, u"x"_s);
    QCOMPARE(harness.textFields().current()->geometry(), QRect(0, 0, 120, 0));
}

void tst_NativeTextInput::texteTropLong()
{
    UiTestHarness harness;
    harness.startApp();
    const QString long_(50000, u'a');
    ouvrirReponse(long_);
    FakeTextField *champ = harness.textFields().current();
    QCOMPARE(champ->text().size(), StringEgalite::longueurMaxReponse);
    champ->type(long_);
    EcouteEvenements ecoute;
    champ->releaseKey(13);
    QCOMPARE(ecoute.valeurs(EventNames::questionSuivante).value(0).size(),
             StringEgalite::longueurMaxReponse);
}

void tst_NativeTextInput::editeurDisposition_data()
{
    QTest::addColumn<int>("largeurEcran");
    QTest::addColumn<int>("hauteurEcran");
    QTest::newRow("design screen") << 320 << 480;
    QTest::newRow("tablet screen, scale 2") << 640 << 960;
    QTest::newRow("wide screen, scale from the height") << 900 << 600;
}

void tst_NativeTextInput::editeurDisposition()
{
    QFETCH(int, largeurEcran);
    QFETCH(int, hauteurEcran);
    UiTestHarness harness(largeurEcran, hauteurEcran);
    const qreal r = MonSingleton::getInstance()->rapportX;
    GestionStageText editeur;
    const qreal B = editeur.barre()->hauteur();
    QCOMPARE(editeur.barre()->getTitre(), u"Texte"_s);
    QCOMPARE(editeur.ecarte, int(10 * r));
    QCOMPARE(editeur.posiX, int(0.05 * largeurEcran));
    QCOMPARE(editeur.posiY, int(B + int(10 * r)));
    QCOMPARE(editeur.largeur, int(0.9 * largeurEcran));
    QCOMPARE(editeur.hauteur, int(hauteurEcran / 2.0 - editeur.posiY));
    // The buttons sit on the bar's middle line, "Annuler" on the left, "Valider" on the right.
    BoutonCouleur *valider = editeur.boutonValider();
    BoutonCouleur *annuler = editeur.boutonAnnuler();
    QCOMPARE(valider->getText(), u"Valider"_s);
    QCOMPARE(annuler->getText(), u"Annuler"_s);
    QCOMPARE(valider->corps().width(), int(0.3 * largeurEcran));
    QCOMPARE(valider->x() + valider->corps().width(), qreal(largeurEcran));
    QCOMPARE(annuler->x(), 0.0);
    QCOMPARE(valider->y() + valider->corps().height() / 2, B / 2);
    QCOMPARE(annuler->y(), valider->y());
}

void tst_NativeTextInput::editeurSetText()
{
    UiTestHarness harness;
    harness.startApp();
    GestionStageText editeur;
    EcouteEvenements ecoute;
    editeur.setText(u"Ma note"_s);
    const QList<QPair<QString, QString>> attendus{
        {EventNames::posiInputQuestion, QString::number(editeur.posiY)},
        {EventNames::inputReponseX, QString::number(editeur.posiX)},
        {EventNames::largeurInputQuestion, QString::number(editeur.largeur)},
        {EventNames::modeStageText, u"1"_s},
        {EventNames::hauteurInputQuestion, QString::number(editeur.hauteur)},
        {EventNames::stageTextSuite, u"Ma note"_s}};
    QCOMPARE(ecoute.recus, attendus);
    FakeTextField *champ = harness.textFields().current();
    QVERIFY(champ->isMultiline() && champ->isVisible() && champ->focused);
    QCOMPARE(champ->geometry(),
             QRect(editeur.posiX, editeur.posiY, editeur.largeur, editeur.hauteur));
    QCOMPARE(champ->text(), u"Ma note"_s);

    ecoute.vider();
    editeur.setText();
    QCOMPARE(ecoute.valeurs(EventNames::stageTextSuite), QStringList{u"Mon texte"_s});
}

void tst_NativeTextInput::editeurBoutons()
{
    UiTestHarness harness;
    Main *app = harness.startApp();
    auto *editeur = new GestionStageText;
    app->addChild(editeur);
    editeur->setText(u"Ma note"_s);
    FakeTextField *champ = harness.textFields().current();
    champ->type(u"Ligne 1\nLigne 2"_s);

    EcouteEvenements ecoute;
    harness.clickOn(editeur->boutonAnnuler());
    QCOMPARE(ecoute.noms(), QStringList{GestionStageText::ANNULER_STAGE_TEXT});
    QCOMPARE(ecoute.recus.first().second, QString());
    QVERIFY(champ->isVisible());

    ecoute.vider();
    harness.clickOn(editeur->boutonValider());
    // The shell answers from inside the dispatch, so its answer may reach a listener first.
    QCOMPARE(ecoute.valeurs(GestionStageText::VALIDER_STAGE_TEXT), QStringList{QString()});
    QCOMPARE(ecoute.valeurs(EventNames::changerReponse), QStringList{u"Ligne 1\nLigne 2"_s});
    QVERIFY(!champ->isVisible());
    QVERIFY(champ->text().isEmpty());
    harness.saveRender(u"editeur-texte"_s);
}

QTEST_MAIN(tst_NativeTextInput)
#include "tst_NativeTextInput.moc"
