#include "MesClass/ItemEncadre.h"

#include <algorithm>

#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "platform/TextBox.h"

ItemEncadre::ItemEncadre(const QString &nom, qreal facteurTaille, qreal partLabel,
                         QGraphicsItem *parent)
    : Container(parent)
{
    MonSingleton *s = MonSingleton::getInstance();
    const int W = s->largeurEcran;
    const int taille = int(facteurTaille * s->taillePolice);
    const qreal marge = 4 * s->rapportX;

    m_label = new kavel::AireDeTexte(taille, int(partLabel * W - marge));
    m_label->setBold(true);
    m_label->setText(nom.toHtmlEscaped());
    m_label->setMouseEnabled(false);
    m_label->setPosition(marge, 0);
    addChild(m_label);

    m_largeurValeur = int((1 - partLabel) * W - marge);
    m_xValeur = int(partLabel * W);
    m_valeur = new kavel::AireDeTexte(taille, m_largeurValeur);
    m_valeur->setBold(true);
    m_valeur->setPosition(m_xValeur, 0);
    m_valeur->setMouseEnabled(false);
    addChild(m_valeur);

    m_note = new kavel::AireDeTexte(s->taillePolice, int(W - 2 * marge));
    m_note->setPosition(marge, 0);
    m_note->setMouseEnabled(false);
    m_note->setVisible(false);
    addChild(m_note);
    encadrer();
}

void ItemEncadre::setTotal(const QString &texte)
{
    montrer(texte, texte, 0x000000, QString());
}

void ItemEncadre::montrer(const QString &valeur, const QString &affiche, quint32 couleur,
                          const QString &note)
{
    m_texteValeur = valeur;
    m_couleur = couleur;
    m_valeur->couleur(QString::number(couleur));
    // Beside the label when it fits there, else on a line of its own under it.
    MonSingleton *s = MonSingleton::getInstance();
    const qreal marge = 4 * s->rapportX;
    m_valeur->textBox()->setBoxWidth(m_largeurValeur);
    m_valeur->setText(affiche.toHtmlEscaped());
    if (m_valeur->textBox()->textWidth() > m_largeurValeur - 2 * marge) {
        m_valeur->textBox()->setBoxWidth(s->largeurEcran - 2 * marge);
        m_valeur->setText(affiche.toHtmlEscaped());
        m_valeur->setPosition(marge, m_label->textBox()->boxHeight());
    } else {
        m_valeur->setPosition(m_xValeur, 0);
    }
    m_note->setText(note.toHtmlEscaped());
    m_note->setVisible(!note.isEmpty());
    encadrer();
}

QString ItemEncadre::texteAffiche() const
{
    return m_valeur->getText();
}

QString ItemEncadre::note() const
{
    return m_note->isVisible() ? m_note->getText() : QString();
}

void ItemEncadre::encadrer()
{
    MonSingleton *s = MonSingleton::getInstance();
    m_hauteur =
        std::max(m_label->textBox()->boxHeight(), m_valeur->y() + m_valeur->textBox()->boxHeight());
    if (m_note->isVisible()) {
        m_note->setPosition(m_note->x(), m_hauteur);
        m_hauteur += m_note->textBox()->boxHeight();
    }
    graphics().clear();
    graphics().strokeRect(QRectF(0, 0, s->largeurEcran, m_hauteur), 0x000000, 2 * s->rapportX);
}
