#include "MesClass/repetition/PageRepetition.h"

#include "MesClass/guide/PagePhase.h"
#include "MesClass/repetition/AffichageFiche.h"
#include "MesClass/repetition/BaremeRepetition.h"
#include "MesClass/repetition/CompteRepetition.h"
#include "MesClass/repetition/ContourBouton.h"
#include "MesClass/repetition/LignesEnregistrements.h"
#include "MesClass/repetition/LignesEtat.h"
#include "MesClass/repetition/ReglageDuree.h"
#include "MesClass/repetition/SectionEnregistrements.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/DemandeConfirmation.h"
#include "kavel/texte/Label.h"
#include "platform/CoreServices.h"
#include "platform/Timer.h"
#include "platform/UiServices.h"
#include "platform/VoiceRecorder.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/texte/AireDeTexte.h"

using namespace Qt::StringLiterals;

namespace {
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
            [this](const QString &raison) { direEtat(LignesEtat::messageDureeNonGardee(raison)); });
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

    m_lignesEtat = new LignesEtat(W, rapportX);
    conteneur->addChild(m_lignesEtat);

    m_bareme = new BaremeRepetition(m_fichier, m_phase.bareme(), W, rapportX);
    conteneur->addChild(m_bareme);
    connect(m_bareme, &BaremeRepetition::note, this, [this](const QString &code) {
        if (cliquable())
            noter(code);
    });
    connect(m_bareme, &BaremeRepetition::noteNonGardee, this, [this](const QString &raison) {
        direEtat(LignesEtat::messageNoteNonEnregistree(raison));
    });
    boutonsNote = m_bareme->boutons();

    m_enregistrements = new SectionEnregistrements(*m_commande, *m_confirmation, W, rapportX);
    conteneur->addChild(m_enregistrements);
    connect(m_enregistrements->lignes(), &LignesEnregistrements::ecouter, this,
            [this](const QString &chemin) {
                if (cliquable())
                    m_commande->ecouter(chemin);
            });
    connect(m_enregistrements->lignes(), &LignesEnregistrements::supprimer, this,
            [this](int index) {
                if (cliquable())
                    m_enregistrements->demanderSuppression(index);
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
    m_lignesEtat->setPos(0, y);
    y += m_lignesEtat->disposer(!m_commande->raisonSansMicro().isEmpty());
    centrer(boutonVoirFiche, 10);

    y += 14 * k;
    m_bareme->setPos(0, y);
    y += m_bareme->disposer();
    m_enregistrements->setPos(0, y);
    y += m_enregistrements->disposer();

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
    ContourBouton::colorer(boutonVoirFiche, m_fiche ? singleton->couleurBouton : grisBouton,
                           rapportX);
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
    m_lignesEtat->afficherMicro(raison);
    ContourBouton::colorer(boutonEnregistrer,
                           raison.isEmpty() ? singleton->couleurBouton : grisBouton, rapportX);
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
        montrer(m_lignesEtat->ligneMicro());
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
    if (enregistrements().isEmpty()) {
        direEtat(m_fiche ? u"Aucun enregistrement de cette fiche pour l'instant."_s
                         : u"Tirez d'abord une fiche."_s);
        return;
    }
    m_commande->ecouter(enregistrements().first().chemin);
}

// ------------------------------------------------------------------ recordings

QList<DossierEnregistrements::Enregistrement> PageRepetition::enregistrements() const
{
    return m_enregistrements->liste();
}

void PageRepetition::listerEnregistrements()
{
    m_enregistrements->lister(m_fiche > 0 ? m_phase.cle(m_fiche) : QString());
    boutonsEcouterEnregistrement = m_enregistrements->lignes()->boutonsEcouter();
    boutonsSupprimerEnregistrement = m_enregistrements->lignes()->boutonsSupprimer();
    ContourBouton::colorer(boutonEcouter,
                           enregistrements().isEmpty() ? grisBouton : singleton->couleurBouton,
                           rapportX);
    disposer();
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
    const BaremeRepetition::Resultat resultat = m_bareme->garderNote(cle, code);
    if (resultat == BaremeRepetition::Resultat::RienAjoute)
        return;
    afficherNote();
    if (resultat == BaremeRepetition::Resultat::Gardee)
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
    return m_lignesEtat ? m_lignesEtat->etat() : QString();
}

void PageRepetition::direEtat(const QString &texte)
{
    if (!m_lignesEtat->direEtat(texte))
        return;
    disposer();
    if (!texte.isEmpty())
        montrer(m_lignesEtat->ligneEtat());
}

void PageRepetition::montrer(Container *element)
{
    if (!scrollView || !element || !element->isVisible())
        return;
    // Scrolls just enough for the whole text to be seen under the title bar.
    const int haut = -scrollView->contentOffset().height;
    const int vue = scrollView->viewportSize().height;
    const qreal y = element->mapToItem(conteneur, QPointF()).y();
    const int bas = int(y + element->height() + 10 * rapportX);
    if (bas > haut + vue)
        scrollView->setContentOffsetWithAdjustment(SizeInt(0, -(bas - vue)));
    else if (y < haut)
        scrollView->setContentOffsetWithAdjustment(SizeInt(0, -int(y)));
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
