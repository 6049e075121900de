#include "MesClass/bilan/ItemEncadre.h"

#include <algorithm>

#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "platform/TextBox.h"

#include <QFontMetricsF>

namespace {
qreal motLePlusLong(const kavel::AireDeTexte *texte, const QString &contenu)
{
    const QFontMetricsF mesure(texte->textBox()->font());
    qreal plusLong = 0;
    for (const QString &mot : contenu.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        plusLong = qMax(plusLong, mesure.horizontalAdvance(mot));
    return plusLong;
}
} // namespace

ItemEncadre::ItemEncadre(const QString &nom, qreal facteurTaille, qreal partLabel,
                         QGraphicsItem *parent)
    : Container(parent), m_nom(nom)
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
    // Beside the label when both fit side by side with their words whole, else the label over
    // the whole width and the value on a line of its own under it.
    MonSingleton *s = MonSingleton::getInstance();
    const qreal marge = 4 * s->rapportX;
    m_valeur->setText(affiche.toHtmlEscaped());
    const bool cote = motLePlusLong(m_valeur, affiche) <= m_largeurValeur - 2 * marge &&
                      motLePlusLong(m_label, m_nom) <= m_xValeur - 3 * marge;
    m_label->textBox()->setBoxWidth(cote ? m_xValeur - marge : s->largeurEcran - 2 * marge);
    m_label->setText(m_nom.toHtmlEscaped());
    m_valeur->textBox()->setBoxWidth(cote ? m_largeurValeur : s->largeurEcran - 2 * marge);
    m_valeur->setText(affiche.toHtmlEscaped());
    if (cote)
        m_valeur->setPosition(m_xValeur, 0);
    else
        m_valeur->setPosition(marge, m_label->textBox()->boxHeight());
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
