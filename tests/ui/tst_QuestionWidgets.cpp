#include <QtTest>

#include "ContenuEcrit.h"
#include "EcouteEvenements.h"
#include "UiTestHarness.h"

#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/Picture.h"
#include "tondra/question/BoutonResultat.h"
#include "tondra/question/CarreCouleur.h"
#include "tondra/question/CreerSprite2.h"
#include "tondra/question/InputTexteTrel.h"
#include "tondra/question/TexteQuestionTrel.h"
#include "tondra/question/TexteTestTrel.h"

using namespace Qt::StringLiterals;

namespace {
const QString kCourte = u"Le disque est-il obligatoire ?"_s;
const QString kLongue =
    u"Un conducteur de car qui effectue un service régulier de transport de voyageurs sur une "
    "ligne de plus de cinquante kilomètres doit-il utiliser le chronotachygraphe pendant tout le "
    "service, y compris lors des arrêts prolongés au terminus, et doit-il conserver les données "
    "enregistrées à bord pendant la durée prévue ? Vrai ou faux ?"_s;

} // namespace

class tst_QuestionWidgets : public QObject
{
    Q_OBJECT

private slots:
    void hauteurLigne_data();
    void hauteurLigne();
    void reponsePhraseSurSaQuestion_data();
    void reponsePhraseSurSaQuestion();
    void tailleCarte_data();
    void tailleCarte();
    void evenementsLigne();
    void carreVideAvantMarquage();
    void retournement_data();
    void retournement();
    void toucheSansReponse();
    void gliserNeRetournePas();
    void imageQuestion();
    void panneauResultat();
    void rendu();
};

void tst_QuestionWidgets::hauteurLigne_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("avecImage");
    QTest::addColumn<int>("hauteurAttendue"); // 0: the text's own height

    QTest::newRow("short text without picture: 50") << kCourte << false << 50;
    QTest::newRow("short text with picture: 90") << kCourte << true << 90;
    QTest::newRow("tall text without picture: its height") << kLongue << false << 0;
    QTest::newRow("tall text with picture: its height") << kLongue << true << 0;
}

void tst_QuestionWidgets::hauteurLigne()
{
    QFETCH(QString, texte);
    QFETCH(bool, avecImage);
    QFETCH(int, hauteurAttendue);
    UiTestHarness harness;
    const int f = MonSingleton::getInstance()->taillePolice;
    const QString image = avecImage ? u"absente.png"_s : QString();

    TexteTestTrel test(texte, 1, image, 320);
    TexteQuestionTrel apprentissage(texte, 1, image, 320);
    const int hauteurTexte = int(test.imageQuestion()->hauteurNaturelle());
    const int h = hauteurAttendue ? hauteurAttendue : hauteurTexte;
    if (!hauteurAttendue)
        QVERIFY2(hauteurTexte > 90, "the long text must be taller than any minimum");

    QCOMPARE(test.inputReponseY, h);
    // The answer line as tall as the native field laid over it, clear of the row's edge.
    QCOMPARE(test.hauteur(), h + (f + 10) + 4);
    QCOMPARE(apprentissage.hauteur(), h);
    QCOMPARE(test.imageQuestion()->largeurNaturelle(), avecImage ? 320 - 150 : 320 - 60);
    QCOMPARE(test.delta(), test.imageQuestion()->largeurNaturelle() / 10);
    QCOMPARE(test.champReponse()->pos(), QPointF(55, h));
    QCOMPARE(test.champReponse()->largeur(), 320 - 60);
    // The question text starts at 55, centred on the question part; the number on its column.
    QCOMPARE(test.imageQuestion()->pos(),
             QPointF(55 + test.imageQuestion()->largeurNaturelle() / 2, h / 2.0));
    QCOMPARE(test.imageNumero()->pos(), QPointF(25, h / 2.0));
    QCOMPARE(apprentissage.imageNumero()->pos(), QPointF(25, h / 2.0));
}

void tst_QuestionWidgets::reponsePhraseSurSaQuestion_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<qreal>("echelle");
    QTest::newRow("320") << 320 << 1.0;
    QTest::newRow("320, text 200 %") << 320 << 2.0;
    QTest::newRow("1080") << 1080 << 1.0;
}

// An answer of a whole sentence under a short question turns over whole on the question's
// part: the part is made as tall as the card, which stays above the answer line (test) or the
// row's lower edge (learning).
void tst_QuestionWidgets::reponsePhraseSurSaQuestion()
{
    QFETCH(int, largeur);
    QFETCH(qreal, echelle);
    UiTestHarness harness;
    MonSingleton::getInstance()->echelleTexte = echelle;
    const QString phrase = u"Couper le moteur, serrer le frein de stationnement, mettre les "
                           u"cales puis allumer les feux de détresse avant de descendre."_s;
    TexteTestTrel test(kCourte, 1, QString(), largeur, phrase);
    test.setReponse(phrase);
    TexteQuestionTrel apprentissage(kCourte, 1, QString(), largeur, phrase);
    apprentissage.setReponse(phrase);
    MonSingleton::getInstance()->echelleTexte = 1;
    for (LigneCarte *ligne : std::initializer_list<LigneCarte *>{&test, &apprentissage}) {
        const CreerSprite2 *carte = ligne->carteReponse();
        QVERIFY(carte->image()->height() > ligne->imageQuestion()->hauteurNaturelle());
        const qreal bas = ligne == &test ? test.inputReponseY : ligne->hauteur();
        QVERIFY2(carte->y() - carte->hauteurNaturelle() / 2 >= 0 &&
                     carte->y() + carte->hauteurNaturelle() / 2 <= bas,
                 qPrintable(u"%1 / %2"_s.arg(carte->hauteurNaturelle()).arg(bas)));
    }
}

void tst_QuestionWidgets::tailleCarte_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<bool>("grande");
    QTest::newRow("15 characters: f + 10") << u"123456789012345"_s << true;
    QTest::newRow("16 characters: f") << u"1234567890123456"_s << false;
    QTest::newRow("accented letters count once") << u"éééééééééééééé é"_s.left(15) << true;
}

void tst_QuestionWidgets::tailleCarte()
{
    QFETCH(QString, reponse);
    QFETCH(bool, grande);
    UiTestHarness harness;
    const int f = MonSingleton::getInstance()->taillePolice;

    TexteTestTrel ligne(kCourte, 1, QString(), 320);
    ligne.setReponse(reponse);
    CreerSprite2 *carte = ligne.carteReponse();
    QVERIFY(carte);
    // The card is the question picture's width, and its height unless its text is taller.
    QCOMPARE(carte->largeurNaturelle(), ligne.imageQuestion()->largeurNaturelle());
    QCOMPARE(carte->hauteurNaturelle(),
             qMax(ligne.imageQuestion()->hauteurNaturelle(), carte->image()->height()));
    QCOMPARE(carte->pos(), ligne.imageQuestion()->pos());
    // Its text is drawn at the size of a sprite of the same text at f + 10 or f.
    const int largeur = int(ligne.imageQuestion()->largeurNaturelle());
    CreerSprite2 reference(reponse, largeur, grande ? f + 10 : f, 0);
    QCOMPARE(carte->image()->height(), reference.image()->height());
    CreerSprite2 autre(reponse, largeur, grande ? f : f + 10, 0);
    QVERIFY(carte->image()->height() != autre.image()->height());
}

void tst_QuestionWidgets::evenementsLigne()
{
    UiTestHarness harness;
    EcouteEvenements evenements;
    auto *ligne = new TexteTestTrel(kCourte, 3, QString(), 320);
    harness.root()->addChild(ligne);
    QCOMPARE(evenements.valeurs(EventNames::inputReponseX), QStringList{u"55"_s});
    QCOMPARE(evenements.valeurs(EventNames::largeurInputQuestion), QStringList{u"260"_s});

    harness.clickOn(ligne->champReponse());
    QCOMPARE(evenements.valeurs(EventNames::stageText), QStringList{u"3"_s});

    // A tap that ends a drag opens nothing.
    MonSingleton::getInstance()->cliquePossible = false;
    harness.clickOn(ligne->champReponse());
    QCOMPARE(evenements.valeurs(EventNames::stageText).size(), 1);

    // A tap on the question text is no tap on the answer line.
    MonSingleton::getInstance()->cliquePossible = true;
    harness.clickOn(ligne->imageQuestion());
    QCOMPARE(evenements.valeurs(EventNames::stageText).size(), 1);

    ligne->setInputReponse(u"Vrai"_s);
    QCOMPARE(ligne->getReponse(), u"Vrai"_s);
    ligne->setPosy(100);
    QCOMPARE(ligne->posiY, 100 + ligne->inputReponseY);
}

void tst_QuestionWidgets::carreVideAvantMarquage()
{
    UiTestHarness harness;
    TexteTestTrel ligne(kCourte, 1, QString(), 320);
    QCOMPARE(ligne.getCouleurCarre(), false);
    QVERIFY(!ligne.carre()->estVert() && !ligne.carre()->estRouge());
    ligne.setCouleurCarre(true);
    QVERIFY(ligne.getCouleurCarre() && ligne.carre()->estVert() && !ligne.carre()->estRouge());
    ligne.setCouleurCarre(false);
    QVERIFY(!ligne.getCouleurCarre() && ligne.carre()->estRouge() && !ligne.carre()->estVert());
}

void tst_QuestionWidgets::retournement_data()
{
    QTest::addColumn<bool>("ligneTest");
    QTest::newRow("test row") << true;
    QTest::newRow("learning row") << false;
}

void tst_QuestionWidgets::retournement()
{
    QFETCH(bool, ligneTest);
    UiTestHarness harness;
    std::unique_ptr<Container> ligne;
    std::function<void()> toucher;
    std::function<int()> etape, compteur;
    std::function<CreerSprite2 *()> question, carte;
    std::function<qreal()> delta;
    if (ligneTest) {
        auto *l = new TexteTestTrel(kCourte, 1, QString(), 320);
        l->setReponse(u"Vrai"_s);
        ligne.reset(l);
        toucher = [l] { l->reponseVisible(); };
        etape = [l] { return l->etape(); };
        compteur = [l] { return l->compteur(); };
        question = [l] { return l->imageQuestion(); };
        carte = [l] { return l->carteReponse(); };
        delta = [l] { return l->delta(); };
    } else {
        auto *l = new TexteQuestionTrel(kCourte, 1, QString(), 320);
        l->setReponse(u"Vrai"_s);
        ligne.reset(l);
        toucher = [l] { l->reponseVisible(); };
        etape = [l] { return l->etape(); };
        compteur = [l] { return l->compteur(); };
        question = [l] { return l->imageQuestion(); };
        carte = [l] { return l->carteReponse(); };
        delta = [l] { return l->delta(); };
    }
    QCOMPARE(etape(), 1);
    QVERIFY(question()->isVisible() && !carte()->isVisible());
    QCOMPARE(carte()->width(), 0.0);

    toucher();
    for (int tick = 1; tick <= 10; ++tick) {
        harness.clock().advance(30);
        QCOMPARE(compteur(), 10 - tick);
        QCOMPARE(question()->width(), delta() * (10 - tick));
        if (tick == 5)
            toucher(); // a tap while turning changes nothing
    }
    QCOMPARE(etape(), 2);
    QVERIFY(!question()->isVisible() && carte()->isVisible());
    for (int tick = 1; tick <= 10; ++tick) {
        harness.clock().advance(30);
        QCOMPARE(compteur(), tick);
        QCOMPARE(carte()->width(), delta() * tick);
    }
    QCOMPARE(etape(), 3);
    // The card rests on its answer: the tick has stopped.
    QCOMPARE(harness.clock().activeTimers(), 0);
    harness.clock().advance(300);
    QCOMPARE(etape(), 3);
    QCOMPARE(compteur(), 10);

    // The next tap turns it back in 20 ticks as well.
    toucher();
    harness.clock().advance(30 * 10);
    QCOMPARE(etape(), 4);
    QVERIFY(question()->isVisible() && !carte()->isVisible());
    harness.clock().advance(30 * 9);
    QCOMPARE(etape(), 4);
    harness.clock().advance(30);
    QCOMPARE(etape(), 1);
    QCOMPARE(question()->width(), delta() * 10);
    QCOMPARE(harness.clock().activeTimers(), 0);
}

void tst_QuestionWidgets::toucheSansReponse()
{
    UiTestHarness harness;
    TexteQuestionTrel ligne(kCourte, 1, QString(), 320);
    QCOMPARE(ligne.etape(), 0);
    ligne.reponseVisible();
    QCOMPARE(harness.clock().activeTimers(), 0);
    QCOMPARE(ligne.etape(), 0);
}

void tst_QuestionWidgets::gliserNeRetournePas()
{
    UiTestHarness harness;
    TexteQuestionTrel ligne(kCourte, 1, QString(), 320);
    ligne.setReponse(u"Vrai"_s);
    MonSingleton::getInstance()->cliquePossible = false;
    ligne.reponseVisible();
    harness.clock().advance(30 * 30);
    QCOMPARE(ligne.etape(), 1);
}

void tst_QuestionWidgets::imageQuestion()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    auto *test = new TexteTestTrel(kCourte, 3, u"q3.png"_s, 320);
    auto *apprentissage = new TexteQuestionTrel(kCourte, 3, u"q3.png"_s, 320);
    auto *sansImage = new TexteQuestionTrel(kCourte, 3, u"absente.png"_s, 320);
    harness.root()->addChild(test);
    harness.root()->addChild(apprentissage);
    harness.waitForLoads();
    QVERIFY(test->illustration());
    QVERIFY(apprentissage->illustration());
    QVERIFY(!sansImage->illustration());
    delete sansImage;

    // 80 high, the same proportions (120 x 90), at W - 95, centred on the whole row.
    QCOMPARE(test->illustration()->height(), 80.0);
    QCOMPARE(test->illustration()->width(), 120.0 * 80 / 90);
    QCOMPARE(test->illustration()->pos(), QPointF(320 - 95, (test->hauteur() - 80) / 2.0));
    QCOMPARE(apprentissage->illustration()->pos(), QPointF(320 - 95, (90 - 80) / 2.0));
    QVERIFY(test->illustration()->zValue() > test->imageNumero()->zValue());
}

void tst_QuestionWidgets::panneauResultat()
{
    UiTestHarness harness(640, 960);
    BoutonResultat panneau;
    QCOMPARE(panneau.texteScore(), u"10/10"_s);
    panneau.setText(u"7/10"_s);
    panneau.setTemps(u"Temps : 6min 1sec"_s, false);
    QCOMPARE(panneau.texteScore(), u"7/10"_s);
    QCOMPARE(panneau.texteTemps(), u"Temps : 6min 1sec"_s);
    QCOMPARE(panneau.couleurTemps(), 0xC00000u);
    panneau.setTemps(u"Temps : 6min 0sec"_s, true);
    QCOMPARE(panneau.couleurTemps(), 0x000000u);
    QCOMPARE(panneau.width(), 400.0);
    QCOMPARE(panneau.height(), 400.0);
}

void tst_QuestionWidgets::rendu()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.root()->graphics().fillRect(QRectF(0, 0, 320, 480), 0xFFFFFF);
    const QStringList reponses{u"Vrai"_s, u"Le chronotachygraphe numérique"_s, u"0,2 g/l"_s};
    QList<TexteTestTrel *> lignes;
    qreal y = 0;
    for (int i = 0; i < 3; ++i) {
        auto *ligne = new TexteTestTrel(i == 1 ? kLongue.left(120) : kCourte, i + 1,
                                        i == 2 ? u"q3.png"_s : QString(), 320);
        ligne->setReponse(reponses.at(i));
        ligne->setInputReponse(i == 0 ? u"vrai"_s : u"faux"_s);
        harness.root()->addChild(ligne);
        ligne->setPos(0, y);
        y += ligne->hauteur();
        lignes.append(ligne);
    }
    harness.waitForLoads();
    QVERIFY(!harness.saveRender(u"ligne-avant-marquage"_s).isEmpty());

    lignes.at(0)->setCouleurCarre(true);
    lignes.at(1)->setCouleurCarre(false);
    lignes.at(2)->setCouleurCarre(false);
    harness.saveRender(u"ligne-apres-marquage"_s);

    lignes.at(0)->reponseVisible();
    lignes.at(2)->reponseVisible();
    harness.clock().advance(30 * 15);
    lignes.at(1)->reponseVisible();
    harness.clock().advance(30 * 4);
    harness.saveRender(u"ligne-mi-retournement"_s);
    harness.clock().advance(30 * 20);
    harness.saveRender(u"ligne-reponses"_s);
    QCOMPARE(lignes.at(1)->etape(), 3);
}

QTEST_MAIN(tst_QuestionWidgets)
#include "tst_QuestionWidgets.moc"
