#include "MesClass/PageTest.h"

#include "MesClass/FichierErreurs.h"
#include "MesClass/LectureAVoixHaute.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/DemandeConfirmation.h"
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

PageTest::PageTest()
    : m_fichier(new LoadSaveFichierUTF(this)), m_confirmation(new DemandeConfirmation(this))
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
                demanderValidation();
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
    if (nom == EventNames::echecEnregistrement) {
        if (!estQuittee())
            afficherMessage(valeur);
        return;
    }
    // Once marked, the answers stay as they were marked: a tap on a row turns its card.
    const bool champ = nom == EventNames::stageText || nom == EventNames::changerReponse ||
                       nom == EventNames::questionSuivante;
    if (champ && m_corrige)
        return;
    if (nom == EventNames::changerReponse || nom == EventNames::questionSuivante)
        m_champOuvert = false;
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
            demanderValidation();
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
    m_champOuvert = true;
}

void PageTest::fermerChamp()
{
    if (!m_champOuvert)
        return;
    // The shell hands the field's text back (changerReponse) and hides the field.
    singleton->dispatcherEvenement.dispatch(EventNames::validerGestionStageText, QString());
    m_champOuvert = false;
}

bool PageTest::uneReponseTapee() const
{
    for (const TexteTestTrel *ligne : question)
        if (!ligne->getReponse().trimmed().isEmpty())
            return true;
    return false;
}

QString PageTest::texteAbandon()
{
    return QStringLiteral("Abandonner cette fiche ? Les réponses tapées seront perdues.");
}

QString PageTest::texteReponsesVides(int vides)
{
    if (vides == 1)
        return QStringLiteral("1 réponse est vide. Corriger quand même ?");
    return QString::number(vides) + QStringLiteral(" réponses sont vides. Corriger quand même ?");
}

void PageTest::demanderRetour()
{
    if (estQuittee())
        return;
    if (m_confirmation->estOuverte()) {
        m_confirmation->repondreNon();
        return;
    }
    fermerChamp();
    if (!m_corrige && uneReponseTapee()) {
        m_confirmation->demander(texteAbandon(), [this] { cliqueBoutonRetour(); });
        return;
    }
    cliqueBoutonRetour();
}

void PageTest::demanderValidation()
{
    if (m_confirmation->estOuverte())
        return;
    fermerChamp();
    int vides = 0;
    for (const TexteTestTrel *ligne : std::as_const(question))
        if (ligne->getReponse().trimmed().isEmpty())
            ++vides;
    if (m_corrige || vides == 0) {
        cliqueBtValider();
        return;
    }
    m_confirmation->demander(texteReponsesVides(vides), [this] { cliqueBtValider(); });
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
    if (afficherReponse || (m_corrige && !boutonResultat->isVisible()))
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
        const bool juste =
            StringEgalite::estJuste(stringEgalite, question.at(i)->getReponse(), reponse1.at(i),
                                    solution.at(i), tabNaN.at(i), question.at(i)->getQuestion());
        question.at(i)->setCouleurCarre(juste);
        if (juste)
            ++compteurBonneReponse;
    }

    // Outside reveal mode the mistakes file is written on a thread of its own, started as soon
    // as the rows are marked: it is read, merged and written while the result panel is laid
    // out and the menu writes the score history. Each write waits for the disk to confirm it,
    // and side by side the two waits overlap. Both are complete when this returns.
    // A test validated with every answer empty was not tried: it records nothing.
    std::future<QString> erreursEcrites;
    if (!afficherReponse && compteurBonneReponse <= 9 && uneReponseTapee())
        erreursEcrites = enregistrerErreur();

    finEpreuve = int((qreal(CoreServices::clock().nowMs()) - debutEpreuve) / 1000);
    boutonResultat->setText(QString::number(compteurBonneReponse) + QStringLiteral("/10"));
    boutonResultat->setTemps(texteTemps(finEpreuve), finEpreuve <= tempsLimiteSecondes);
    boutonResultat->setVisible(true);

    if (!afficherReponse)
        singleton->dispatcherEvenement.dispatch(EventNames::sauvegardeScoreEcrit,
                                                QString::number(compteurBonneReponse));
    if (erreursEcrites.valid()) {
        const QString message = erreursEcrites.get();
        if (!message.isEmpty())
            afficherMessage(message);
    }
    afficherReponse = false;
    m_corrige = true;
}

void PageTest::cliqueBoutonResultat()
{
    boutonResultat->setVisible(false);
    afficherReponse = true;
}

QString PageTest::messageEchecErreurs(const QString &raison)
{
    return QStringLiteral("Les erreurs n'ont pas pu être enregistrées : ") + raison +
           QLatin1Char('.');
}

QString PageTest::messageErreursMisesDeCote()
{
    return QStringLiteral("Le fichier des erreurs était abîmé ; il a été mis de côté et "
                          "recommencé.");
}

std::future<QString> PageTest::enregistrerErreur()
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
    // Gives what the user must be told, empty when all went well.
    auto ecrire = [nouvelles = std::move(nouvelles)]() -> QString {
        LoadSaveFichierUTF fichier;
        // Read once: the reader itself tells whether the stored text was a mistakes file.
        const bool existe = fichier.existeFichier(fichierErreurs);
        const std::optional<QByteArray> lu =
            existe ? fichier.loadOctets(fichierErreurs) : std::optional<QByteArray>();
        FichierErreurs erreurs = FichierErreurs::lireOctets(lu.value_or(QByteArray()));
        QString message;
        if (existe && (!lu || !erreurs.estLisible())) {
            DebugTrace::write(QStringLiteral("unreadable mistakes file, started again: ") +
                              fichierErreurs);
            if (!fichier.mettreDeCote(fichierErreurs))
                return messageEchecErreurs(QStringLiteral("le fichier des erreurs est illisible"));
            message = messageErreursMisesDeCote();
        }
        for (const EntreeErreur &erreur : nouvelles)
            erreurs.ajouterErreur(erreur);
        if (!fichier.saveOctets(fichierErreurs, erreurs.octets()))
            return messageEchecErreurs(fichier.raisonEchec());
        return message;
    };
    try {
        return std::async(std::launch::async, ecrire);
    } catch (const std::system_error &) {
        // No thread to be had: written here, then.
        std::promise<QString> fait;
        fait.set_value(ecrire());
        return fait.get_future();
    }
}

void PageTest::quitterPage()
{
    m_confirmation->fermer();
    m_champOuvert = false;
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
