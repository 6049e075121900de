#include "MesClass/PageTest.h"

#include "MesClass/FichierErreurs.h"
#include "MesClass/LectureAVoixHaute.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/DebugTrace.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/egalite/BanqueQuestions.h"
#include "tondra/question/BoutonResultat.h"
#include "tondra/question/TexteTestTrel.h"

#include <QRegularExpression>

#include <future>
#include <system_error>

PageTest::PageTest() : m_fichier(new LoadSaveFichierUTF(this))
{
    ajouterBoutonRetour();
    m_lecture = new LectureAVoixHaute(
        this, [this] { return texteALire(); }, 0);
    const int W = largeurEcran;
    const int H = hauteurEcran;
    const int f = singleton->taillePolice;

    boutonValider = new BoutonCouleur(QStringLiteral("Valider"), int(0.8 * W),
                                      singleton->couleurBouton, 0xFFFFFF, int(1.5 * f));

    // The panel is sized from the window's smaller side, so that it stays whole on a wide
    // window and grows on a large one; its texts are sized from the panel.
    boutonResultat = new BoutonResultat;
    const int sousLaBarre = hauteurTitre();
    const qreal cote = 0.9 * qMin(W, H - sousLaBarre);
    boutonResultat->setScaleXY(cote / BoutonResultat::cote, cote / BoutonResultat::cote);
    boutonResultat->setPos(W / 2.0 - cote / 2, sousLaBarre + (H - sousLaBarre) / 2.0 - cote / 2);
    boutonResultat->setVisible(false);
    addChild(boutonResultat);
    connect(boutonResultat, &Container::clicked, this,
            [this](const PointerEvent &) { cliqueBoutonResultat(); });

    singleton->dispatcherEvenement.dispatch(EventNames::hauteurInputQuestion,
                                            QString::number(f + 10));
    singleton->dispatcherEvenement.dispatch(EventNames::modeStageText, QStringLiteral("0"));

    debutEpreuve = qreal(CoreServices::clock().nowMs());
    afficherReponse = false;

    const int hauteurBarre = hauteurTitre();
    scrollView = creerScrollView(hauteurBarre, hauteurEcran - hauteurBarre);

    singleton->dispatcherEvenement.add(
        this, [this](const QString &nom, const QString &valeur) { dispatchStage(nom, valeur); });
}

PageTest::~PageTest()
{
    // Laid out only under a question; otherwise it never joined the page.
    if (boutonValider && !boutonValider->parentItem())
        delete boutonValider.data();
}

void PageTest::chargerFichier(const QString &nom)
{
    chargerContenu(nom, [this](const QByteArray &data) { xmlCharger(data); });
}

void PageTest::xmlCharger(const QByteArray &data)
{
    if (estQuittee())
        return;
    const BanqueQuestions banque = BanqueQuestions::lire(data);
    if (!banque.estValide())
        return;
    const int W = largeurEcran;
    const int f = singleton->taillePolice;
    const int hauteurBarre = hauteurTitre();

    int p = 0;
    const QList<QuestionEcrite> questions = questionsDeLaPage(banque);
    for (const QuestionEcrite &q : questions) {
        auto *ligne = new TexteTestTrel(q.question, int(question.size()) + 1, q.image, W);
        conteneur->addChild(ligne);
        ligne->setPos(0, p);
        ligne->setPosy(p + hauteurBarre);
        connect(ligne, &Container::clicked, this,
                [this, ligne](const PointerEvent &) { mouseClique(ligne); });
        if (!q.reponse.isEmpty())
            ligne->setReponse(q.reponse);
        question.append(ligne);
        reponse1.append(q.reponse.toLower());
        solution.append(q.solution);
        tabNaN.append(q.nan);
        p += ligne->hauteur();
    }

    if (!banque.titre().isEmpty())
        titre->setTitre(banque.titre());

    if (!banque.bouton2().isEmpty()) {
        bouton2 = new BoutonCouleur(banque.bouton2(), int(0.8 * W), singleton->couleurBouton,
                                    0xFFFFFF, int(1.5 * f));
        conteneur->addChild(bouton2);
        bouton2->setPos(W / 2.0 - bouton2->corps().width() / 2,
                        hauteurEcran / 2.0 - hauteurBarre - bouton2->corps().height());
        connect(bouton2, &Container::clicked, this, [this](const PointerEvent &) {
            if (singleton->cliquePossible)
                singleton->dispatcherEvenement.dispatch(EventNames::exterieur, QString());
        });
    }

    int hauteurContenu = p;
    if (!question.isEmpty()) {
        conteneur->addChild(boutonValider);
        boutonValider->setPos(W / 2.0 - boutonValider->corps().width() / 2, p);
        connect(boutonValider, &Container::clicked, this, [this](const PointerEvent &) {
            if (singleton->cliquePossible)
                cliqueBtValider();
        });
        hauteurContenu = p + int(boutonValider->corps().height());
    }
    if (bouton2)
        hauteurContenu = qMax(hauteurContenu, int(bouton2->y() + bouton2->corps().height()));

    scrollView->setContentSize(SizeInt(W, hauteurContenu + hauteurEcran / 2));
    conteneur->graphics().fillRect(QRectF(0, 0, W, hauteurContenu), 0xFFFFFF, 0);
    addChild(boutonResultat);
    m_charge = true;
}

void PageTest::dispatchStage(const QString &nom, const QString &valeur)
{
    if (nom == EventNames::stageText) {
        const int index = EventNames::toInt(valeur) - 1;
        if (index >= 0 && index < question.size()) {
            numeroQuestion = index;
            ouvrirChamp(index);
        }
    } else if (nom == EventNames::changerReponse) {
        if (numeroQuestion >= 0 && numeroQuestion < question.size())
            question.at(numeroQuestion)->setInputReponse(valeur);
    } else if (nom == EventNames::questionSuivante) {
        if (numeroQuestion < 0 || numeroQuestion >= question.size())
            return;
        question.at(numeroQuestion)->setInputReponse(valeur);
        // A fiche may hold fewer than ten rows: the last one present ends the test.
        if (numeroQuestion < question.size() - 1) {
            ++numeroQuestion;
            TexteTestTrel *suivante = question.at(numeroQuestion);
            scrollView->setContentOffsetWithAdjustment(SizeInt(0, -suivante->y()), false);
            ouvrirChamp(numeroQuestion);
        } else {
            singleton->dispatcherEvenement.dispatch(EventNames::stageTextVisible, QString());
            cliqueBtValider();
        }
    }
}

void PageTest::ouvrirChamp(int index)
{
    TexteTestTrel *ligne = question.at(index);
    const int haut = ligne->posiY + scrollView->getPosY();
    singleton->dispatcherEvenement.dispatch(EventNames::posiInputQuestion, QString::number(haut));
    singleton->dispatcherEvenement.dispatch(EventNames::stageTextSuite, ligne->getReponse());
    ligne->setInputReponse(QString());
}

QString PageTest::texteALire() const
{
    if (numeroQuestion < 0 || numeroQuestion >= question.size())
        return {};
    // The question the user is on, as the voice should say it: without markup.
    static const QRegularExpression balise(QStringLiteral("<[^>]*>"));
    QString texte = question.at(numeroQuestion)->getQuestion();
    texte.replace(QStringLiteral("<br/>"), QStringLiteral(" "));
    texte.remove(balise);
    return QStringLiteral("Question %1. ").arg(numeroQuestion + 1) + texte.simplified();
}

void PageTest::mouseClique(TexteTestTrel *ligne)
{
    if (afficherReponse)
        ligne->reponseVisible();
}

QString PageTest::texteTemps(int secondes)
{
    const int minutes = secondes / 60;
    return QStringLiteral("Temps : %1min %2sec").arg(minutes).arg(secondes - 60 * minutes);
}

void PageTest::cliqueBtValider()
{
    compteurBonneReponse = 0;
    singleton->dispatcherEvenement.dispatch(EventNames::stageTextVisible, QString());
    for (int i = 0; i < question.size(); ++i) {
        const bool juste = StringEgalite::estJuste(stringEgalite, question.at(i)->getReponse(),
                                                   reponse1.at(i), solution.at(i), tabNaN.at(i));
        question.at(i)->setCouleurCarre(juste);
        if (juste)
            ++compteurBonneReponse;
    }

    // Outside reveal mode the mistakes file is written on a thread of its own, started as soon
    // as the rows are marked: it is read, merged and written while the result panel is laid
    // out and the menu writes the score history. Each write waits for the disk to confirm it,
    // and side by side the two waits overlap. Both are complete when this returns.
    std::future<bool> erreursEcrites;
    if (!afficherReponse && compteurBonneReponse >= 1 && compteurBonneReponse <= 9)
        erreursEcrites = enregistrerErreur();

    finEpreuve = int((qreal(CoreServices::clock().nowMs()) - debutEpreuve) / 1000);
    boutonResultat->setText(QString::number(compteurBonneReponse) + QStringLiteral("/10"));
    boutonResultat->setTemps(texteTemps(finEpreuve), finEpreuve <= tempsLimiteSecondes);
    boutonResultat->setVisible(true);

    if (!afficherReponse)
        singleton->dispatcherEvenement.dispatch(EventNames::sauvegardeScoreEcrit,
                                                QString::number(compteurBonneReponse));
    if (erreursEcrites.valid())
        erreursEcrites.wait();
    afficherReponse = false;
}

void PageTest::cliqueBoutonResultat()
{
    boutonResultat->setVisible(false);
    afficherReponse = true;
}

std::future<bool> PageTest::enregistrerErreur()
{
    // The rows are read here; reading, merging and writing the file, which touch no widget,
    // go to the other thread.
    QList<EntreeErreur> nouvelles;
    for (int i = 0; i < question.size(); ++i) {
        const TexteTestTrel *ligne = question.at(i);
        if (ligne->getCouleurCarre())
            continue;
        nouvelles.append({FichierErreurs::identifiant(i, numeroFiche), ligne->getQuestion(),
                          ligne->getImage(), ligne->getReponse2()});
    }
    auto ecrire = [nouvelles = std::move(nouvelles)] {
        LoadSaveFichierUTF fichier;
        // Read once: the reader itself tells whether the stored text was a mistakes file.
        const bool existe = fichier.existeFichier(fichierErreurs);
        const std::optional<QByteArray> lu =
            existe ? fichier.loadOctets(fichierErreurs) : std::optional<QByteArray>();
        FichierErreurs erreurs = FichierErreurs::lireOctets(lu.value_or(QByteArray()));
        if (existe && !erreurs.estLisible())
            DebugTrace::write(QStringLiteral("unreadable mistakes file, started again: ") +
                              fichierErreurs);
        for (const EntreeErreur &erreur : nouvelles)
            erreurs.ajouterErreur(erreur);
        return fichier.saveOctets(fichierErreurs, erreurs.octets());
    };
    try {
        return std::async(std::launch::async, ecrire);
    } catch (const std::system_error &) {
        // No thread to be had: written here, then.
        std::promise<bool> fait;
        fait.set_value(ecrire());
        return fait.get_future();
    }
}

void PageTest::quitterPage()
{
    // The answer field must not stay over the page below.
    singleton->dispatcherEvenement.dispatch(EventNames::stageTextVisible, QString());
    if (boutonResultat)
        QObject::disconnect(boutonResultat, nullptr, this, nullptr);
    if (boutonValider)
        QObject::disconnect(boutonValider, nullptr, this, nullptr);
    if (bouton2)
        QObject::disconnect(bouton2, nullptr, this, nullptr);
    for (TexteTestTrel *ligne : std::as_const(question))
        QObject::disconnect(ligne, nullptr, this, nullptr);
    libererScrollView(scrollView);
    question.clear();
}

LectureAVoixHaute *PageTest::lecture() const
{
    return m_lecture;
}
