#include "MesClass/ecrit/PageTest.h"

#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/ecrit/PanneauResultat.h"
#include "MesClass/apprendre/PageErreurs.h"
#include "MesClass/reglages/LectureAVoixHaute.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/DemandeConfirmation.h"
#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/Timer.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/egalite/BanqueQuestions.h"
#include "tondra/question/ActionsResultat.h"
#include "tondra/question/BoutonResultat.h"
#include "tondra/question/ChronoEpreuve.h"
#include "tondra/question/InputTexteTrel.h"
#include "tondra/question/TexteTestTrel.h"

#include <QRegularExpression>

#include <future>

PageTest::PageTest() : m_tickChrono(new Timer(this)), m_confirmation(new DemandeConfirmation(this))
{
    ajouterBoutonRetour();
    m_lecture = new LectureAVoixHaute(
        this, [this] { return texteALire(); }, 0);
    const int W = largeurEcran;
    const int f = singleton->taillePolice;

    boutonValider = new BoutonCouleur(QStringLiteral("Valider"), int(0.8 * W),
                                      singleton->couleurBouton, 0xFFFFFF, int(1.5 * f));

    // The time runs on a strip under the title bar; the rows scroll under the strip.
    chrono = new ChronoEpreuve(W, int(1.4 * f), tempsLimiteSecondes);
    addChild(chrono);
    chrono->setPos(0, hauteurTitre());

    m_panneau = new PanneauResultat(*this);
    boutonResultat = m_panneau->bouton();
    actionsResultat = m_panneau->actions();
    connect(m_panneau, &PanneauResultat::fermeture, this, [this] { cliqueBoutonResultat(); });
    connect(m_panneau, &PanneauResultat::refaire, this, [this] { recommencer(); });
    connect(m_panneau, &PanneauResultat::mesErreurs, this, [this] { ouvrirMesErreurs(); });

    // As tall as the answer line it is laid over, clear of the row's lower edge.
    singleton->dispatcherEvenement.dispatch(
        EventNames::hauteurInputQuestion,
        QString::number(InputTexteTrel::hauteurLigne(int(f * singleton->echelleTexte))));
    singleton->dispatcherEvenement.dispatch(EventNames::modeStageText, QStringLiteral("0"));

    debutEpreuve = qreal(CoreServices::clock().nowMs());
    afficherReponse = false;

    const int haut = hautDesLignes();
    scrollView = creerScrollView(haut, hauteurEcran - haut);

    connect(m_tickChrono, &Timer::timeout, this, [this] { avancerChrono(); });
    m_tickChrono->start(1000, true);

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

    const QList<QuestionEcrite> questions = questionsDeLaPage(banque);
    for (const QuestionEcrite &q : questions) {
        auto *ligne =
            new TexteTestTrel(q.question, int(question.size()) + 1, q.image, W, q.reponse);
        conteneur->addChild(ligne);
        connect(ligne, &Container::clicked, this, [this, ligne](const PointerEvent &evenement) {
            // "Compter comme juste" is a button of its own on the row.
            if (!ligne->boutonAdmission() || evenement.target != ligne->boutonAdmission())
                mouseClique(ligne);
        });
        const int index = int(question.size());
        connect(ligne, &TexteTestTrel::admissionDemandee, this,
                [this, index] { demanderAdmission(index); });
        if (!q.reponse.isEmpty())
            ligne->setReponse(q.reponse);
        question.append(ligne);
        reponse1.append(q.reponse.toLower());
        solution.append(q.solution);
        tabNaN.append(q.nan);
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

    if (!question.isEmpty()) {
        conteneur->addChild(boutonValider);
        connect(boutonValider, &Container::clicked, this, [this](const PointerEvent &) {
            if (singleton->cliquePossible)
                demanderValidation();
        });
    }
    disposerLignes();
    m_panneau->mettreDessus();
    m_resultat.lireAdmises();
    m_charge = true;
}

int PageTest::hautDesLignes() const
{
    return hauteurTitre() + (chrono ? int(chrono->hauteur()) : 0);
}

void PageTest::disposerLignes()
{
    const int W = largeurEcran;
    const int haut = hautDesLignes();
    int p = 0;
    for (TexteTestTrel *ligne : std::as_const(question)) {
        ligne->setPos(0, p);
        ligne->setPosy(p + haut);
        p += ligne->hauteur();
    }
    int hauteurContenu = p;
    if (!question.isEmpty()) {
        boutonValider->setPos(W / 2.0 - boutonValider->corps().width() / 2, p);
        hauteurContenu = p + int(boutonValider->corps().height());
    }
    if (bouton2)
        hauteurContenu = qMax(hauteurContenu, int(bouton2->y() + bouton2->corps().height()));

    scrollView->setContentSize(SizeInt(W, hauteurContenu + hauteurEcran / 2));
    conteneur->graphics().clear();
    conteneur->graphics().fillRect(QRectF(0, 0, W, hauteurContenu), 0xFFFFFF, 0);
}

void PageTest::dispatchStage(const QString &nom, const QString &valeur)
{
    if (nom == EventNames::echecEnregistrement) {
        if (!estQuittee())
            afficherMessage(valeur);
        return;
    }
    // Enter on the last row ends the test.
    if (m_champ.recevoir(nom, valeur))
        demanderValidation();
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
    m_champ.fermerChamp();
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
    // Once marked, the fiche stays marked: the button shows the result again.
    if (m_corrige) {
        cliqueBtValider();
        return;
    }
    m_champ.fermerChamp();
    int vides = 0;
    for (const TexteTestTrel *ligne : std::as_const(question))
        if (ligne->getReponse().trimmed().isEmpty())
            ++vides;
    if (vides == 0) {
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
    // "Temps : 2 min 5 s": narrow no-break spaces before the colon and between
    // each figure and its unit.
    return QStringLiteral("Temps\u202F: %1\u202Fmin %2\u202Fs")
        .arg(minutes)
        .arg(secondes - 60 * minutes);
}

QString PageTest::identifiantLigne(int index) const
{
    return FichierErreurs::identifiant(index, numeroFiche);
}

QString PageTest::texteVoirResultat()
{
    return QStringLiteral("Voir le résultat");
}

void PageTest::cliqueBtValider()
{
    // Marked once: the score, the mistakes and the time stay as they were; "Refaire" starts
    // the fiche again.
    if (m_corrige) {
        boutonResultat->setVisible(true);
        afficherReponse = false;
        return;
    }
    compteurBonneReponse = 0;
    // The claims as they now stand: one may have been taken back since the page opened.
    m_resultat.lireAdmises();
    singleton->dispatcherEvenement.dispatch(EventNames::stageTextVisible, QString());
    QList<SuiviErreurs::Resultat> resultats;
    resultats.reserve(question.size());
    QList<SuiviRevisions::Reponse> notes;
    for (int i = 0; i < question.size(); ++i) {
        TexteTestTrel *ligne = question.at(i);
        const bool juste = m_resultat.estJuste(stringEgalite, ligne->getReponse(), reponse1.at(i),
                                               solution.at(i), tabNaN.at(i), ligne->getQuestion());
        ligne->afficherCorrection(juste);
        if (juste)
            ++compteurBonneReponse;
        notes.append({identifiantLigne(i), juste ? ModeleFsrs::Bien : ModeleFsrs::Encore});
        resultats.append(
            {{identifiantLigne(i), ligne->getQuestion(), ligne->getImage(), ligne->getReponse2()},
             juste,
             ligne->getReponse()});
    }
    disposerLignes();

    // Outside reveal mode the mistakes file is written on a thread of its own, started as soon
    // as the rows are marked: it is read, merged and written while the result panel is laid
    // out and the menu writes the score history. Each write waits for the disk to confirm it,
    // and side by side the two waits overlap. Both are complete when this returns.
    // A test left wholly blank scores 0: its ten questions are the candidate's mistakes too.
    m_reclamation.fermer();
    m_marquageEnregistre = !afficherReponse;
    std::future<std::pair<bool, QString>> erreursEcrites;
    std::future<QString> revisionsEcrites;
    if (!afficherReponse) {
        erreursEcrites =
            ResultatEcrit::enregistrerErreurs(std::move(resultats), compteurBonneReponse <= 9);
        // Every marked answer, blank ones as wrong, moves its question's memory; a test left
        // wholly blank leaves the memory as it was.
        if (suitLaMemoire() && uneReponseTapee())
            revisionsEcrites = ResultatEcrit::enregistrerMemoire(
                std::move(notes), CoreServices::clock().localDateTime().date());
    }

    m_tickChrono->stop();
    finEpreuve = int((qreal(CoreServices::clock().nowMs()) - debutEpreuve) / 1000);
    chrono->afficher(finEpreuve);
    m_panneau->afficherScore(compteurBonneReponse, nombreDeQuestions());
    m_panneau->afficherTemps(finEpreuve);
    boutonResultat->setVisible(true);

    if (!afficherReponse && rapporteScore()) {
        emit scoreMarque(compteurBonneReponse);
        singleton->dispatcherEvenement.dispatch(EventNames::sauvegardeScoreEcrit,
                                                QString::number(compteurBonneReponse));
    }
    QStringList messages;
    if (erreursEcrites.valid()) {
        const auto [change, message] = erreursEcrites.get();
        if (change)
            singleton->dispatcherEvenement.dispatch(EventNames::erreursModifiees, QString());
        if (!message.isEmpty())
            messages.append(message);
    }
    if (revisionsEcrites.valid()) {
        const QString message = revisionsEcrites.get();
        singleton->dispatcherEvenement.dispatch(EventNames::revisionsModifiees, QString());
        if (!message.isEmpty())
            messages.append(message);
    }
    if (!messages.isEmpty())
        afficherMessage(messages.join(u'\n'));
    afficherReponse = false;
    m_corrige = true;
    // Marked: the button no longer marks, it brings the result panel back.
    boutonValider->setText(texteVoirResultat());
}

void PageTest::cliqueBoutonResultat()
{
    boutonResultat->setVisible(false);
    afficherReponse = true;
}

QString PageTest::messageEchecErreurs(const QString &raison)
{
    return ResultatEcrit::messageEchecErreurs(raison);
}

QString PageTest::messageErreursMisesDeCote()
{
    return ResultatEcrit::messageErreursMisesDeCote();
}

void PageTest::recommencer()
{
    singleton->dispatcherEvenement.dispatch(EventNames::stageTextVisible, QString());
    m_reclamation.fermer();
    m_marquageEnregistre = false;
    // Answering again: the fields open once more.
    m_corrige = false;
    m_champ.oublierChamp();
    for (TexteTestTrel *ligne : std::as_const(question)) {
        ligne->setInputReponse(QString());
        ligne->effacerCorrection();
    }
    boutonValider->setText(QStringLiteral("Valider"));
    disposerLignes();
    scrollView->setContentOffsetWithAdjustment(SizeInt(0, 0), false);
    boutonResultat->setVisible(false);
    afficherReponse = false;
    compteurBonneReponse = 0;
    numeroQuestion = 0;
    debutEpreuve = qreal(CoreServices::clock().nowMs());
    chrono->afficher(0);
    m_tickChrono->start(1000, true);
}

void PageTest::demanderAdmission(int index)
{
    m_reclamation.demander(index);
}

void PageTest::admettre(int index)
{
    m_reclamation.admettre(index);
}

void PageTest::compterARebours(int secondes)
{
    chrono->setCompteARebours(secondes);
}

void PageTest::avancerChrono()
{
    chrono->afficher(int((qreal(CoreServices::clock().nowMs()) - debutEpreuve) / 1000));
}

void PageTest::ouvrirMesErreurs()
{
    singleton->dispatchChangerPage.dispatch(new PageErreurs);
}

void PageTest::quitterPage()
{
    m_confirmation->fermer();
    m_champ.oublierChamp();
    // The answer field must not stay over the page below.
    singleton->dispatcherEvenement.dispatch(EventNames::stageTextVisible, QString());
    QObject::disconnect(m_panneau, nullptr, this, nullptr);
    if (boutonValider)
        QObject::disconnect(boutonValider, nullptr, this, nullptr);
    if (bouton2)
        QObject::disconnect(bouton2, nullptr, this, nullptr);
    m_reclamation.fermer();
    m_tickChrono->stop();
    for (TexteTestTrel *ligne : std::as_const(question))
        QObject::disconnect(ligne, nullptr, this, nullptr);
    libererScrollView(scrollView);
    question.clear();
}

LectureAVoixHaute *PageTest::lecture() const
{
    return m_lecture;
}
