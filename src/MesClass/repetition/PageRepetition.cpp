#include "MesClass/repetition/PageRepetition.h"

#include "MesClass/guide/PagePhase.h"
#include "MesClass/repetition/AffichageFiche.h"
#include "MesClass/repetition/BaremeRepetition.h"
#include "MesClass/repetition/CompteRepetition.h"
#include "MesClass/repetition/LignesEnregistrements.h"
#include "MesClass/repetition/ReglageDuree.h"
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
#include "platform/Timer.h"
#include "platform/UiServices.h"
#include "platform/VoiceRecorder.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/texte/AireDeTexte.h"

using namespace Qt::StringLiterals;

namespace {
constexpr quint32 rouge = 0xD0021B;
constexpr quint32 grisBouton = 0xAAAAAA;
} // namespace

PageRepetition::PageRepetition(const PhaseRepetition &phase, int numeroFiche, bool resume,
                               TirageFiche::Hasard hasard)
    : m_phase(phase), m_resume(resume), m_tirage(std::move(hasard)),
      m_fichier(FichierRepetitions::charger(CoreServices::storage()))
{
    titre->setTitre(m_phase.titrePage());
    const int hauteurBarre = hauteurTitre();
    singleton->hauteurVue = hauteurEcran - hauteurBarre;
    scrollView = creerScrollView(hauteurBarre, singleton->hauteurVue);
    ajouterBoutonRetour();

    m_confirmation = new DemandeConfirmation(this);
    m_commande = new CommandeEnregistrement(this);
    connect(m_commande, &CommandeEnregistrement::etat, this,
            [this](const QString &texte) { direEtat(texte); });
    connect(m_commande, &CommandeEnregistrement::microChange, this, [this] { afficherMicro(); });
    connect(m_commande, &CommandeEnregistrement::enregistrementChange, this, [this] {
        boutonEnregistrer->setText(m_commande->enregistre() ? u"Arrêter"_s : u"Enregistrer"_s);
    });
    connect(m_commande, &CommandeEnregistrement::ecouteChange, this, [this] {
        if (boutonEcouter)
            boutonEcouter->setText(m_commande->ecouteEnCours() ? u"Arrêter"_s : u"Écouter"_s);
    });
    connect(m_commande, &CommandeEnregistrement::listeChange, this,
            [this] { listerEnregistrements(); });
    // Laid out once, with the card's texts if it opens on one.
    geler();
    construire();

    connect(&UiServices::voiceRecorder(), &VoiceRecorder::availabilityChanged, this,
            [this] { verifierMicro(); });
    if (UiServices::voiceRecorder().availabilityIsCheap()) {
        // Known already: laid out once with the record button as it will stay.
        verifierMicro();
    } else {
        // Opening the microphone loads the sound module: after the page is shown, not before.
        m_verification = new Timer(this);
        connect(m_verification, &Timer::timeout, this, [this] { verifierMicro(); });
        m_verification->start(0, false);
    }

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
    // Texts keep a margin on both sides that grows with the screen.
    auto texte = [&](int taille, const QString &alignement) {
        auto *aire = new tondra::AireDeTexte(taille, int(W - 20 * rapportX));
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

    m_affichageFiche = new AffichageFiche(W, rapportX);
    conteneur->addChild(m_affichageFiche);

    m_compte = new CompteRepetition(m_fichier, m_phase.nom(), W, rapportX);
    conteneur->addChild(m_compte);
    connect(m_compte, &CompteRepetition::termine, this, [this] { compteTermine(); });
    connect(m_compte, &CompteRepetition::dureeNonGardee, this,
            [this](const QString &raison) { direEtat(messageDureeNonGardee(raison)); });
    compteur = m_compte->compteur();
    boutonMoins = m_compte->reglage()->boutonMoins();
    boutonPlus = m_compte->reglage()->boutonPlus();
    connect(m_compte->reglage(), &ReglageDuree::pas, this, [this](int pas) {
        if (cliquable())
            changerDuree(pas);
    });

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
    // Nothing to say yet: no placeholder shows before a card is drawn or a recording made.
    m_texteMicro->setText(QString());
    m_texteEtat->setText(QString());

    m_bareme = new BaremeRepetition(m_phase.bareme(), W, rapportX);
    conteneur->addChild(m_bareme);
    connect(m_bareme, &BaremeRepetition::note, this, [this](const QString &code) {
        if (cliquable())
            noter(code);
    });
    boutonsNote = m_bareme->boutons();

    m_titreEnregistrements = texte(T, u"left"_s);
    m_titreEnregistrements->gras(u"true"_s);
    m_titreEnregistrements->setText(u"Vos enregistrements de cette fiche :"_s);
    m_lignesEnregistrements = new LignesEnregistrements(W, rapportX);
    conteneur->addChild(m_lignesEnregistrements);
    connect(m_lignesEnregistrements, &LignesEnregistrements::ecouter, this,
            [this](const QString &chemin) {
                if (cliquable())
                    m_commande->ecouter(chemin);
            });
    connect(m_lignesEnregistrements, &LignesEnregistrements::supprimer, this, [this](int index) {
        if (cliquable())
            demanderSuppression(index);
    });

    afficherFiche();
    m_compte->afficherDuree();
    m_compte->afficherCompte();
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
        element->setPos(10 * k, y);
        y += element->height() + ecart * k;
    };

    // Within a mock exam the card is the exam's and so is the time.
    const bool epreuve = m_compte->suitEpreuve();
    boutonTirer->setVisible(!epreuve);
    if (!epreuve)
        centrer(boutonTirer, 15);
    m_affichageFiche->setPos(0, y);
    y += m_affichageFiche->disposer();
    m_compte->setPos(0, y);
    y += m_compte->disposer();

    boutonEnregistrer->setPos(10 * k, y);
    boutonEcouter->setPos(W - 10 * k - boutonEcouter->width(), y);
    y += boutonEnregistrer->height() + 10 * k;
    // What the buttons just did, or why they cannot record, right under them.
    m_texteMicro->setVisible(!m_commande->raisonSansMicro().isEmpty());
    if (m_texteMicro->isVisible())
        gauche(m_texteMicro, 6);
    m_texteEtat->setVisible(!etat().isEmpty());
    if (m_texteEtat->isVisible())
        gauche(m_texteEtat, 6);
    centrer(boutonVoirFiche, 10);

    y += 14 * k;
    m_bareme->setPos(0, y);
    y += m_bareme->disposer();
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
    if (m_compte->suitEpreuve())
        return;
    montrerFiche(m_tirage.tirer(m_phase.nombreFiches()));
}

void PageRepetition::montrerFiche(int numero)
{
    if (numero < 1 || numero > m_phase.nombreFiches())
        return;
    m_commande->arreter();
    m_commande->arreterEcoute();
    m_fiche = numero;
    m_tirage.setPrecedent(numero);
    m_question.clear();
    geler();
    direEtat(QString());
    afficherFiche();
    afficherNote();
    listerEnregistrements();
    m_compte->demarrer();
    degeler();
    // The question is the card's own heading: it loads with the card's page.
    chargerPageNommee(m_phase.page(numero, m_resume),
                      [this, numero](const QByteArray &data) { questionChargee(numero, data); });
}

void PageRepetition::questionChargee(int numero, const QByteArray &data)
{
    if (estQuittee() || numero != m_fiche)
        return;
    if (AffichageFiche::lireQuestion(data, m_question))
        afficherFiche();
}

void PageRepetition::afficherFiche()
{
    m_affichageFiche->afficher(m_phase, m_fiche, m_question);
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
    return m_compte->secondesRestantes();
}

bool PageRepetition::compteEnCours() const
{
    return m_compte->enCours();
}

bool PageRepetition::compteEnRouge() const
{
    return m_compte->enRouge();
}

bool PageRepetition::suitEpreuve() const
{
    return m_compte->suitEpreuve();
}

Label *PageRepetition::texteDuree() const
{
    return m_compte->reglage()->texte();
}

void PageRepetition::suivreEpreuve(qint64 finMs)
{
    m_compte->suivreEpreuve(finMs, m_fiche != 0);
    disposer();
    m_compte->afficherCompte();
}

void PageRepetition::compteTermine()
{
    if (m_commande->enregistre()) {
        m_commande->arreter();
        direEtat(u"Temps écoulé : l'enregistrement s'arrête."_s);
    } else {
        direEtat(u"Temps écoulé."_s);
    }
}

void PageRepetition::changerDuree(int pas)
{
    if (m_compte->changerDuree(pas))
        disposer();
}

// ------------------------------------------------------------------ recording

QString PageRepetition::raisonSansMicro() const
{
    return m_commande->raisonSansMicro();
}

bool PageRepetition::enregistre() const
{
    return m_commande->enregistre();
}

void PageRepetition::verifierMicro()
{
    if (estQuittee())
        return;
    m_commande->verifierMicro();
}

void PageRepetition::afficherMicro()
{
    const QString raison = m_commande->raisonSansMicro();
    m_texteMicro->setText(raison.toHtmlEscaped());
    colorerBouton(boutonEnregistrer, raison.isEmpty() ? singleton->couleurBouton : grisBouton);
    disposer();
}

void PageRepetition::basculerEnregistrement()
{
    if (m_commande->enregistre()) {
        m_commande->arreter();
        return;
    }
    verifierMicro();
    if (!m_commande->raisonSansMicro().isEmpty()) {
        montrer(m_texteMicro);
        return;
    }
    if (m_fiche == 0) {
        direEtat(u"Tirez d'abord une fiche."_s);
        return;
    }
    m_commande->arreterEcoute();
    // A new answer gets the phase's whole time.
    if (!m_compte->enCours())
        m_compte->demarrer();
    m_commande->demarrer(m_phase.cle(m_fiche));
}

void PageRepetition::ecouterDernier()
{
    if (m_commande->ecouteEnCours()) {
        m_commande->arreterEcoute();
        return;
    }
    if (m_liste.isEmpty()) {
        direEtat(m_fiche ? u"Aucun enregistrement de cette fiche pour l'instant."_s
                         : u"Tirez d'abord une fiche."_s);
        return;
    }
    m_commande->ecouter(m_liste.first().chemin);
}

// ------------------------------------------------------------------ recordings

QList<DossierEnregistrements::Enregistrement> PageRepetition::enregistrements() const
{
    return m_liste;
}

void PageRepetition::listerEnregistrements()
{
    m_liste.clear();
    if (m_fiche > 0)
        m_liste = m_commande->liste(m_phase.cle(m_fiche));
    m_lignesEnregistrements->afficher(
        m_liste, m_fiche ? u"Aucun pour l'instant. Les trois derniers de chaque fiche sont "
                           u"gardés."_s
                         : u"Tirez une fiche pour voir ses enregistrements."_s);
    boutonsEcouterEnregistrement = m_lignesEnregistrements->boutonsEcouter();
    boutonsSupprimerEnregistrement = m_lignesEnregistrements->boutonsSupprimer();
    colorerBouton(boutonEcouter, m_liste.isEmpty() ? grisBouton : singleton->couleurBouton);
    disposer();
}

void PageRepetition::demanderSuppression(int index)
{
    if (index < 0 || index >= m_liste.size() || m_confirmation->estOuverte())
        return;
    const DossierEnregistrements::Enregistrement e = m_liste.at(index);
    m_confirmation->demander(u"Supprimer l'enregistrement du "_s + DateHeure::date(e.moment) +
                                 u" à "_s + DateHeure::heureLisible(e.moment) + u" ?"_s,
                             [this, e] { m_commande->supprimer(e); });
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
        direEtat(messageNoteNonEnregistree(*erreur));
        // The scale shows what is stored, not the mark refused.
        m_fichier = FichierRepetitions::charger(CoreServices::storage());
        afficherNote();
        return;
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
    m_bareme->afficher(m_fiche != 0, derniereNote());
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
    m_confirmation->fermer();
    m_commande->quitter();
    m_compte->arreterMinuterie();
    if (m_verification)
        m_verification->stop();
    libererScrollView(scrollView);
    scrollView = nullptr;
}

QString PageRepetition::messageNoteNonEnregistree(const QString &raison)
{
    return u"La note n'a pas pu être enregistrée : "_s + raison + u"."_s;
}

QString PageRepetition::messageDureeNonGardee(const QString &raison)
{
    return u"La durée choisie vaut pour cette fois, mais elle n'a pas pu être enregistrée : "_s +
           raison + u"."_s;
}
