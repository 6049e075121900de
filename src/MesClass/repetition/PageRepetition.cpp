#include "MesClass/repetition/PageRepetition.h"

#include <QFileInfo>

#include <pugixml.hpp>

#include "MesClass/guide/LecturePage.h"
#include "MesClass/guide/PagePhase.h"
#include "kavel/DateHeure/DateHeure.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/DemandeConfirmation.h"
#include "kavel/texte/Label.h"
#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/DebugTrace.h"
#include "platform/StorageFolder.h"
#include "platform/Timer.h"
#include "platform/UiServices.h"
#include "platform/VoiceRecorder.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/texte/AireDeTexte.h"

using namespace Qt::StringLiterals;

namespace {
constexpr quint32 rouge = 0xD0021B;
constexpr quint32 gris = 0x777777;
constexpr quint32 grisBouton = 0xAAAAAA;
constexpr int dernieresSecondes = 30;
constexpr int intervalleTic = 250;

QString minutesSecondes(int secondes)
{
    const int s = qMax(0, secondes);
    return QString::number(s / 60) + u":"_s + QString::number(s % 60).rightJustified(2, u'0');
}
} // namespace

PageRepetition::PageRepetition(const PhaseRepetition &phase, int numeroFiche, bool resume,
                               TirageFiche::Hasard hasard)
    : m_phase(phase), m_resume(resume), m_tirage(std::move(hasard)),
      m_fichier(FichierRepetitions::charger(CoreServices::storage())),
      m_dossier(CoreServices::storage())
{
    titre->setTitre(m_phase.titrePage());
    const int hauteurBarre = hauteurTitre();
    singleton->hauteurVue = hauteurEcran - hauteurBarre;
    scrollView = creerScrollView(hauteurBarre, singleton->hauteurVue);
    ajouterBoutonRetour();

    m_confirmation = new DemandeConfirmation(this);
    m_tic = new Timer(this);
    connect(m_tic, &Timer::timeout, this, [this] { tic(); });
    // Laid out once, with the card's texts if it opens on one.
    geler();
    construire();

    VoiceRecorder &micro = UiServices::voiceRecorder();
    connect(&micro, &VoiceRecorder::availabilityChanged, this, [this] { verifierMicro(); });
    connect(&micro, &VoiceRecorder::recorded, this,
            [this](const QString &chemin, qint64 ms) { enregistrementFini(chemin, ms); });
    connect(&micro, &VoiceRecorder::recordingFailed, this,
            [this](const QString &erreur) { enregistrementEchoue(erreur); });
    connect(&micro, &VoiceRecorder::playbackFinished, this, [this] { ecouteFinie(); });
    connect(&micro, &VoiceRecorder::playbackFailed, this,
            [this](const QString &erreur) { ecouteEchouee(erreur); });
    // Opening the microphone loads the sound module: after the page is shown, not before.
    m_verification = new Timer(this);
    connect(m_verification, &Timer::timeout, this, [this] { verifierMicro(); });
    m_verification->start(0, false);

    if (numeroFiche >= 1 && numeroFiche <= m_phase.nombreFiches())
        montrerFiche(numeroFiche);
    degeler();
}

PageRepetition::~PageRepetition() = default;

void PageRepetition::construire()
{
    const int W = largeurEcran;
    const int T = singleton->taillePolice;
    const quint32 couleur = singleton->couleurBouton;
    auto texte = [&](int taille, const QString &alignement) {
        auto *aire = new tondra::AireDeTexte(taille, W - 20);
        aire->align(alignement);
        conteneur->addChild(aire);
        return aire;
    };
    auto bouton = [&](const QString &legende, int largeur, int taille) {
        auto *b = new BoutonCouleur(legende, largeur, couleur, 0xFFFFFF, taille);
        conteneur->addChild(b);
        return b;
    };

    boutonTirer = bouton(u"Tirer une fiche"_s, int(0.8 * W), int(T * 1.5));
    connect(boutonTirer, &Container::clicked, this, [this] {
        if (cliquable())
            tirerFiche();
    });

    m_texteFiche = texte(T + 5, u"center"_s);
    m_texteFiche->gras(u"true"_s);
    m_texteQuestion = texte(T, u"center"_s);
    m_texteConsigne = texte(int(T * 0.85), u"center"_s);
    m_texteConsigne->couleur(QString::number(gris));
    m_texteConsigne->italique(u"true"_s);

    compteur = new Label(T * 3, 0x000000, u"CENTER"_s);
    conteneur->addChild(compteur);

    boutonMoins = bouton(u"−"_s, int(1.8 * T), int(T * 1.2));
    boutonPlus = bouton(u"+"_s, int(1.8 * T), int(T * 1.2));
    connect(boutonMoins, &Container::clicked, this, [this] {
        if (cliquable())
            changerDuree(-1);
    });
    connect(boutonPlus, &Container::clicked, this, [this] {
        if (cliquable())
            changerDuree(1);
    });
    m_texteDuree = new Label(T, 0x000000, u"CENTER"_s);
    conteneur->addChild(m_texteDuree);

    const int demi = int((W - 30 * rapportX) / 2);
    boutonEnregistrer = bouton(u"Enregistrer"_s, demi, T);
    boutonEcouter = bouton(u"Écouter"_s, demi, T);
    boutonVoirFiche = bouton(u"Voir la fiche"_s, int(0.8 * W), T);
    connect(boutonEnregistrer, &Container::clicked, this, [this] {
        if (cliquable())
            basculerEnregistrement();
    });
    connect(boutonEcouter, &Container::clicked, this, [this] {
        if (cliquable())
            ecouterDernier();
    });
    connect(boutonVoirFiche, &Container::clicked, this, [this] {
        if (cliquable())
            voirFiche();
    });

    m_texteMicro = texte(int(T * 0.85), u"left"_s);
    m_texteMicro->couleur(QString::number(rouge));
    m_texteEtat = texte(int(T * 0.85), u"left"_s);

    m_titreNote = texte(T, u"left"_s);
    m_titreNote->gras(u"true"_s);
    m_titreNote->setText(u"Votre note, sur le barème de l'examinateur :"_s);
    for (const PhaseRepetition::Niveau &niveau : m_phase.bareme()) {
        BoutonCouleur *b = bouton(niveau.code, int(2 * T), int(T * 1.2));
        b->valeur = niveau.code;
        const QString code = niveau.code;
        connect(b, &Container::clicked, this, [this, code] {
            if (cliquable())
                noter(code);
        });
        boutonsNote.append(b);
        auto *sens = new tondra::AireDeTexte(int(T * 0.85), W - 30 - 2 * T);
        sens->setText(niveau.sens);
        conteneur->addChild(sens);
        m_sensNote.append(sens);
    }
    m_texteDerniereNote = texte(int(T * 0.85), u"left"_s);

    m_titreEnregistrements = texte(T, u"left"_s);
    m_titreEnregistrements->gras(u"true"_s);
    m_titreEnregistrements->setText(u"Vos enregistrements de cette fiche :"_s);
    m_lignesEnregistrements = new Container;
    conteneur->addChild(m_lignesEnregistrements);

    afficherFiche();
    afficherDuree();
    afficherCompte();
    afficherNote();
    listerEnregistrements();
}

void PageRepetition::geler()
{
    ++m_gel;
}

void PageRepetition::degeler()
{
    if (m_gel > 0 && --m_gel == 0 && m_aDisposer)
        disposer();
}

void PageRepetition::disposer()
{
    if (m_gel > 0) {
        m_aDisposer = true;
        return;
    }
    m_aDisposer = false;
    if (!conteneur || !scrollView)
        return;
    const int W = largeurEcran;
    const qreal k = rapportX;
    qreal y = 15 * k;
    auto centrer = [&](Container *element, qreal ecart) {
        element->setPos(W / 2.0 - element->width() / 2, y);
        y += element->height() + ecart * k;
    };
    auto gauche = [&](Container *element, qreal ecart) {
        element->setPos(10, y);
        y += element->height() + ecart * k;
    };

    centrer(boutonTirer, 15);
    centrer(m_texteFiche, 2);
    centrer(m_texteQuestion, 4);
    centrer(m_texteConsigne, 4);
    // A one-line label has its origin at the middle of its text.
    compteur->setPos(W / 2.0, y);
    y += compteur->height() + 4 * k;

    const qreal hauteurLigne = boutonMoins->height();
    // At the edges: the longest duration text ("Durée : 14 min 30 s") fits between them.
    boutonMoins->setPos(10 * k, y);
    boutonPlus->setPos(W - 10 * k - boutonPlus->width(), y);
    m_texteDuree->setPos(W / 2.0, y + (hauteurLigne - m_texteDuree->height()) / 2);
    y += hauteurLigne + 12 * k;

    boutonEnregistrer->setPos(10 * k, y);
    boutonEcouter->setPos(W - 10 * k - boutonEcouter->width(), y);
    y += boutonEnregistrer->height() + 10 * k;
    // What the buttons just did, or why they cannot record, right under them.
    m_texteMicro->setVisible(!m_raisonSansMicro.isEmpty());
    if (m_texteMicro->isVisible())
        gauche(m_texteMicro, 6);
    m_texteEtat->setVisible(!etat().isEmpty());
    if (m_texteEtat->isVisible())
        gauche(m_texteEtat, 6);
    centrer(boutonVoirFiche, 10);

    y += 14 * k;
    gauche(m_titreNote, 8);
    for (int i = 0; i < boutonsNote.size(); ++i) {
        BoutonCouleur *b = boutonsNote.at(i);
        tondra::AireDeTexte *sens = m_sensNote.at(i);
        b->setPos(10, y);
        sens->setPos(20 + b->width(), y + qMax<qreal>(0, (b->height() - sens->height()) / 2));
        y += qMax(b->height(), sens->height()) + 8 * k;
    }
    gauche(m_texteDerniereNote, 14);
    gauche(m_titreEnregistrements, 8);
    m_lignesEnregistrements->setPos(0, y);
    y += m_lignesEnregistrements->height() + 20 * k;

    const int hauteur = int(y);
    scrollView->setContentSize(SizeInt(W, hauteur));
    // Lets a drag that starts between the controls scroll the page.
    conteneur->graphics().clear();
    conteneur->graphics().fillRect(QRectF(0, 0, W, hauteur), 0xFFFFFF, 0.0);
}

bool PageRepetition::cliquable() const
{
    return singleton->cliquePossible && !estQuittee() && !m_confirmation->estOuverte();
}

// ------------------------------------------------------------------ the card

void PageRepetition::tirerFiche()
{
    montrerFiche(m_tirage.tirer(m_phase.nombreFiches()));
}

void PageRepetition::montrerFiche(int numero)
{
    if (numero < 1 || numero > m_phase.nombreFiches())
        return;
    if (m_enregistrement)
        UiServices::voiceRecorder().stopRecording();
    arreterEcoute();
    m_fiche = numero;
    m_tirage.setPrecedent(numero);
    m_question.clear();
    geler();
    direEtat(QString());
    afficherFiche();
    afficherNote();
    listerEnregistrements();
    demarrerCompte();
    degeler();
    // The question is the card's own heading: it loads with the card's page.
    chargerPageNommee(m_phase.page(numero, m_resume),
                      [this, numero](const QByteArray &data) { questionChargee(numero, data); });
}

void PageRepetition::questionChargee(int numero, const QByteArray &data)
{
    if (estQuittee() || numero != m_fiche)
        return;
    pugi::xml_document document;
    const std::optional<pugi::xml_node> racine = LecturePage::racine(document, data);
    if (!racine)
        return;
    for (const pugi::xml_node &element : racine->children("h1")) {
        m_question = LecturePage::texte(element);
        break;
    }
    afficherFiche();
}

void PageRepetition::afficherFiche()
{
    if (m_fiche == 0) {
        m_texteFiche->setText(u"Aucune fiche tirée"_s);
        m_texteQuestion->setText(m_phase.genre() == PhaseRepetition::Genre::Oral
                                     ? u"Tirez une des douze fiches, comme l'examinateur vous le "
                                       u"fera faire."_s
                                     : u"Tirez un des six thèmes, comme à l'examen."_s);
        m_texteConsigne->setText(QString());
    } else {
        m_texteFiche->setText(m_phase.libelle(m_fiche).toHtmlEscaped());
        m_texteQuestion->setText(m_question.toHtmlEscaped());
        m_texteConsigne->setText(m_phase.consigne());
    }
    colorerBouton(boutonVoirFiche, m_fiche ? singleton->couleurBouton : grisBouton);
    disposer();
}

void PageRepetition::voirFiche()
{
    if (m_fiche == 0) {
        direEtat(u"Tirez d'abord une fiche."_s);
        return;
    }
    singleton->dispatchChangerPage.dispatch(new PagePhase(m_phase.page(m_fiche, m_resume)));
}

// ------------------------------------------------------------------ the countdown

int PageRepetition::secondesRestantes() const
{
    if (!m_compteEnCours)
        return m_fini ? 0 : m_fichier.duree(m_phase.nom());
    const qint64 reste = m_finMs - CoreServices::clock().nowMs();
    return int(qMax<qint64>(0, (reste + 999) / 1000));
}

bool PageRepetition::compteEnRouge() const
{
    return (m_compteEnCours || m_fini) && secondesRestantes() <= dernieresSecondes;
}

void PageRepetition::demarrerCompte()
{
    m_finMs = CoreServices::clock().nowMs() + qint64(m_fichier.duree(m_phase.nom())) * 1000;
    m_compteEnCours = true;
    m_fini = false;
    m_tic->start(intervalleTic, true);
    afficherCompte();
}

void PageRepetition::arreterCompte()
{
    m_compteEnCours = false;
    m_tic->stop();
}

void PageRepetition::tic()
{
    if (secondesRestantes() > 0) {
        afficherCompte();
        return;
    }
    arreterCompte();
    m_fini = true;
    afficherCompte();
    if (m_enregistrement) {
        UiServices::voiceRecorder().stopRecording();
        direEtat(u"Temps écoulé : l'enregistrement s'arrête."_s);
    } else {
        direEtat(u"Temps écoulé."_s);
    }
}

void PageRepetition::afficherCompte()
{
    const QString texte = minutesSecondes(secondesRestantes());
    const quint32 couleur = compteEnRouge() ? rouge : 0x000000;
    if (compteur->getText() == texte &&
        compteur->textBox()->defaultTextColor() == QColor(QRgb(couleur)))
        return;
    TextBox::Format format = compteur->textBox()->textFormat();
    format.colour = couleur;
    format.bold = true;
    compteur->textBox()->setTextFormat(format);
    compteur->setText(texte);
}

void PageRepetition::changerDuree(int pas)
{
    const QString nom = m_phase.nom();
    // Another rehearsal may have written the file since this page read it.
    m_fichier = FichierRepetitions::charger(CoreServices::storage());
    const int avant = m_fichier.duree(nom);
    m_fichier.setDuree(nom, avant + pas * PhaseRepetition::pasDuree);
    const int apres = m_fichier.duree(nom);
    if (apres == avant)
        return;
    // A countdown under way gains or loses the same time.
    if (m_compteEnCours)
        m_finMs = qMax(CoreServices::clock().nowMs(), m_finMs + qint64(apres - avant) * 1000);
    if (const std::optional<QString> erreur = m_fichier.enregistrer(CoreServices::storage()))
        DebugTrace::write(u"erreur pour "_s + *erreur + u" "_s + FichierRepetitions::nomFichier);
    afficherDuree();
    afficherCompte();
    disposer();
}

QString PageRepetition::texteDuree(int secondes) const
{
    const int minutes = secondes / 60;
    const int reste = secondes % 60;
    QString texte = u"Durée : "_s;
    if (minutes > 0)
        texte += QString::number(minutes) + u" min"_s;
    if (reste > 0)
        texte += (minutes > 0 ? u" "_s : QString()) + QString::number(reste) + u" s"_s;
    return texte;
}

void PageRepetition::afficherDuree()
{
    m_texteDuree->setText(texteDuree(m_fichier.duree(m_phase.nom())));
}

// ------------------------------------------------------------------ recording

void PageRepetition::verifierMicro()
{
    if (estQuittee())
        return;
    VoiceRecorder &micro = UiServices::voiceRecorder();
    const QString toutefois = u" Vous pouvez quand même tirer une fiche et vous chronométrer."_s;
    QString raison;
    switch (micro.availability()) {
    case VoiceRecorder::Availability::Available:
        break;
    case VoiceRecorder::Availability::Asking:
        raison = u"Autorisez l'application à utiliser le micro pour vous enregistrer."_s;
        if (!m_accesDemande) {
            m_accesDemande = true;
            micro.requestAccess();
        }
        break;
    case VoiceRecorder::Availability::NoMicrophone:
        raison = u"Enregistrement impossible : aucun micro n'est branché ou reconnu sur cet "
                 u"appareil."_s +
                 toutefois;
        break;
    case VoiceRecorder::Availability::AccessRefused:
        raison = u"Enregistrement impossible : l'accès au micro a été refusé. Autorisez-le dans "
                 u"les réglages de l'appareil pour vous enregistrer."_s +
                 toutefois;
        break;
    case VoiceRecorder::Availability::Unsupported:
        raison = u"Enregistrement impossible : cet appareil ne sait pas enregistrer le son au "
                 u"format de l'application."_s +
                 toutefois;
        break;
    }
    if (raison == m_raisonSansMicro && !raison.isEmpty())
        return;
    if (raison != m_raisonSansMicro)
        DebugTrace::write(u"micro: "_s + (raison.isEmpty() ? u"disponible"_s : raison));
    m_raisonSansMicro = raison;
    m_texteMicro->setText(raison.toHtmlEscaped());
    colorerBouton(boutonEnregistrer, raison.isEmpty() ? singleton->couleurBouton : grisBouton);
    disposer();
}

void PageRepetition::basculerEnregistrement()
{
    VoiceRecorder &micro = UiServices::voiceRecorder();
    if (m_enregistrement) {
        micro.stopRecording();
        return;
    }
    verifierMicro();
    if (!m_raisonSansMicro.isEmpty()) {
        montrer(m_texteMicro);
        return;
    }
    if (m_fiche == 0) {
        direEtat(u"Tirez d'abord une fiche."_s);
        return;
    }
    arreterEcoute();
    // A new answer gets the phase's whole time.
    if (!m_compteEnCours)
        demarrerCompte();
    const std::optional<QString> chemin = m_dossier.cheminEnCours();
    if (!chemin) {
        direEtat(u"Enregistrement impossible : le dossier des enregistrements n'a pas pu être "
                 u"créé."_s);
        return;
    }
    m_dossier.nettoyer();
    m_cleEnregistree = m_phase.cle(m_fiche);
    m_momentEnregistre = CoreServices::clock().localDateTime();
    if (!micro.startRecording(*chemin)) {
        DebugTrace::write(u"enregistrement refusé par le micro: "_s + *chemin);
        direEtat(u"L'enregistrement n'a pas pu démarrer."_s);
        return;
    }
    m_enregistrement = true;
    boutonEnregistrer->setText(u"Arrêter"_s);
    direEtat(u"Enregistrement en cours…"_s);
}

void PageRepetition::enregistrementFini(const QString &chemin, qint64 dureeMs)
{
    if (!m_enregistrement)
        return;
    m_enregistrement = false;
    boutonEnregistrer->setText(u"Enregistrer"_s);
    // A file that holds no sound (the microphone sent nothing) is no recording to keep.
    if (dureeMs <= 0 || QFileInfo(chemin).size() < DossierEnregistrements::tailleMinimale) {
        DebugTrace::write(u"enregistrement vide: "_s + QString::number(dureeMs) + u" ms, "_s +
                          QString::number(QFileInfo(chemin).size()) + u" octets"_s);
        m_dossier.nettoyer();
        direEtat(u"Rien n'a été enregistré : le micro n'a transmis aucun son. Vérifiez qu'il "
                 u"est branché et qu'aucune autre application ne l'utilise."_s);
        return;
    }
    const std::optional<DossierEnregistrements::Enregistrement> garde =
        m_dossier.garder(m_cleEnregistree, m_momentEnregistre);
    if (!garde) {
        direEtat(u"L'enregistrement n'a pas pu être gardé : la mémoire de l'appareil est "
                 u"peut-être pleine."_s);
        return;
    }
    DebugTrace::write(u"enregistrement gardé: "_s + QFileInfo(garde->chemin).fileName() + u" ("_s +
                      QString::number(dureeMs) + u" ms) depuis "_s + QFileInfo(chemin).fileName());
    direEtat(u"Enregistrement gardé ("_s + minutesSecondes(int((dureeMs + 500) / 1000)) +
             u"). Touchez « Écouter » pour vous réécouter."_s);
    listerEnregistrements();
}

void PageRepetition::enregistrementEchoue(const QString &erreur)
{
    if (!m_enregistrement)
        return;
    m_enregistrement = false;
    boutonEnregistrer->setText(u"Enregistrer"_s);
    m_dossier.nettoyer();
    DebugTrace::write(u"enregistrement échoué: "_s + erreur);
    direEtat(u"L'enregistrement a échoué : le micro s'est arrêté ou la mémoire est pleine."_s);
}

// ------------------------------------------------------------------ playback

void PageRepetition::ecouterDernier()
{
    if (!m_cheminEcoute.isEmpty()) {
        arreterEcoute();
        return;
    }
    if (m_liste.isEmpty()) {
        direEtat(m_fiche ? u"Aucun enregistrement de cette fiche pour l'instant."_s
                         : u"Tirez d'abord une fiche."_s);
        return;
    }
    ecouter(m_liste.first().chemin);
}

void PageRepetition::ecouter(const QString &chemin)
{
    if (m_enregistrement)
        return;
    arreterEcoute();
    m_cheminEcoute = chemin;
    boutonEcouter->setText(u"Arrêter"_s);
    direEtat(u"Écoute en cours…"_s);
    UiServices::voiceRecorder().play(chemin);
}

void PageRepetition::arreterEcoute()
{
    if (m_cheminEcoute.isEmpty())
        return;
    m_cheminEcoute.clear();
    UiServices::voiceRecorder().stopPlaying();
    if (boutonEcouter)
        boutonEcouter->setText(u"Écouter"_s);
    direEtat(QString());
}

void PageRepetition::ecouteFinie()
{
    if (m_cheminEcoute.isEmpty())
        return;
    DebugTrace::write(u"écoute finie: "_s + QFileInfo(m_cheminEcoute).fileName());
    m_cheminEcoute.clear();
    boutonEcouter->setText(u"Écouter"_s);
    direEtat(QString());
}

void PageRepetition::ecouteEchouee(const QString &erreur)
{
    if (m_cheminEcoute.isEmpty())
        return;
    DebugTrace::write(u"enregistrement illisible: "_s + QFileInfo(m_cheminEcoute).fileName() +
                      u" ("_s + erreur + u")"_s);
    m_illisibles.insert(m_cheminEcoute);
    m_cheminEcoute.clear();
    boutonEcouter->setText(u"Écouter"_s);
    listerEnregistrements();
    direEtat(u"Cet enregistrement est illisible : il n'est plus proposé."_s);
}

// ------------------------------------------------------------------ recordings

QList<DossierEnregistrements::Enregistrement> PageRepetition::enregistrements() const
{
    return m_liste;
}

void PageRepetition::listerEnregistrements()
{
    for (BoutonCouleur *b : std::as_const(boutonsEcouterEnregistrement))
        b->disconnect(this);
    for (BoutonCouleur *b : std::as_const(boutonsSupprimerEnregistrement))
        b->disconnect(this);
    boutonsEcouterEnregistrement.clear();
    boutonsSupprimerEnregistrement.clear();
    m_lignesEnregistrements->deleteChildren();
    m_liste.clear();
    if (m_fiche > 0)
        for (const DossierEnregistrements::Enregistrement &e :
             m_dossier.liste(m_phase.cle(m_fiche)))
            if (!m_illisibles.contains(e.chemin))
                m_liste.append(e);

    const int W = largeurEcran;
    const int T = singleton->taillePolice;
    const qreal k = rapportX;
    const int taille = int(T * 0.8);
    qreal y = 0;
    if (m_liste.isEmpty()) {
        auto *vide = new tondra::AireDeTexte(int(T * 0.85), W - 20);
        vide->couleur(QString::number(gris));
        vide->setText(m_fiche ? u"Aucun pour l'instant. Les trois derniers de chaque fiche sont "
                                u"gardés."_s
                              : u"Tirez une fiche pour voir ses enregistrements."_s);
        vide->setPos(10, 0);
        m_lignesEnregistrements->addChild(vide);
    }
    for (int i = 0; i < m_liste.size(); ++i) {
        const DossierEnregistrements::Enregistrement &e = m_liste.at(i);
        auto *date = new tondra::AireDeTexte(taille, int(W * 0.36));
        date->setText(DateHeure::date(e.moment) + u"<br/>"_s + DateHeure::heure(e.moment));
        auto *ecoute = new BoutonCouleur(u"Écouter"_s, int(W * 0.28), singleton->couleurBouton,
                                         0xFFFFFF, taille);
        auto *suppression =
            new BoutonCouleur(u"Supprimer"_s, int(W * 0.28), 0xFFFFFF, 0x000000, taille);
        const qreal h = qMax(date->height(), ecoute->height());
        date->setPos(10, y + (h - date->height()) / 2);
        ecoute->setPos(W * 0.40, y + (h - ecoute->height()) / 2);
        suppression->setPos(W - 10 - suppression->width(), y + (h - suppression->height()) / 2);
        m_lignesEnregistrements->addChild(date);
        m_lignesEnregistrements->addChild(ecoute);
        m_lignesEnregistrements->addChild(suppression);
        const QString chemin = e.chemin;
        connect(ecoute, &Container::clicked, this, [this, chemin] {
            if (cliquable())
                ecouter(chemin);
        });
        connect(suppression, &Container::clicked, this, [this, i] {
            if (cliquable())
                demanderSuppression(i);
        });
        boutonsEcouterEnregistrement.append(ecoute);
        boutonsSupprimerEnregistrement.append(suppression);
        y += h + 10 * k;
    }
    colorerBouton(boutonEcouter, m_liste.isEmpty() ? grisBouton : singleton->couleurBouton);
    disposer();
}

void PageRepetition::demanderSuppression(int index)
{
    if (index < 0 || index >= m_liste.size() || m_confirmation->estOuverte())
        return;
    const DossierEnregistrements::Enregistrement e = m_liste.at(index);
    m_confirmation->demander(u"Supprimer l'enregistrement du "_s + DateHeure::date(e.moment) +
                                 u" à "_s + DateHeure::heure(e.moment) + u" ?"_s,
                             [this, e] { supprimer(e); });
}

void PageRepetition::supprimer(const DossierEnregistrements::Enregistrement &e)
{
    if (m_cheminEcoute == e.chemin)
        arreterEcoute();
    if (!m_dossier.supprimer(e))
        DebugTrace::write(u"enregistrement non supprimé: "_s + e.chemin);
    listerEnregistrements();
}

void PageRepetition::demanderRetour()
{
    if (estQuittee())
        return;
    // Escape or the back zone first closes the question on screen.
    if (m_confirmation->estOuverte()) {
        m_confirmation->repondreNon();
        return;
    }
    cliqueBoutonRetour();
}

// ------------------------------------------------------------------ marks

void PageRepetition::noter(const QString &code)
{
    if (m_fiche == 0) {
        direEtat(u"Tirez d'abord une fiche."_s);
        return;
    }
    const QString cle = m_phase.cle(m_fiche);
    m_fichier = FichierRepetitions::charger(CoreServices::storage());
    if (!m_fichier.ajouterNote(cle, code, CoreServices::clock().localDateTime()))
        return;
    if (const std::optional<QString> erreur = m_fichier.enregistrer(CoreServices::storage())) {
        DebugTrace::write(u"erreur pour "_s + *erreur + u" "_s + FichierRepetitions::nomFichier);
        direEtat(u"La note n'a pas pu être enregistrée : la mémoire de l'appareil est peut-être "
                 u"pleine."_s);
    }
    afficherNote();
    singleton->dispatcherEvenement.dispatch(EventNames::noteRepetition, cle + u" "_s + code);
}

std::optional<FichierRepetitions::Note> PageRepetition::derniereNote() const
{
    if (m_fiche == 0)
        return std::nullopt;
    return m_fichier.derniereNote(m_phase.cle(m_fiche));
}

void PageRepetition::afficherNote()
{
    const std::optional<FichierRepetitions::Note> note = derniereNote();
    QString texte;
    if (m_fiche == 0)
        texte = u"Tirez une fiche, répondez, puis notez-vous."_s;
    else if (!note)
        texte = u"Pas encore de note pour cette fiche."_s;
    else
        texte = u"Votre dernière note pour cette fiche : <b>"_s + note->valeur + u"</b>"_s +
                (note->date.isValid() ? u", le "_s + DateHeure::date(note->date) : QString()) +
                u"."_s;
    m_texteDerniereNote->setText(texte);
    for (BoutonCouleur *b : std::as_const(boutonsNote))
        colorerBouton(b, note && note->valeur == b->valeur ? 0x1E7B34 : singleton->couleurBouton);
    disposer();
}

// ------------------------------------------------------------------ helpers

QString PageRepetition::etat() const
{
    return m_texteEtat ? m_texteEtat->getText() : QString();
}

void PageRepetition::direEtat(const QString &texte)
{
    if (etat() == texte)
        return;
    m_texteEtat->setText(texte.toHtmlEscaped());
    disposer();
    if (!texte.isEmpty())
        montrer(m_texteEtat);
}

void PageRepetition::montrer(Container *element)
{
    if (!scrollView || !element || !element->isVisible())
        return;
    // Scrolls just enough for the whole text to be seen under the title bar.
    const int haut = -scrollView->contentOffset().height;
    const int vue = scrollView->viewportSize().height;
    const int bas = int(element->y() + element->height() + 10 * rapportX);
    if (bas > haut + vue)
        scrollView->setContentOffsetWithAdjustment(SizeInt(0, -(bas - vue)));
    else if (element->y() < haut)
        scrollView->setContentOffsetWithAdjustment(SizeInt(0, -int(element->y())));
}

void PageRepetition::colorerBouton(BoutonCouleur *bouton, quint32 couleur)
{
    if (!bouton)
        return;
    bouton->graphics().clear();
    bouton->graphics().outlinedRect(bouton->corps(), couleur, 0x000000, 2 * rapportX);
}

void PageRepetition::quitterPage()
{
    VoiceRecorder &micro = UiServices::voiceRecorder();
    m_confirmation->fermer();
    arreterEcoute();
    if (m_enregistrement) {
        // The answer being recorded is the candidate's: it is kept once the file is complete,
        // after this page is gone.
        m_enregistrement = false;
        auto *garde = new QObject(&micro);
        const QString cle = m_cleEnregistree;
        const QDateTime moment = m_momentEnregistre;
        connect(&micro, &VoiceRecorder::recorded, garde, [garde, cle, moment] {
            DossierEnregistrements(CoreServices::storage()).garder(cle, moment);
            garde->deleteLater();
        });
        connect(&micro, &VoiceRecorder::recordingFailed, garde, [garde] {
            DossierEnregistrements(CoreServices::storage()).nettoyer();
            garde->deleteLater();
        });
        micro.stopRecording();
    }
    m_tic->stop();
    m_verification->stop();
    libererScrollView(scrollView);
    scrollView = nullptr;
}
