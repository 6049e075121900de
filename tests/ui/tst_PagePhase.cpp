#include "GuideTestContent.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/guide/PageOral.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/notes/PagePlus.h"
#include "MesClass/reglages/ReglagesApp.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "kavel/texte/AireDeTexte.h"
#include "platform/ContentLoader.h"
#include "platform/Picture.h"
#include "platform/TextBox.h"
#include "scroll/DefilementClavier.h"
#include "scroll/ScrollView.h"
#include "tondra/texte/AireDeTexte.h"

#include <QtTest>

namespace {
MonSingleton *etat()
{
    return MonSingleton::getInstance();
}

/// The placed texts and buttons of a page, top to bottom, without link overlays and pictures.
QList<Container *> elements(PagePhase *page)
{
    QList<Container *> result;
    for (QGraphicsItem *item : page->conteneur->children()) {
        auto *container = dynamic_cast<Container *>(item);
        if (container && !dynamic_cast<boutonClass *>(item))
            result.append(container);
    }
    return result;
}

qreal bas(Container *element)
{
    return element->y() + element->height();
}

/// A running app with the page pushed on top of the home grid and its file laid out.
struct PageOuverte
{
    UiTestHarness harness;
    GuideTestContent contenu;
    Main *app = nullptr;
    PagePhase *page = nullptr;

    explicit PageOuverte(int largeur = 320, int hauteur = 480, bool tablette = false)
        : harness(largeur, hauteur, tablette)
    {}

    PagePhase *ouvrir(const QString &nom, const QString &corps = QString())
    {
        if (!corps.isNull())
            contenu.page(nom, corps);
        app = harness.startApp();
        harness.waitForLoads();
        page = new PagePhase(nom);
        etat()->dispatchChangerPage.dispatch(page);
        harness.waitForLoads();
        return page;
    }

    ExtendsClass *dessus() const { return app->pageCourante(); }

    /// A press and a release on the back zone, in the left of the title bar.
    void retour() { harness.stage().clickAt(QPointF(5, page->hauteurTitre() / 2.0)); }
};
} // namespace

class TestPagePhase : public QObject
{
    Q_OBJECT

private slots:
    void lesBoutonsPartagentUneTaille();
    void leDernierParagrapheSeLaisseAtteindre_data();
    void leDernierParagrapheSeLaisseAtteindre();
    void miseEnPage_data();
    void miseEnPage();
    void bouton2AuMilieuDeLEcran_data();
    void bouton2AuMilieuDeLEcran();
    void pageInfo();
    void pageSansCorps();
    void boutonNotes_data();
    void boutonNotes();
    void boutonNotesSelonLeFichierDeNotes();
    void formatDesTextes_data();
    void formatDesTextes();
    void contenuDesTextes();
    void codesAction_data();
    void codesAction();
    void lienOuvreSaPage();
    void glisserNOuvreRien_data();
    void glisserNOuvreRien();
    void questionsDeReinitialisation_data();
    void questionsDeReinitialisation();
    void questionFermeeParLEvenementSuivant();
    void boutonExterieur();
    void imagesUneAUne();
    void imageManquanteFinitLaChaine();
    void echecDeChargement_data();
    void echecDeChargement();
    void retourALaPagePrecedente();
    void surTablette();
};

void TestPagePhase::miseEnPage_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<QString>("corps");
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("reference"); // -1: the top of the body
    QTest::addColumn<int>("ecart");

    QTest::newRow("h1 starts the body") << 320 << "<h1>Titre</h1>" << 0 << -1 << 0;
    QTest::newRow("a first h2 starts 30 below the title bar")
        << 320 << "<h2>Sous</h2>" << 0 << -1 << 30;
    QTest::newRow("h2 leaves 30 above it") << 320 << "<p>Texte</p><h2>Sous</h2>" << 1 << 0 << 30;
    QTest::newRow("the h2 gap is not scaled") << 640 << "<p>Texte</p><h2>Sous</h2>" << 1 << 0 << 30;
    QTest::newRow("h3 follows without gap")
        << 320 << "<h1>Titre</h1><h3>Remarque</h3>" << 1 << 0 << 0;
    QTest::newRow("p follows h2 without gap") << 320 << "<h2>Sous</h2><p>Texte</p>" << 1 << 0 << 0;
    QTest::newRow("a with ecartY 12.9 gets 12")
        << 320 << "<p>Texte</p><a href='x' ecartY='12.9'>Lien</a>" << 1 << 0 << 12;
    QTest::newRow("a ecartY scales with the screen")
        << 640 << "<p>Texte</p><a href='x' ecartY='30'>Lien</a>" << 1 << 0 << 60;
    QTest::newRow("a ecartY not a number gives no gap")
        << 320 << "<p>Texte</p><a href='x' ecartY='beaucoup'>Lien</a>" << 1 << 0 << 0;
    QTest::newRow("bt1 with ecartY 12.9 gets 12")
        << 320 << "<p>Texte</p><bt1 lien='x' ecartY='12.9'>Bouton</bt1>" << 1 << 0 << 12;
    QTest::newRow("bt1 attribute ecart is not ecartY")
        << 320 << "<p>Texte</p><bt1 lien='x' ecart='30'>Bouton</bt1>" << 1 << 0 << 0;
    QTest::newRow("15 after a button")
        << 320 << "<bt1 lien='x'>Bouton</bt1><p>Texte</p>" << 1 << 0 << 15;
    QTest::newRow("15 after a button, scaled")
        << 640 << "<bt1 lien='x'>Bouton</bt1><p>Texte</p>" << 1 << 0 << 30;
    QTest::newRow("image without zoom reserves its height")
        << 320 << "<p>Texte</p><image lien='absente.png' height='50'/><p>Suite</p>" << 1 << 0 << 50;
    QTest::newRow("image with zoom 0 reserves its height")
        << 320 << "<p>Texte</p><image lien='absente.png' height='50' zoom='0'/><p>Suite</p>" << 1
        << 0 << 50;
    QTest::newRow("image reserves height x zoom x scale")
        << 640 << "<p>Texte</p><image lien='absente.png' height='50' zoom='1.5'/><p>Suite</p>" << 1
        << 0 << 150;
    QTest::newRow("image width is ignored")
        << 320 << "<p>Texte</p><image lien='absente.png' width='500'/><p>Suite</p>" << 1 << 0 << 0;
    QTest::newRow("other elements are skipped")
        << 320
        << "<p>Texte</p><titre nom='Non'/><fiche id='1'>Thème</fiche><h4>Rien</h4><p>Suite</p>" << 1
        << 0 << 0;
    QTest::newRow("a second h0 places nothing")
        << 320 << "<h0>Un</h0><p>Texte</p><h0>Deux</h0><p>Suite</p>" << 1 << 0 << 0;
}

void TestPagePhase::miseEnPage()
{
    QFETCH(int, largeur);
    QFETCH(QString, corps);
    QFETCH(int, element);
    QFETCH(int, reference);
    QFETCH(int, ecart);

    PageOuverte o(largeur, largeur * 3 / 2);
    PagePhase *page = o.ouvrir(QStringLiteral("essai"), corps);
    const QList<Container *> placés = elements(page);
    QVERIFY(element < placés.size());
    Container *e = placés.at(element);
    const qreal attendu = reference < 0 ? ecart : int(bas(placés.at(reference))) + ecart;
    // The running position keeps whole pixels; a height's fraction may be dropped once more.
    QVERIFY2(qAbs(e->y() - attendu) <= 1.0,
             qPrintable(QStringLiteral("top %1, expected %2").arg(e->y()).arg(attendu)));
    // Every text and button is centred on the screen.
    QCOMPARE(qRound(e->x() + e->width() / 2), largeur / 2);
}

void TestPagePhase::bouton2AuMilieuDeLEcran_data()
{
    QTest::addColumn<QString>("corps");
    QTest::addColumn<int>("position");
    QTest::newRow("first") << "<bouton2>Site officiel</bouton2><p>Après</p>" << 0;
    QTest::newRow("after texts") << "<h1>Titre</h1><p>Texte</p><bouton2>Site</bouton2><p>Après</p>"
                                 << 2;
    QTest::newRow("far down the page")
        << "<p>Texte</p><p>Texte</p><p>Texte</p><p>Texte</p><p>Texte</p><p>Texte</p><p>Texte</p>"
           "<p>Texte</p><p>Texte</p><p>Texte</p><p>Texte</p><bouton2>Site</bouton2><p>Après</p>"
        << 11;
}

void TestPagePhase::bouton2AuMilieuDeLEcran()
{
    QFETCH(QString, corps);
    QFETCH(int, position);

    PageOuverte o;
    PagePhase *page = o.ouvrir(QStringLiteral("essai"), corps);
    const QList<Container *> placés = elements(page);
    auto *bouton = dynamic_cast<BoutonCouleur *>(placés.at(position));
    QVERIFY(bouton);
    // Its bottom edge lies at the middle of the screen, whatever came before it.
    QCOMPARE(qRound(page->titre->hauteur() + bas(bouton)), 240);
    // The next element continues from the running position, advanced by the height + 15.
    const qreal avant = position == 0 ? 0 : int(bas(placés.at(position - 1)));
    QVERIFY(qAbs(placés.at(position + 1)->y() - (avant + bouton->height() + 15)) <= 1.0);
    QVERIFY(!page->boutonPlus->isVisible());
}

void TestPagePhase::pageInfo()
{
    PageOuverte o;
    PagePhase *page = o.ouvrir(QStringLiteral("pageinfo"));
    QCOMPARE(page->titre->getTitre(), QStringLiteral("Informations"));
    QVERIFY(!page->boutonPlus->isVisible());
    const QList<BoutonCouleur *> boutons = childrenOf<BoutonCouleur>(page->conteneur);
    QCOMPARE(boutons.size(), 3);
    QCOMPARE(boutons.at(0)->y(), 30.0);
    for (int i = 1; i < boutons.size(); ++i)
        QVERIFY(qAbs(boutons.at(i)->y() - (bas(boutons.at(i - 1)) + 45)) <= 1.0);
    QCOMPARE(boutons.at(2)->getText(), QStringLiteral("Écrire aux auteurs"));
    QCOMPARE(boutons.at(0)->corps().width(), 256.0);
    QCOMPARE(page->scrollView->contentSize().width, 320);
    QVERIFY(page->scrollView->contentSize().height > 0);
}

void TestPagePhase::pageSansCorps()
{
    PageOuverte o;
    PagePhase *page = o.ouvrir(QStringLiteral("vide"), QStringLiteral("<h0>Seul titre</h0>"));
    QCOMPARE(page->titre->getTitre(), QStringLiteral("Seul titre"));
    QCOMPARE(page->conteneur->numChildren(), 0);
    QCOMPARE(page->hauteurContenu(), 0);
    QVERIFY(page->boutonPlus->isVisible());
}

void TestPagePhase::boutonNotes_data()
{
    QTest::addColumn<QString>("h0");
    QTest::addColumn<bool>("visible");
    QTest::newRow("plus false hides it") << "<h0 plus='false'>T</h0>" << false;
    QTest::newRow("plus true leaves it") << "<h0 plus='true'>T</h0>" << true;
    QTest::newRow("plus no leaves it") << "<h0 plus='no'>T</h0>" << true;
    QTest::newRow("plus False leaves it") << "<h0 plus='False'>T</h0>" << true;
    QTest::newRow("no plus leaves it") << "<h0>T</h0>" << true;
    QTest::newRow("an external-link button hides it")
        << "<h0>T</h0><bouton2>Site</bouton2>" << false;
}

void TestPagePhase::boutonNotes()
{
    QFETCH(QString, h0);
    QFETCH(bool, visible);
    PageOuverte o;
    PagePhase *page = o.ouvrir(QStringLiteral("essai"), h0);
    QCOMPARE(page->boutonPlus->isVisible(), visible);
    QCOMPARE(page->boutonPlus->getText(), QStringLiteral("+"));
    // In the right end of the title bar.
    QCOMPARE(qRound(page->boutonPlus->x() + page->boutonPlus->width()), 320 - 8);
    QCOMPARE(page->boutonPlus->y(), 8.0);
}

void TestPagePhase::boutonNotesSelonLeFichierDeNotes()
{
    PageOuverte o;
    LoadSaveFichierUTF fichier;
    fichier.saveFichier(QStringLiteral("notéeplus.xml"), QStringLiteral("<data/>"));
    PagePhase *notee = o.ouvrir(QStringLiteral("notée"), QStringLiteral("<h0>T</h0>"));
    QCOMPARE(notee->boutonPlus->getText(), QStringLiteral("N"));

    // Decided when the page is made: a notes file written later does not change it.
    auto *autre = new PagePhase(QStringLiteral("autre"));
    etat()->dispatchChangerPage.dispatch(autre);
    fichier.saveFichier(QStringLiteral("autreplus.xml"), QStringLiteral("<data/>"));
    o.harness.waitForLoads();
    QCOMPARE(autre->boutonPlus->getText(), QStringLiteral("+"));

    // The button opens the notes page of that page name.
    o.harness.clickOn(autre->boutonPlus);
    auto *notes = qobject_cast<PagePlus *>(o.dessus());
    QVERIFY(notes);
    QCOMPARE(notes->racine, QStringLiteral("autre"));
}

void TestPagePhase::formatDesTextes_data()
{
    QTest::addColumn<QString>("corps");
    QTest::addColumn<int>("alignement");
    QTest::addColumn<uint>("couleur");
    QTest::addColumn<bool>("gras");
    QTest::addColumn<bool>("italique");
    QTest::addColumn<qreal>("taille");

    const int gauche = int(Qt::AlignLeft);
    const int centre = int(Qt::AlignHCenter);
    const int droite = int(Qt::AlignRight);
    QTest::newRow("h1 bold, base + 5")
        << "<h1>T</h1>" << gauche << 0x000000u << true << false << 25.0;
    QTest::newRow("h1 centred") << "<h1 align='center'>T</h1>" << centre << 0x000000u << true
                                << false << 25.0;
    QTest::newRow("h2 grey bold italic")
        << "<h2>T</h2>" << gauche << 0x666666u << true << true << 20.0;
    QTest::newRow("h3 grey italic")
        << "<h3 align='right'>T</h3>" << droite << 0x666666u << false << true << 20.0;
    QTest::newRow("p plain black") << "<p>T</p>" << gauche << 0x000000u << false << false << 20.0;
    QTest::newRow("align Right right-aligns")
        << "<p align='Right'>T</p>" << droite << 0x000000u << false << false << 20.0;
    QTest::newRow("align CENTER centres")
        << "<p align='CENTER'>T</p>" << centre << 0x000000u << false << false << 20.0;
    QTest::newRow("align middle left-aligns")
        << "<p align='middle'>T</p>" << gauche << 0x000000u << false << false << 20.0;
    QTest::newRow("color decimal")
        << "<p color='11184810'>T</p>" << gauche << 0xAAAAAAu << false << false << 20.0;
    QTest::newRow("color hexadecimal")
        << "<p color='0xFF0000'>T</p>" << gauche << 0xFF0000u << false << false << 20.0;
    QTest::newRow("color not a number gives black")
        << "<p color='rouge'>T</p>" << gauche << 0x000000u << false << false << 20.0;
    QTest::newRow("bold true") << "<p bold='true'>T</p>" << gauche << 0x000000u << true << false
                               << 20.0;
    QTest::newRow("bold True is not bold")
        << "<p bold='True'>T</p>" << gauche << 0x000000u << false << false << 20.0;
    QTest::newRow("size is a factor")
        << "<p size='1.5'>T</p>" << gauche << 0x000000u << false << false << 30.0;
    QTest::newRow("a link reads like p") << "<a href='x' align='center' color='255' bold='true'>"
                                            "T</a>"
                                         << centre << 0x0000FFu << true << false << 20.0;
}

void TestPagePhase::formatDesTextes()
{
    QFETCH(QString, corps);
    QFETCH(int, alignement);
    QFETCH(uint, couleur);
    QFETCH(bool, gras);
    QFETCH(bool, italique);
    QFETCH(qreal, taille);

    PageOuverte o;
    PagePhase *page = o.ouvrir(QStringLiteral("essai"), corps);
    const QList<tondra::AireDeTexte *> textes = childrenOf<tondra::AireDeTexte>(page->conteneur);
    QCOMPARE(textes.size(), 1);
    const TextBox::Format &format = textes.first()->textBox()->textFormat();
    QCOMPARE(int(format.alignment), alignement);
    QCOMPARE(uint(format.colour), couleur);
    QCOMPARE(format.bold, gras);
    QCOMPARE(format.italic, italique);
    QCOMPARE(format.size, taille);
    QCOMPARE(textes.first()->textBox()->boxWidth(), 300.0);
}

void TestPagePhase::contenuDesTextes()
{
    PageOuverte o;
    PagePhase *page = o.ouvrir(QStringLiteral("essai"),
                               QStringLiteral("<h0>\n</h0><p>1&amp;an &lt;b&gt; 2&an</p>"
                                              "<p><b>Contact :</b> <u>Ecrire</u><br/>suite</p>"
                                              "<bt1 lien='x'>  Bouton  </bt1>"));
    // A title holding only a line break is empty.
    QCOMPARE(page->titre->getTitre(), QString());
    const QList<tondra::AireDeTexte *> textes = childrenOf<tondra::AireDeTexte>(page->conteneur);
    QCOMPARE(textes.size(), 2);
    // Text alone shows as written, a bare & included; inline markup is rendered.
    QCOMPARE(textes.at(0)->getText(), QStringLiteral("1&an <b> 2&an"));
    QVERIFY(textes.at(1)->getText().startsWith(QString::fromUtf8("Contact\u202F: Ecrire")));
    QVERIFY(!textes.at(1)->getText().contains(QLatin1Char('<')));
    QVERIFY(textes.at(1)->textBox()->markupText().contains(QStringLiteral("font-weight")));
    QCOMPARE(childrenOf<BoutonCouleur>(page->conteneur).first()->getText(),
             QStringLiteral("Bouton"));
}

void TestPagePhase::codesAction_data()
{
    QTest::addColumn<QString>("typepage");
    QTest::addColumn<QString>("lien");
    QTest::addColumn<QString>("ouverte"); // type of the page on top afterwards
    QTest::addColumn<QString>("titre");   // its title once loaded

    QTest::newRow("7 opens the oral menu of lien") << "7"
                                                   << "menu"
                                                   << "PageOral"
                                                   << "Oral";
    QTest::newRow("07 acts as 7") << "07"
                                  << "menu"
                                  << "PageOral"
                                  << "Oral";
    QTest::newRow("7 with blanks acts as 7") << " 7 "
                                             << "menu"
                                             << "PageOral"
                                             << "Oral";
    QTest::newRow("8 falls to the page of lien") << "8"
                                                 << "methode"
                                                 << "PagePhase"
                                                 << "Méthode";
    QTest::newRow("1 falls to the page of lien") << "1"
                                                 << "methode"
                                                 << "PagePhase"
                                                 << "Méthode";
    QTest::newRow("no code opens the page of lien") << ""
                                                    << "methode"
                                                    << "PagePhase"
                                                    << "Méthode";
    QTest::newRow("a word opens the page of lien") << "sept"
                                                   << "methode"
                                                   << "PagePhase"
                                                   << "Méthode";
    QTest::newRow("a page that does not ship opens empty") << ""
                                                           << "absente"
                                                           << "PagePhase"
                                                           << "Nom";
    QTest::newRow("13 mails the authors and stays") << "13"
                                                    << "methode"
                                                    << ""
                                                    << "";
    // This content folder ships no sheet template: the sheet shows its bare title bar.
    QTest::newRow("5 opens a new assessment sheet") << "5"
                                                    << ""
                                                    << "PageBilan"
                                                    << "Nom";
    QTest::newRow("6 opens the saved sheets") << "6"
                                              << ""
                                              << "PageSauvBilan"
                                              << "Sauvegardes";
    QTest::newRow("10 opens the written-test menu for learning") << "10"
                                                                 << ""
                                                                 << "PageEcrit"
                                                                 << "Apprentissage";
    QTest::newRow("11 opens the written-test menu for tests") << "11"
                                                              << ""
                                                              << "PageEcrit"
                                                              << "Tests écrits";
    QTest::newRow("12 opens the review of the mistakes") << "12"
                                                         << ""
                                                         << "PageErreurs"
                                                         << "Mes erreurs (0)";
}

void TestPagePhase::codesAction()
{
    QFETCH(QString, typepage);
    QFETCH(QString, lien);
    QFETCH(QString, ouverte);
    QFETCH(QString, titre);

    PageOuverte o;
    PagePhase *page =
        o.ouvrir(QStringLiteral("essai"),
                 QStringLiteral("<bt1 typepage='%1' lien='%2'>Aller</bt1>").arg(typepage, lien));
    const QStringList stockés = QDir(o.harness.storage().path()).entryList(QDir::Files);
    o.harness.clickOn(childrenOf<BoutonCouleur>(page->conteneur).first());
    o.harness.waitForLoads();

    if (ouverte.isEmpty()) {
        QCOMPARE(o.dessus(), page);
        QVERIFY(page->isVisible());
    } else {
        QVERIFY(o.dessus() != page);
        QCOMPARE(QString::fromLatin1(o.dessus()->metaObject()->className()), ouverte);
        QCOMPARE(o.dessus()->titre->getTitre(), titre);
    }
    const QList<QUrl> attendues =
        typepage == QStringLiteral("13")
            ? QList<QUrl>{QUrl(QStringLiteral("mailto:contact@permisd-revision.fr"))}
            : QList<QUrl>{};
    QCOMPARE(o.harness.urls().opened, attendues);
    QCOMPARE(QDir(o.harness.storage().path()).entryList(QDir::Files), stockés);
    QVERIFY(o.app->estCoherent());
}

void TestPagePhase::lienOuvreSaPage()
{
    PageOuverte o;
    PagePhase *page = o.ouvrir(QStringLiteral("carte1"));
    const QList<boutonClass *> liens = childrenOf<boutonClass>(page->conteneur);
    const QList<tondra::AireDeTexte *> textes = childrenOf<tondra::AireDeTexte>(page->conteneur);
    QCOMPARE(liens.size(), 2);
    // The overlay covers the link's text exactly and is all but invisible.
    const QRectF texte = textes.at(1)->mapRectToScene(textes.at(1)->contentBounds());
    const QRectF zone = liens.at(0)->mapRectToScene(liens.at(0)->contentBounds());
    QVERIFY(qAbs(texte.top() - zone.top()) < 0.5 && qAbs(texte.bottom() - zone.bottom()) < 0.5);
    QVERIFY(qAbs(texte.left() - zone.left()) < 0.5 && qAbs(texte.right() - zone.right()) < 0.5);
    QCOMPARE(liens.at(0)->opacity(), 0.01);
    QCOMPARE(liens.at(1)->nomFichier, QStringLiteral("carte1-2"));

    o.contenu.page(QStringLiteral("carte1-2"), QStringLiteral("<h0>Sujet 2</h0>"));
    o.harness.stage().clickAt(textes.at(2)->mapToScene(QPointF(10, 5)));
    o.harness.waitForLoads();
    auto *ouverte = qobject_cast<PagePhase *>(o.dessus());
    QVERIFY(ouverte && ouverte != page);
    QCOMPARE(ouverte->racine, QStringLiteral("carte1-2"));
    QCOMPARE(ouverte->titre->getTitre(), QStringLiteral("Sujet 2"));
}

void TestPagePhase::glisserNOuvreRien_data()
{
    QTest::addColumn<bool>("surLien");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("duree");
    // Within a touch of the press (20 pixels) a gesture is a tap, however slow.
    QTest::newRow("slow drag just past a touch on a button closes the gate") << false << 25 << 300;
    QTest::newRow("slow drag just past a touch on a link closes the gate") << true << 25 << 300;
    QTest::newRow("quick long drag on a button") << false << 30 << 0;
    QTest::newRow("quick long drag on a link") << true << 30 << 0;
}

void TestPagePhase::glisserNOuvreRien()
{
    QFETCH(bool, surLien);
    QFETCH(int, distance);
    QFETCH(int, duree);

    PageOuverte o;
    PagePhase *page = o.ouvrir(QStringLiteral("essai"),
                               QStringLiteral("<a href='methode' ecartY='40'>Un lien</a>"
                                              "<bt1 lien='methode' ecartY='40'>Bouton</bt1>"));
    Container *cible = surLien
                           ? static_cast<Container *>(childrenOf<boutonClass>(page->conteneur)[0])
                           : childrenOf<BoutonCouleur>(page->conteneur)[0];
    const QPointF depart = o.harness.centreOf(cible);
    const QPointF arrivee = depart + QPointF(0, distance);
    Stage &stage = o.harness.stage();
    // Slow moves leave the content still (no glide): only the gate can refuse the click.
    stage.press(depart);
    o.harness.clock().advance(duree);
    stage.move(depart + QPointF(0, distance / 2.0));
    o.harness.clock().advance(duree);
    stage.move(arrivee);
    o.harness.clock().advance(duree);
    stage.release(arrivee);
    o.harness.waitForLoads();
    QCOMPARE(o.dessus(), page);

    // A plain tap afterwards opens it.
    o.harness.frames().step(200);
    o.harness.clickOn(cible);
    o.harness.waitForLoads();
    QVERIFY(o.dessus() != page);
}

void TestPagePhase::questionsDeReinitialisation_data()
{
    QTest::addColumn<int>("bouton");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("supprime");       // empty: nothing deleted
    QTest::addColumn<QStringList>("compagnons"); // what goes with it

    const QString q1 = QStringLiteral(
        "Voulez-vous vraiment supprimer le fichier de sauvegarde des résultats écrits\u202F?");
    const QString q2 = QStringLiteral(
        "Voulez-vous vraiment supprimer le fichier de sauvegarde de mes erreurs écrites\u202F?");
    const QString q3 =
        QStringLiteral("Voulez-vous vraiment supprimer le fichier de sauvegarde des bilans\u202F?");
    QTest::newRow("14 Oui deletes the score history and the dated journal")
        << 0 << "Oui" << q1 << "EveSupSauvEcrits"
        << "sauvEcrit.xml" << QStringList{"sauvProgres.xml"};
    QTest::newRow("14 Non deletes nothing") << 0 << "Non" << q1 << "EveSupSauvEcrits"
                                            << "" << QStringList();
    QTest::newRow("15 Oui deletes the mistakes, their follow-up and the answers counted right")
        << 1 << "Oui" << q2 << "EveSupSauvErreurs"
        << "sauvQuestMauv.xml" << QStringList{"sauvSuiviErreurs.xml", "sauvReponsesAdmises.xml"};
    QTest::newRow("15 Non deletes nothing") << 1 << "Non" << q2 << "EveSupSauvErreurs"
                                            << "" << QStringList();
    QTest::newRow("16 Oui deletes the list of sheets only")
        << 2 << "Oui" << q3 << "EveSupSauvBilans"
        << "percliste.xml" << QStringList();
    QTest::newRow("16 Non deletes nothing") << 2 << "Non" << q3 << "EveSupSauvBilans"
                                            << "" << QStringList();
    // Escape or the mouse's back button is "Non", and the page stays.
    QTest::newRow("14 Escape is Non") << 0 << "Echap" << q1 << "EveSupSauvEcrits"
                                      << "" << QStringList();
    QTest::newRow("16 Escape is Non") << 2 << "Echap" << q3 << "EveSupSauvBilans"
                                      << "" << QStringList();
}

void TestPagePhase::questionsDeReinitialisation()
{
    QFETCH(int, bouton);
    QFETCH(QString, reponse);
    QFETCH(QString, question);
    QFETCH(QString, nom);
    QFETCH(QString, supprime);
    QFETCH(QStringList, compagnons);

    PageOuverte o;
    LoadSaveFichierUTF fichier;
    const QStringList fichiers = {
        QStringLiteral("sauvEcrit.xml"),          QStringLiteral("sauvQuestMauv.xml"),
        QStringLiteral("percliste.xml"),          QStringLiteral("perc0.xml"),
        QStringLiteral("sauvProgres.xml"),        QStringLiteral("sauvSuiviErreurs.xml"),
        QStringLiteral("sauvReponsesAdmises.xml")};
    for (const QString &f : fichiers)
        fichier.saveFichier(f, QStringLiteral("<data/>"));

    PagePhase *page = o.ouvrir(QStringLiteral("reinitialiser"));
    o.harness.clickOn(childrenOf<BoutonCouleur>(page->conteneur).at(bouton));
    BoiteDeDialogue *dialogue = page->boiteDeDialogie;
    QVERIFY(dialogue);
    QCOMPARE(dialogue->nom, nom);
    QCOMPARE(dialogue->question()->getText(), question);
    QVERIFY(etat()->dispatcherEvenement.contains(page));

    // The dialog covers the page: its other buttons cannot be reached.
    BoutonCouleur *autre = childrenOf<BoutonCouleur>(page->conteneur).at((bouton + 1) % 3);
    QVERIFY(o.harness.stage().targetAt(o.harness.centreOf(autre)) != autre);

    if (reponse == QStringLiteral("Echap"))
        emit o.harness.stage().backRequested();
    else
        o.harness.clickOn(reponse == QStringLiteral("Oui") ? dialogue->bt1 : dialogue->bt2);
    QVERIFY(!page->boiteDeDialogie);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(childrenOf<BoiteDeDialogue>(page).size(), 0);
    for (const QString &f : fichiers)
        QCOMPARE(fichier.existeFichier(f), f != supprime && !compagnons.contains(f));
    QCOMPARE(o.dessus(), page);

    // The listener served once: the same answer raised again deletes nothing.
    for (const QString &f : fichiers)
        fichier.saveFichier(f, QStringLiteral("<data/>"));
    etat()->dispatcherEvenement.dispatch(nom, QStringLiteral("Oui"));
    for (const QString &f : fichiers)
        QVERIFY(fichier.existeFichier(f));
}

void TestPagePhase::questionFermeeParLEvenementSuivant()
{
    PageOuverte o;
    LoadSaveFichierUTF fichier;
    fichier.saveFichier(QStringLiteral("sauvEcrit.xml"), QStringLiteral("<data/>"));
    PagePhase *page = o.ouvrir(QStringLiteral("reinitialiser"));
    o.harness.clickOn(childrenOf<BoutonCouleur>(page->conteneur).at(0));
    QVERIFY(page->boiteDeDialogie);
    // Whatever its name, the next event on the channel is taken as the answer.
    etat()->dispatcherEvenement.dispatch(EventNames::eveSupSauvBilans, QStringLiteral("Oui"));
    QVERIFY(!page->boiteDeDialogie);
    QVERIFY(fichier.existeFichier(QStringLiteral("sauvEcrit.xml")));
    // The page's buttons answer again.
    o.harness.clickOn(childrenOf<BoutonCouleur>(page->conteneur).at(0));
    QVERIFY(page->boiteDeDialogie);
}

void TestPagePhase::boutonExterieur()
{
    PageOuverte o;
    PagePhase *page =
        o.ouvrir(QStringLiteral("essai"), QStringLiteral("<bouton2>Site officiel</bouton2>"));
    o.harness.clickOn(childrenOf<BoutonCouleur>(page->conteneur).first());
    QCOMPARE(o.harness.urls().opened, QList<QUrl>{QUrl(ReglagesApp::adresseExterieure)});
    QCOMPARE(o.dessus(), page);
}

void TestPagePhase::imagesUneAUne()
{
    PageOuverte o(640, 960);
    o.contenu.picture(QStringLiteral("a.png"), 100, 40);
    o.contenu.picture(QStringLiteral("b.png"), 60, 30);
    o.contenu.page(QStringLiteral("images"),
                   QStringLiteral("<p>Avant</p><image lien='a.png' height='40'/>"
                                  "<image lien='b.png' height='30' zoom='2'/><p>Après</p>"));
    o.app = o.harness.startApp();
    o.harness.waitForLoads();
    auto *page = new PagePhase(QStringLiteral("images"));
    etat()->dispatchChangerPage.dispatch(page);
    // One load at a time: the page file, then each picture after the previous one.
    int tours = 0;
    while (ContentLoader::pendingLoads() > 0 && tours++ < 1000) {
        QVERIFY(ContentLoader::pendingLoads() <= 1);
        QCoreApplication::processEvents();
    }
    const int hauteurAvant = page->hauteurContenu();
    const QList<Picture *> images = childrenOf<Picture>(page->conteneur);
    QCOMPARE(images.size(), 2);
    const QList<Container *> placés = elements(page);
    const int haut = int(bas(placés.at(0)));
    // Scaled by zoom x screen scale, centred, at the reserved top.
    QCOMPARE(images.at(0)->width(), 200.0);
    QCOMPARE(images.at(0)->y(), qreal(haut));
    QCOMPARE(images.at(0)->x(), 220.0);
    QCOMPARE(images.at(1)->width(), 240.0);
    QCOMPARE(images.at(1)->height(), 120.0);
    QCOMPARE(images.at(1)->y(), qreal(haut + 80));
    QVERIFY(qAbs(placés.at(1)->y() - (haut + 80 + 120)) <= 1.0);
    // The content extent was measured before the pictures came.
    QCOMPARE(page->hauteurContenu(), hauteurAvant);
    QCOMPARE(page->scrollView->contentSize().height, hauteurAvant);
}

void TestPagePhase::imageManquanteFinitLaChaine()
{
    PageOuverte o;
    o.contenu.picture(QStringLiteral("b.png"), 60, 30);
    PagePhase *page = o.ouvrir(QStringLiteral("images"),
                               QStringLiteral("<image lien='absente.png' height='40'/>"
                                              "<image lien='b.png' height='30'/><p>Après</p>"));
    QCOMPARE(childrenOf<Picture>(page->conteneur).size(), 0);
    QVERIFY(qAbs(elements(page).at(0)->y() - 70) <= 1.0);
}

void TestPagePhase::echecDeChargement_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("fichier"); // written as name.xml when not null
    QTest::addColumn<bool>("trace");
    QTest::newRow("missing file") << "absente" << QString() << false;
    QTest::newRow("malformed XML") << "casse"
                                   << "<data><h0>Titre</h0><p>ouvert</data>" << false;
    QTest::newRow("root not data") << "autre"
                                   << "<page><h0>Titre</h0></page>" << false;
    QTest::newRow("empty file") << "rien"
                                << "" << false;
    QTest::newRow("a path is not a page name") << "../phase1" << QString() << true;
    QTest::newRow("a folder is not a page name") << "images/x" << QString() << true;
    QTest::newRow("an empty name") << "" << QString() << true;
}

void TestPagePhase::echecDeChargement()
{
    QFETCH(QString, nom);
    QFETCH(QString, fichier);
    QFETCH(bool, trace);

    PageOuverte o;
    if (!fichier.isNull())
        o.contenu.raw(nom + QStringLiteral(".xml"), fichier);
    PagePhase *page = o.ouvrir(nom);
    // The page stays as built: initial title, notes button, back zone, empty body.
    QCOMPARE(page->titre->getTitre(), QStringLiteral("Nom"));
    QVERIFY(page->boutonPlus->isVisible());
    QCOMPARE(page->conteneur->numChildren(), 0);
    QCOMPARE(o.harness.trace().contains(QStringLiteral("Unable to load URL: ")), trace);
    o.retour();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QString::fromLatin1(o.dessus()->metaObject()->className()),
             QStringLiteral("PageIndex"));
    QVERIFY(o.app->estCoherent());
}

void TestPagePhase::retourALaPagePrecedente()
{
    PageOuverte o;
    PagePhase *page = o.ouvrir(QStringLiteral("contenu"));
    QPointer<PagePhase> garde(page);
    ExtendsClass *dessous = o.app->tabPages.first();
    o.harness.clickOn(childrenOf<BoutonCouleur>(page->conteneur).first());
    o.harness.waitForLoads();
    auto *methode = qobject_cast<PagePhase *>(o.dessus());
    QVERIFY(methode && methode != page);
    o.retour();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The page below shows again as it was.
    QCOMPARE(o.dessus(), page);
    QVERIFY(page->isVisible());
    QCOMPARE(page->titre->getTitre(), QStringLiteral("Démonstration"));
    o.retour();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!garde);
    QCOMPARE(o.dessus(), dessous);
    QVERIFY(o.app->estCoherent());
}

void TestPagePhase::surTablette()
{
    PageOuverte o(320, 480, true);
    PagePhase *page = o.ouvrir(QStringLiteral("contenu"));
    // Buttons and links answer touch taps.
    o.harness.clickOn(childrenOf<BoutonCouleur>(page->conteneur).first(), true);
    o.harness.waitForLoads();
    auto *methode = qobject_cast<PagePhase *>(o.dessus());
    QVERIFY(methode && methode != page);
    // On a touch device the back zone reacts to the touch tap, not to a mouse click.
    const QPointF zone(5, methode->hauteurTitre() / 2.0);
    o.harness.stage().clickAt(zone, false);
    QCOMPARE(o.dessus(), methode);
    o.harness.stage().clickAt(zone, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(o.dessus(), page);
}

// At 200 % a long caption is set smaller to fit its button: the page's other buttons follow
// it, so that the captions of one page share one size.
void TestPagePhase::lesBoutonsPartagentUneTaille()
{
    PageOuverte o;
    etat()->echelleTexte = 2;
    PagePhase *page =
        o.ouvrir(QStringLiteral("boutons"), QStringLiteral("<bt1 lien='a'>Test</bt1>"
                                                           "<bt1 lien='b'>Apprentissage</bt1>"
                                                           "<bt1 lien='c'>Examen blanc</bt1>"));
    etat()->echelleTexte = 1;
    const QList<BoutonCouleur *> boutons = childrenOf<BoutonCouleur>(page->conteneur);
    QCOMPARE(boutons.size(), 3);
    for (BoutonCouleur *bouton : boutons) {
        QCOMPARE(bouton->caption()->font().pixelSize(),
                 boutons.at(1)->caption()->font().pixelSize());
        QVERIFY(bouton->caption()->textWidth() <= bouton->corps().width());
    }
    // Not the designed 30 px doubled for "Test" beside a smaller "Apprentissage".
    QVERIFY(boutons.at(0)->caption()->font().pixelSize() < 60);
}

void TestPagePhase::leDernierParagrapheSeLaisseAtteindre_data()
{
    QTest::addColumn<QString>("moyen");
    QTest::addColumn<qreal>("echelle");
    QTest::newRow("End") << "fin" << 1.0;
    QTest::newRow("Page Down to the end") << "page" << 1.0;
    QTest::newRow("the wheel held down") << "molette" << 1.0;
    QTest::newRow("End, text at 200 %") << "fin" << 2.0;
}

// A page whose first button keeps a gap above it (as the information page's do): its end is
// reached whatever the way down.
void TestPagePhase::leDernierParagrapheSeLaisseAtteindre()
{
    QFETCH(QString, moyen);
    QFETCH(qreal, echelle);
    PageOuverte o;
    etat()->echelleTexte = echelle;
    QString corps;
    for (int i = 0; i < 6; ++i)
        corps += QStringLiteral("<bt1 lien='x' ecartY='30'>Bouton %1</bt1>").arg(i);
    corps += QStringLiteral("<p>Au clavier : Ctrl + et Ctrl − pour changer la taille.</p>");
    PagePhase *page = o.ouvrir(QStringLiteral("longue"), corps);
    etat()->echelleTexte = 1;
    tondra::AireDeTexte *dernier = nullptr;
    for (QGraphicsItem *enfant : page->conteneur->childItems())
        if (auto *texte = dynamic_cast<tondra::AireDeTexte *>(enfant))
            dernier = texte;
    QVERIFY(dernier);
    DefilementClavier clavier(&o.harness.stage());
    for (int i = 0; i < 40; ++i) {
        if (moyen == u"fin")
            clavier.touche(Qt::Key_End, Qt::NoModifier);
        else if (moyen == u"page")
            clavier.touche(Qt::Key_PageDown, Qt::NoModifier);
        else
            o.harness.stage().wheel(QPointF(160, 300), -120);
        o.harness.frames().step(30);
    }
    for (int i = 0; i < 200; ++i)
        o.harness.frames().step(30);
    const QRectF vu = dernier->mapRectToScene(QRectF(0, 0, dernier->width(), dernier->height()));
    QVERIFY2(vu.bottom() <= 480 + 0.5, qPrintable(QString::number(vu.bottom())));
    QVERIFY(vu.top() >= page->hauteurTitre());
}

QTEST_MAIN(TestPagePhase)
#include "tst_PagePhase.moc"
