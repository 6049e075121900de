#include "MesClass/repetition/CompteRepetition.h"

#include "MesClass/repetition/CompteRebours.h"
#include "MesClass/repetition/FichierRepetitions.h"
#include "MesClass/repetition/PhaseRepetition.h"
#include "MesClass/repetition/ReglageDuree.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/Label.h"
#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/DebugTrace.h"
#include "platform/TextBox.h"

using namespace Qt::StringLiterals;

namespace {
constexpr quint32 rouge = 0xD0021B;
constexpr int dernieresSecondes = 30;
} // namespace

CompteRepetition::CompteRepetition(FichierRepetitions &fichier, const QString &nomPhase,
                                   int largeur, qreal rapport)
    : m_fichier(fichier), m_nomPhase(nomPhase), m_largeur(largeur), m_rapport(rapport)
{
    const int T = MonSingleton::getInstance()->taillePolice;
    m_compte = new CompteRebours(this);
    connect(m_compte, &CompteRebours::avance, this, [this] { afficherCompte(); });
    connect(m_compte, &CompteRebours::termine, this, [this] {
        afficherCompte();
        emit termine();
    });

    m_compteur = new Label(T * 3, 0x000000, u"CENTER"_s);
    addChild(m_compteur);
    m_reglage = new ReglageDuree(largeur, rapport);
    addChild(m_reglage);
}

int CompteRepetition::secondesRestantes() const
{
    if (m_finEpreuve) {
        const qint64 reste = *m_finEpreuve - CoreServices::clock().nowMs();
        return m_compte->secondesRestantes(int(qMax<qint64>(0, (reste + 999) / 1000)));
    }
    return m_compte->secondesRestantes(m_fichier.duree(m_nomPhase));
}

void CompteRepetition::suivreEpreuve(qint64 finMs, bool ficheMontree)
{
    m_finEpreuve = finMs;
    if (ficheMontree)
        m_compte->demarrerJusqua(finMs);
}

bool CompteRepetition::enCours() const
{
    return m_compte->enCours();
}

bool CompteRepetition::enRouge() const
{
    return (m_compte->enCours() || m_compte->estFini()) && secondesRestantes() <= dernieresSecondes;
}

void CompteRepetition::demarrer()
{
    if (m_finEpreuve)
        m_compte->demarrerJusqua(*m_finEpreuve);
    else
        m_compte->demarrer(m_fichier.duree(m_nomPhase));
    afficherCompte();
}

void CompteRepetition::afficherCompte()
{
    const QString texte = CompteRebours::minutesSecondes(secondesRestantes());
    const quint32 couleur = enRouge() ? rouge : 0x000000;
    if (m_compteur->getText() == texte &&
        m_compteur->textBox()->defaultTextColor() == QColor(QRgb(couleur)))
        return;
    TextBox::Format format = m_compteur->textBox()->textFormat();
    format.colour = couleur;
    format.bold = true;
    m_compteur->textBox()->setTextFormat(format);
    m_compteur->setText(texte);
}

bool CompteRepetition::changerDuree(int pas)
{
    if (m_finEpreuve)
        return false;
    const QString nom = m_nomPhase;
    // Another rehearsal may have written the file since this page read it.
    m_fichier = FichierRepetitions::charger(CoreServices::storage());
    const int avant = m_fichier.duree(nom);
    m_fichier.setDuree(nom, avant + pas * PhaseRepetition::pasDuree);
    const int apres = m_fichier.duree(nom);
    if (apres == avant)
        return false;
    // A countdown under way gains or loses the same time.
    m_compte->decaler(apres - avant);
    if (const std::optional<QString> erreur = m_fichier.enregistrer(CoreServices::storage())) {
        DebugTrace::write(u"erreur pour "_s + *erreur + u" "_s + FichierRepetitions::nomFichier);
        if (!m_echecDit)
            emit dureeNonGardee(*erreur);
        m_echecDit = true;
    } else {
        m_echecDit = false;
    }
    afficherDuree();
    afficherCompte();
    return true;
}

void CompteRepetition::afficherDuree()
{
    m_reglage->afficher(m_fichier.duree(m_nomPhase));
}

void CompteRepetition::arreterMinuterie()
{
    m_compte->arreterMinuterie();
}

qreal CompteRepetition::disposer()
{
    const qreal k = m_rapport;
    // A one-line label has its origin at the middle of its text.
    m_compteur->setPos(m_largeur / 2.0, 0);
    qreal y = m_compteur->height() + 4 * k;
    // Within a mock exam the time is the exam's.
    m_reglage->setVisible(!m_finEpreuve);
    if (!m_finEpreuve) {
        m_reglage->setPos(0, y);
        y += m_reglage->disposer();
    }
    return y;
}
