#include "kavel/texte/AvisTemporaire.h"

#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "platform/Timer.h"

AvisTemporaire::AvisTemporaire(QGraphicsItem *parent)
    : Container(parent), m_minuterie(std::make_unique<Timer>())
{
    // Taps go through to the page below.
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
    connect(m_minuterie.get(), &Timer::timeout, this, [this] { setVisible(false); });
}

AvisTemporaire::~AvisTemporaire() = default;

void AvisTemporaire::afficher(const QString &texte)
{
    MonSingleton *s = MonSingleton::getInstance();
    const int W = s->largeurEcran;
    const qreal marge = 10 * s->rapportX;
    const int largeur = int(0.8 * W);
    if (!m_texte) {
        m_texte = new kavel::AireDeTexte(s->taillePolice, largeur);
        m_texte->couleur(QStringLiteral("0xFFFFFF"));
        m_texte->align(QStringLiteral("center"));
        m_texte->setMouseEnabled(false);
        addChild(m_texte);
    }
    m_texte->setText2(texte);
    const qreal hauteur = m_texte->textBox()->boxHeight();
    graphics().clear();
    graphics().fillRect(QRectF(-marge, -marge, largeur + 2 * marge, hauteur + 2 * marge), 0x333333,
                        0.9);
    setPos(W / 2.0 - largeur / 2.0, s->hauteurEcran - hauteur - 4 * marge);
    setVisible(true);
    m_minuterie->start(dureeMs, false);
}

QString AvisTemporaire::texte() const
{
    return m_texte ? m_texte->getText() : QString();
}
