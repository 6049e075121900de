#include "OutilsEcrit.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/bilan/BoutonItem.h"
#include "MesClass/bilan/ItemBilan.h"
#include "MesClass/bilan/ItemFinal.h"
#include "MesClass/bilan/ItemManoe.h"
#include "MesClass/notes/FichierNotes.h"
#include "MesClass/bilan/PageBilan.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/ecrit/PageTrel2.h"
#include "tondra/question/CreerSprite2.h"
#include "tondra/question/InputTexteTrel.h"
#include "tondra/question/TexteQuestionTrel.h"
#include "tondra/question/TexteTestTrel.h"
#include "MesClass/guide/PageOral.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/notes/PagePlus.h"
#include "MesClass/ecrit/PageTest2.h"
#include "MesClass/reglages/ReglageTexte.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/Picture.h"
#include "platform/TextBox.h"
#include "scroll/ScrollView.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "tondra/question/ActionsResultat.h"
#include "tondra/question/BoutonResultat.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include "MesClass/apprendre/PageErreurs.h"
#include "MesClass/apprendre/PageReponsesAdmises.h"
#include "MesClass/apprendre/ReponsesAdmises.h"
#include "MesClass/examen/PagePhaseExamen.h"
#include "MesClass/repetition/PageRepetition.h"
#include "MesClass/repetition/PhaseRepetition.h"

using namespace Qt::StringLiterals;

namespace {
/// Where the item is drawn on the window: its scene rectangle, its top and bottom cut by the
/// windows of the scroll views it lies in (what has scrolled out of sight is not drawn). Its
/// sides are not cut: a text that runs past a side is a fault. Empty when out of sight.
QRectF partVisible(const QGraphicsItem *item, const QRectF &local)
{
    QRectF scene = item->mapRectToScene(local);
    for (const QGraphicsItem *parent = item->parentItem(); parent; parent = parent->parentItem())
        if (auto *vue = dynamic_cast<const ScrollView *>(parent)) {
            const QRectF fenetre = vue->mapRectToScene(
                QRectF(0, 0, vue->viewportSize().width, vue->viewportSize().height));
            scene.setTop(qMax(scene.top(), fenetre.top()));
            scene.setBottom(qMin(scene.bottom(), fenetre.bottom()));
            if (scene.height() <= 0)
                return {};
        }
    return scene;
}

/// The ink of each line of a text box: where its letters are drawn (the box's coordinates).
QList<QRectF> lignes(const TextBox *boite)
{
    QList<QRectF> rects;
    QTextDocument *doc = boite->document();
    const QFontMetricsF mesure(boite->font());
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QPointF origine = doc->documentLayout()->blockBoundingRect(block).topLeft();
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine ligne = layout->lineAt(i);
            const QString texte = block.text().mid(ligne.textStart(), ligne.textLength());
            if (texte.trimmed().isEmpty())
                continue;
            const QRectF encre = mesure.tightBoundingRect(texte.trimmed());
            const QRectF naturel = ligne.naturalTextRect();
            // Across: the laid-out line; up and down: the letters' own height on its baseline.
            rects.append(QRectF(naturel.left(), ligne.y() + ligne.ascent() + encre.top(),
                                naturel.width(), encre.height())
                             .translated(origine + layout->position()));
        }
    }
    return rects;
}

bool estMontre(const QGraphicsItem *item)
{
    return item->isVisible() && item->effectiveOpacity() > 0.05;
}

/// A control the user taps, with the rectangle it takes (its own coordinates).
struct Bouton
{
    const QGraphicsItem *item;
    QRectF zone;
};

QList<Bouton> boutons(QGraphicsScene *scene)
{
    QList<Bouton> liste;
    for (const QGraphicsItem *item : scene->items()) {
        if (!estMontre(item))
            continue;
        if (auto *b = dynamic_cast<const BoutonCouleur *>(item))
            liste.append({b, b->corps()});
        else if (auto *b = dynamic_cast<const boutonClass *>(item); b && b->picture())
            liste.append({b, b->picture()->mapRectToParent(b->picture()->boundingRect())});
        else if (auto *b = dynamic_cast<const BoutonIndexCouleur *>(item))
            liste.append({b, QRectF(0, 0, b->largeurBouton(), b->largeurBouton())});
        else if (auto *b = dynamic_cast<const BoutonItem *>(item))
            liste.append({b, QRectF(0, 0, b->largeur(), b->hauteur())});
        else if (auto *b = dynamic_cast<const BoutonResultat *>(item))
            liste.append({b, QRectF(0, 0, BoutonResultat::cote, b->hauteur())});
    }
    return liste;
}

bool dans(const QGraphicsItem *item, const QGraphicsItem *ancetre)
{
    for (; item; item = item->parentItem())
        if (item == ancetre)
            return true;
    return false;
}

/// The result panel the item is or lies in, nullptr outside it.
const QGraphicsItem *panneauResultat(const QGraphicsItem *item)
{
    for (; item; item = item->parentItem())
        if (dynamic_cast<const BoutonResultat *>(item))
            return item;
    return nullptr;
}

/// Whether `dessous` lies under the result panel that holds `dessus` (the panel drawn over it).
bool cacheParLePanneau(const QGraphicsItem *dessus, const QGraphicsItem *dessous,
                       const QList<QGraphicsItem *> &empilement)
{
    const QGraphicsItem *panneau = panneauResultat(dessus);
    return panneau && !dans(dessous, panneau) &&
           empilement.indexOf(panneau) < empilement.indexOf(dessous);
}

/// The faults of the screen: a text cut by the window's edge, a text over a button it is not
/// part of, a caption outside its own button, a title over the back mark.
QStringList defauts(QGraphicsScene *scene, const QSizeF &fenetre)
{
    constexpr qreal marge = 0.5;
    const QRectF ecran = QRectF(QPointF(0, 0), fenetre).adjusted(-marge, -marge, marge, marge);
    const QList<Bouton> lesBoutons = boutons(scene);
    // Topmost first: where an item comes in this list says what it is drawn over.
    const QList<QGraphicsItem *> empilement = scene->items(Qt::DescendingOrder);
    QStringList fautes;
    for (const QGraphicsItem *item : empilement) {
        const auto *boite = dynamic_cast<const TextBox *>(item);
        if (!boite || !estMontre(boite) || boite->plainText().trimmed().isEmpty())
            continue;
        const QString nom = boite->plainText().left(30);
        const auto *barre = dynamic_cast<const BarreHautCouleur2 *>(boite->parentItem());
        for (const QRectF &ligne : lignes(boite)) {
            const QRectF vu = partVisible(boite, ligne);
            if (vu.isEmpty())
                continue;
            if (!ecran.contains(vu))
                fautes += u"« %1 » sort de la fenêtre"_s.arg(nom);
            // On a wide screen a text keeps off the window's sides by a margin one sees.
            const qreal margeLue = fenetre.width() >= 1000 ? 0.015 * fenetre.width() : 0;
            if (!barre && (vu.left() < margeLue || vu.right() > fenetre.width() - margeLue))
                fautes += u"« %1 » touche le bord (%2 - %3)"_s.arg(nom).arg(vu.left()).arg(
                    fenetre.width() - vu.right());
            for (const Bouton &b : lesBoutons) {
                const QRectF zone = partVisible(b.item, b.zone);
                if (dans(boite, b.item)) {
                    if (!zone.adjusted(-marge, -marge, marge, marge).contains(vu))
                        fautes += u"« %1 » déborde de son bouton"_s.arg(nom);
                } else if (cacheParLePanneau(b.item, boite, empilement) ||
                           cacheParLePanneau(boite, b.item, empilement)) {
                    // The result panel is laid over the marked page on purpose, until it is
                    // tapped: what it covers is hidden under it, its texts and buttons are
                    // not written over the page's.
                    continue;
                } else if (zone.intersects(vu.adjusted(marge, marge, -marge, -marge))) {
                    fautes += u"« %1 » passe sur un bouton"_s.arg(nom);
                }
            }
            if (barre && boite->plainText() != u"<"_s) {
                for (const QGraphicsItem *frere : barre->childItems()) {
                    auto *retour = dynamic_cast<const TextBox *>(frere);
                    if (!retour || retour == boite || !estMontre(retour))
                        continue;
                    for (const QRectF &r : lignes(retour))
                        if (retour->mapRectToScene(r).intersects(vu))
                            fautes += u"« %1 » passe sur le retour"_s.arg(nom);
                }
            }
        }
    }
    fautes.removeDuplicates();
    return fautes;
}
// The text size as chosen at an earlier start: the app reads it before its first page.
void choisirTailleTexte(qreal echelle)
{
    if (echelle == 1.0)
        return;
    ReglageTexte reglage;
    reglage.setFacteur(echelle);
    LoadSaveFichierUTF().saveFichier(ReglageTexte::nomFichier, reglage.texte());
}

} // namespace

/// Draws the main screens at four window sizes into renders/, and checks on each that no text
/// is cut by the window's edge or lies over a button.
class tst_EcransTailles : public QObject
{
    Q_OBJECT

private slots:
    void ecrans_data();
    void ecrans();
    void nomsDesTuiles_data();
    void nomsDesTuiles();
    void lignesEntieres_data();
    void lignesEntieres();
    void sauvegarderSousLeVerdict_data();
    void sauvegarderSousLeVerdict();
    void titreAGaucheDuPlus_data();
    void titreAGaucheDuPlus();
};

void tst_EcransTailles::ecrans_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QString>("ecran");
    QTest::addColumn<qreal>("echelle"); // the text size the user chose
    // bilanFin: the end of a sheet not marked yet, where the verdict gives its reasons.
    // corrections: the marked test once its result panel was tapped away, each wrong row
    // with its expected answer and "Compter comme juste".
    const QStringList ecrans = {u"accueil"_s,     u"contenu"_s,     u"test"_s,     u"oral"_s,
                                u"bilan"_s,       u"bilanRempli"_s, u"bilanFin"_s, u"notes"_s,
                                u"corrections"_s, u"mesErreurs"_s,  u"admises"_s,  u"phaseOral"_s,
                                u"repetition"_s};
    for (const QSize taille :
         {QSize(320, 480), QSize(480, 800), QSize(800, 600), QSize(1080, 1920)}) {
        for (const QString &ecran : ecrans) {
            const QByteArray nom = ecran.toUtf8() + ' ' + QByteArray::number(taille.width()) + 'x' +
                                   QByteArray::number(taille.height());
            QTest::newRow(nom.constData()) << taille << ecran << 1.0;
            QTest::newRow((nom + " text 200 %").constData()) << taille << ecran << 2.0;
        }
    }
}

void tst_EcransTailles::ecrans()
{
    QFETCH(QSize, taille);
    QFETCH(QString, ecran);
    QFETCH(qreal, echelle);
    UiTestHarness harness(taille.width(), taille.height());
    // With a voice, so that the read-aloud button is in the title bars too.
    harness.speech().voicePossible = true;
    choisirTailleTexte(echelle);
    if (ecran == u"notes"_s) {
        LoadSaveFichierUTF().saveFichier(
            u"phase1plus.xml"_s,
            FichierNotes::ecrire({{false, u"Penser au gilet et aux cales : contrôle visuel !"_s, 0},
                                  {false, u"Demander « le tour du véhicule » ?"_s, 0}}));
    }
    Main *app = harness.startApp();
    harness.waitForLoads();
    auto *s = MonSingleton::getInstance();
    if (ecran == u"contenu"_s) {
        OutilsEcrit::ouvrir(harness, new PagePhase(u"phase4"_s));
    } else if (ecran == u"test"_s || ecran == u"corrections"_s) {
        auto *page = OutilsEcrit::ouvrir(harness, new PageTest2(u"12"_s));
        OutilsEcrit::repondre(harness, page, {u"zzz"_s});
        page->cliqueBtValider();
        if (ecran == u"corrections"_s) {
            harness.frames().step(5);
            harness.clickOn(page->actionsResultat->boutonCorrections());
        }
    } else if (ecran == u"oral"_s) {
        OutilsEcrit::ouvrir(harness, new PageOral(u"indexOral"_s));
    } else if (ecran.startsWith(u"bilan"_s)) {
        auto *page = OutilsEcrit::ouvrir(harness, new PageBilan(u"bilan"_s));
        if (ecran == u"bilanFin"_s)
            page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -1000000), false);
        if (ecran == u"bilanRempli"_s) {
            // Every line marked on its last choice, and the view at the end of the sheet.
            QList<ItemChoix *> lignesNotees;
            for (ItemChoix *ligne : page->tabItemBilan)
                lignesNotees.append(ligne);
            for (ItemChoix *ligne : page->tabItemManoe)
                lignesNotees.append(ligne);
            for (ItemChoix *ligne : lignesNotees) {
                const QPointF haut = ligne->mapToItem(page->conteneur, QPointF(0, 0));
                page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -haut.y()), false);
                harness.clickOn(ligne->boutons().last());
            }
            page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -1000000), false);
        }
    } else if (ecran == u"mesErreurs"_s) {
        // A blank fiche but one answer: ten mistakes, with their progress.
        auto *page = OutilsEcrit::ouvrir(harness, new PageTest2(u"12"_s));
        OutilsEcrit::repondre(harness, page, {u"zzz"_s});
        page->cliqueBtValider();
        OutilsEcrit::ouvrir(harness, new PageErreurs);
    } else if (ecran == u"admises"_s) {
        ReponsesAdmises admises;
        admises.ajouter(u"Quelle est la hauteur maximale d'un autocar ?"_s, u"quatre mètres"_s);
        admises.ajouter(u"Que signifie le panneau B14 ?"_s, u"limitation de vitesse"_s);
        LoadSaveFichierUTF().saveOctets(QString::fromLatin1(ReponsesAdmises::nomFichier),
                                        admises.octets());
        OutilsEcrit::ouvrir(harness, new PageReponsesAdmises);
    } else if (ecran == u"phaseOral"_s) {
        OutilsEcrit::ouvrir(harness, new PagePhaseExamen(PagePhaseExamen::phaseOral, u"Oral"_s,
                                                         u"Fiche orale N°12"_s,
                                                         u"Répondez à voix haute, puis touchez "
                                                         u"« Terminer »."_s,
                                                         u"oral12"_s, 300, 12));
    } else if (ecran == u"repetition"_s) {
        OutilsEcrit::ouvrir(harness, new PageRepetition(PhaseRepetition::oral()));
    } else if (ecran == u"notes"_s) {
        // Opened from its page, as the app does.
        OutilsEcrit::ouvrir(harness, new PagePhase(u"phase1"_s));
        OutilsEcrit::ouvrir(harness, new PagePlus(u"phase1"_s));
    }
    harness.waitForLoads();
    harness.frames().step(5);
    QVERIFY(app->estCoherent());
    QCOMPARE(s->echelleTexte, echelle);

    const QString nom = u"ecran_%1_%2x%3%4"_s.arg(ecran)
                            .arg(taille.width())
                            .arg(taille.height())
                            .arg(echelle == 1.0 ? QString() : u"_texte200"_s);
    harness.saveRender(nom);
    const QStringList fautes = defauts(harness.stage().scene(), taille);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u"\n"_s)));
}

void tst_EcransTailles::nomsDesTuiles_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QString>("grille");
    QTest::addColumn<qreal>("echelle");
    for (const QSize taille : {QSize(320, 480), QSize(1080, 1920)})
        for (const QString &grille : {u"accueil"_s, u"oral"_s, u"ecrit"_s})
            for (const qreal echelle : {1.0, 1.5, 2.0})
                QTest::newRow(u"%1 %2x%3 %4 %"_s.arg(grille)
                                  .arg(taille.width())
                                  .arg(taille.height())
                                  .arg(int(echelle * 100))
                                  .toUtf8()
                                  .constData())
                    << taille << grille << echelle;
}

// The tiles of one grid show their names at one size per kind of tile, whatever the text
// size: the longest name, set smaller to fit its tile, sets it for the others. Each name is
// whole on its one line.
void tst_EcransTailles::nomsDesTuiles()
{
    QFETCH(QSize, taille);
    QFETCH(QString, grille);
    QFETCH(qreal, echelle);
    UiTestHarness harness(taille.width(), taille.height());
    choisirTailleTexte(echelle);
    Main *app = harness.startApp();
    harness.waitForLoads();
    if (grille == u"oral"_s)
        OutilsEcrit::ouvrir(harness, new PageOral(u"indexOral"_s));
    else if (grille == u"ecrit"_s)
        OutilsEcrit::ouvrir(harness, new PageEcrit(PageEcrit::modeTest));
    harness.waitForLoads();
    QList<BoutonIndexCouleur *> tuiles;
    for (QGraphicsItem *enfant : app->pageCourante()->childItems())
        if (auto *tuile = dynamic_cast<BoutonIndexCouleur *>(enfant))
            tuiles.append(tuile);
    QVERIFY(tuiles.size() >= 6);
    // Per kind: the sizes of the upper and of the lower name.
    QMap<bool, QSet<int>> tailles1;
    QMap<bool, QSet<int>> tailles2;
    for (BoutonIndexCouleur *tuile : tuiles) {
        const bool avecNom1 = tuile->texte1();
        for (TextBox *nom : {tuile->texte1(), tuile->texte2()}) {
            if (!nom)
                continue;
            QVERIFY2(nom->textWidth() <= tuile->largeurBouton(), qPrintable(nom->plainText()));
            QVERIFY2(lignes(nom).size() == 1, qPrintable(nom->plainText()));
        }
        if (TextBox *sujet = tuile->sujet()) {
            // A topic under the name: at a size one reads, whole inside the tile.
            const int taillePage = MonSingleton::getInstance()->taillePolice;
            QVERIFY2(
                sujet->font().pixelSize() >= int(0.6 * taillePage),
                qPrintable(u"%1: %2 px"_s.arg(sujet->plainText()).arg(sujet->font().pixelSize())));
            const QRectF tuileScene =
                tuile->mapRectToScene(QRectF(0, 0, tuile->largeurBouton(), tuile->largeurBouton()));
            const QRectF nom = tuile->texte2()->mapRectToScene(
                QRectF(0, 0, tuile->largeurBouton(), tuile->texte2()->boxHeight()));
            for (const QRectF &ligne : lignes(sujet)) {
                const QRectF vu = sujet->mapRectToScene(ligne);
                QVERIFY2(tuileScene.contains(vu) && !vu.intersects(nom),
                         qPrintable(sujet->plainText()));
            }
        }
        if (avecNom1)
            tailles1[true].insert(tuile->texte1()->font().pixelSize());
        // A tile with a topic under its name keeps the room for the topic.
        if (!tuile->sujet())
            tailles2[avecNom1].insert(tuile->texte2()->font().pixelSize());
    }
    for (const QSet<int> &t : tailles1)
        QVERIFY2(t.size() == 1, qPrintable(QString::number(t.size())));
    for (const QSet<int> &t : tailles2)
        QVERIFY2(t.size() <= 1, qPrintable(QString::number(t.size())));
    harness.saveRender(u"tuiles_%1_%2x%3_%4"_s.arg(grille)
                           .arg(taille.width())
                           .arg(taille.height())
                           .arg(int(echelle * 100)));
}

void tst_EcransTailles::lignesEntieres_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<qreal>("echelle");
    QTest::newRow("320x480") << QSize(320, 480) << 1.0;
    QTest::newRow("320x480 text 200 %") << QSize(320, 480) << 2.0;
    QTest::newRow("1080x1920") << QSize(1080, 1920) << 1.0;
}

// On every fiche of the shipped bank: the native field opened on a row keeps clear of the row's
// lower edge; once marked, a whole typed sentence shows whole in its frame, above the expected
// answer; a card turned over to its answer (a sentence too) stays on its question's part, in
// the test as in learning mode.
void tst_EcransTailles::lignesEntieres()
{
    QFETCH(QSize, taille);
    QFETCH(qreal, echelle);
    UiTestHarness harness(taille.width(), taille.height());
    choisirTailleTexte(echelle);
    harness.startApp();
    harness.waitForLoads();
    const QString phrase = u"Il faut d'abord couper le moteur, puis serrer le frein de "
                           u"stationnement et mettre les cales sous les roues."_s;
    auto carteSurSaQuestion = [](LigneCarte *ligne, int hautQuestion, const QString &fiche) {
        if (!ligne->carteReponse())
            return true;
        const qreal h = ligne->carteReponse()->hauteurNaturelle();
        const qreal centre = ligne->carteReponse()->y();
        const bool dedans = centre - h / 2 >= -0.5 && centre + h / 2 <= hautQuestion + 0.5;
        if (!dedans)
            qWarning("fiche %s: card %g tall at %g for a part %d tall", qPrintable(fiche), h,
                     centre, hautQuestion);
        return dedans;
    };
    for (int fiche = 1; fiche <= 20; ++fiche) {
        const QString numero = QString::number(fiche);
        auto *page = OutilsEcrit::ouvrir(harness, new PageTest2(numero));
        QCOMPARE(page->question.size(), 10);
        OutilsEcrit::toucher(harness, page, page->question.first()->champReponse());
        FakeTextField *champ = harness.textFields().current();
        QVERIFY(champ && champ->isVisible());
        const TexteTestTrel *premiere = page->question.first();
        // The row's lower edge is a line 4 px wide on its bottom.
        const qreal bordDuBas = premiere->mapToScene(QPointF(0, premiere->hauteur())).y() - 2;
        QVERIFY2(champ->geometry().bottom() < bordDuBas,
                 qPrintable(u"%1 / %2"_s.arg(champ->geometry().bottom()).arg(bordDuBas)));
        champ->type(phrase);
        champ->releaseKey(13);
        page->cliqueBtValider();
        harness.frames().step(5);
        harness.clickOn(page->actionsResultat->boutonCorrections());
        TexteTestTrel *ligne = page->question.first();
        InputTexteTrel *reponse = ligne->champReponse();
        const QRectF cadre = QRectF(0, 0, reponse->largeur(), reponse->hauteur());
        const QList<QRectF> lignesTapees = lignes(reponse->boite());
        QVERIFY(lignesTapees.size() >= 2);
        for (const QRectF &l : lignesTapees)
            QVERIFY2(cadre.contains(reponse->boite()->mapRectToParent(l)), qPrintable(numero));
        QVERIFY(ligne->correctionVisible());
        QVERIFY(reponse->y() + reponse->hauteur() <= ligne->ligneCorrection()->y());
        for (TexteTestTrel *l : std::as_const(page->question))
            QVERIFY(carteSurSaQuestion(l, l->inputReponseY, numero));
        if (fiche == 12)
            harness.saveRender(u"corrections_phrase_%1x%2_%3"_s.arg(taille.width())
                                   .arg(taille.height())
                                   .arg(int(echelle * 100)));

        auto *apprentissage = OutilsEcrit::ouvrir(harness, new PageTrel2(numero));
        QVERIFY(!apprentissage->lignes.isEmpty());
        for (TexteQuestionTrel *l : std::as_const(apprentissage->lignes))
            QVERIFY(carteSurSaQuestion(l, l->hauteur(), numero));
        MonSingleton::getInstance()->dispatchBtRetourPage.dispatch();
        harness.waitForLoads();
        MonSingleton::getInstance()->dispatchBtRetourPage.dispatch();
        harness.waitForLoads();
    }
}

void tst_EcransTailles::sauvegarderSousLeVerdict_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<qreal>("echelle");
    QTest::addColumn<bool>("rempli");
    for (const bool rempli : {false, true}) {
        const char *etat = rempli ? " marked" : " blank";
        QTest::newRow(QByteArray("320x480").append(etat).constData())
            << QSize(320, 480) << 1.0 << rempli;
        QTest::newRow(QByteArray("320x480 text 200 %").append(etat).constData())
            << QSize(320, 480) << 2.0 << rempli;
        QTest::newRow(QByteArray("1080x1920").append(etat).constData())
            << QSize(1080, 1920) << 1.0 << rempli;
    }
}

// "Sauvegarder" keeps a clear gap under the framed verdict, whatever the verdict's height
// (a blank sheet gives its reasons, a marked one does not).
void tst_EcransTailles::sauvegarderSousLeVerdict()
{
    QFETCH(QSize, taille);
    QFETCH(qreal, echelle);
    QFETCH(bool, rempli);
    UiTestHarness harness(taille.width(), taille.height());
    choisirTailleTexte(echelle);
    harness.startApp();
    harness.waitForLoads();
    auto *page = OutilsEcrit::ouvrir(harness, new PageBilan(u"bilan"_s));
    if (rempli) {
        QList<ItemChoix *> lignesNotees;
        for (ItemChoix *ligne : page->tabItemBilan)
            lignesNotees.append(ligne);
        for (ItemChoix *ligne : page->tabItemManoe)
            lignesNotees.append(ligne);
        for (ItemChoix *ligne : lignesNotees) {
            const QPointF haut = ligne->mapToItem(page->conteneur, QPointF(0, 0));
            page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -haut.y()), false);
            harness.clickOn(ligne->boutons().last());
        }
        QCOMPARE(page->itemFinal->getText(), u"FAVORABLE"_s);
    }
    page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -1000000), false);
    harness.frames().step(5);
    const BoutonCouleur *sauvegarder = OutilsEcrit::trouver<BoutonCouleur>(
        page->conteneur, [](BoutonCouleur *b) { return b->getText() == u"Sauvegarder"_s; });
    QVERIFY(sauvegarder);
    const QRectF verdict =
        page->itemFinal->mapRectToScene(QRectF(0, 0, taille.width(), page->itemFinal->hauteur()));
    const QRectF bouton = sauvegarder->mapRectToScene(sauvegarder->corps());
    QVERIFY2(bouton.top() - verdict.bottom() >= 6,
             qPrintable(u"%1 -> %2"_s.arg(verdict.bottom()).arg(bouton.top())));
    harness.saveRender(u"bilan_sauvegarder_%1x%2_%3%4"_s.arg(taille.width())
                           .arg(taille.height())
                           .arg(int(echelle * 100))
                           .arg(rempli ? u"_rempli"_s : QString()));
}

void tst_EcransTailles::titreAGaucheDuPlus_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<qreal>("echelle");
    QTest::addColumn<bool>("voix");
    QTest::addColumn<QString>("fiche");
    for (const bool voix : {false, true})
        for (const QSize taille :
             {QSize(320, 480), QSize(480, 800), QSize(800, 600), QSize(1080, 1920)})
            for (const qreal echelle : {1.0, 2.0})
                for (const QString &fiche : {u"oral1-1"_s, u"oral12"_s})
                    QTest::newRow(u"%1 %2x%3 %4 %%5"_s.arg(fiche)
                                      .arg(taille.width())
                                      .arg(taille.height())
                                      .arg(int(echelle * 100))
                                      .arg(voix ? u" with voice"_s : QString())
                                      .toUtf8()
                                      .constData())
                        << taille << echelle << voix << fiche;
}

// An oral card's title ("FICHE N°1") keeps clear of the notes button "+" in its title bar, with
// the read-aloud button or without it.
void tst_EcransTailles::titreAGaucheDuPlus()
{
    QFETCH(QSize, taille);
    QFETCH(qreal, echelle);
    QFETCH(bool, voix);
    QFETCH(QString, fiche);
    UiTestHarness harness(taille.width(), taille.height());
    harness.speech().voicePossible = voix;
    choisirTailleTexte(echelle);
    harness.startApp();
    harness.waitForLoads();
    auto *page = OutilsEcrit::ouvrir(harness, new PagePhase(fiche));
    harness.waitForLoads();
    QVERIFY(page->titre->getTitre().startsWith(u"FICHE N°"_s));
    QVERIFY(page->boutonPlus && page->boutonPlus->isVisible());
    const QRectF plus =
        page->boutonPlus->picture()->mapRectToScene(page->boutonPlus->picture()->boundingRect());
    bool vu = false;
    for (QGraphicsItem *enfant : page->titre->childItems()) {
        auto *texte = dynamic_cast<TextBox *>(enfant);
        if (!texte || texte->plainText() != page->titre->titreAffiche())
            continue;
        for (const QRectF &ligne : lignes(texte)) {
            const QRectF encre = texte->mapRectToScene(ligne);
            vu = true;
            QVERIFY2(encre.right() < plus.left(),
                     qPrintable(u"%1 / %2"_s.arg(encre.right()).arg(plus.left())));
        }
    }
    QVERIFY(vu);
    harness.saveRender(u"titre_plus_%1_%2x%3_%4%5"_s.arg(fiche)
                           .arg(taille.width())
                           .arg(taille.height())
                           .arg(int(echelle * 100))
                           .arg(voix ? u"_voix"_s : QString()));
}

QTEST_MAIN(tst_EcransTailles)
#include "tst_EcransTailles.moc"
