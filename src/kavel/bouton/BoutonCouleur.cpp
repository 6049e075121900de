#include "kavel/bouton/BoutonCouleur.h"

#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/TexteFormat.h"
#include "kavel/texte/TypographieFrancaise.h"
#include "platform/TextBox.h"

BoutonCouleur::BoutonCouleur(const QString &leTexte, int largeur, quint32 couleurFond,
                             quint32 couleurTexte, int taillePolice, bool bordure,
                             QGraphicsItem *parent)
    : Container(parent), valeur(leTexte)
{
    setMouseChildren(false);
    MonSingleton *s = MonSingleton::getInstance();

    TextBox::Format format;
    format.families = TexteFormat::familles(s->police);
    format.size = taillePolice * s->echelleTexte;
    format.colour = couleurTexte;
    format.alignment = Qt::AlignHCenter;
    m_caption = new TextBox;
    m_caption->setTextFormat(format);
    // One line fitted to the caption, so a long caption overflows the body on both sides.
    m_caption->setBoxWidth(0);
    m_caption->setPlain(TypographieFrancaise::espacer(leTexte));
    // A caption wider than the body is set smaller, as far as needed to fit: one the chosen text
    // size made grow comes back towards its designed size, and a long caption goes below it
    // (down to seven tenths) rather than run past the body's edges.
    if (m_caption->textWidth() > 0.94 * largeur) {
        format.size =
            qMax<qreal>(0.7 * taillePolice, format.size * 0.94 * largeur / m_caption->textWidth());
        m_caption->setTextFormat(format);
        m_caption->setPlain(TypographieFrancaise::espacer(leTexte));
    }
    PointerInput::setTransparent(m_caption, true);

    m_largeur = largeur;
    m_couleurFond = couleurFond;
    m_bordure = bordure;
    addChild(m_caption);
    dessinerCorps();
}

void BoutonCouleur::setTailleFixe(qreal taille)
{
    TextBox::Format format = m_caption->textFormat();
    format.size = taille;
    m_caption->setTextFormat(format);
    m_caption->setPlain(m_caption->plainText());
    dessinerCorps();
}

void BoutonCouleur::dessinerCorps()
{
    const qreal h = m_caption->boxHeight();
    m_corps = QRectF(0, 0, m_largeur, 1.2 * h);
    graphics().clear();
    if (m_bordure)
        graphics().outlinedRect(m_corps, m_couleurFond, 0x000000,
                                2 * MonSingleton::getInstance()->rapportX);
    else
        graphics().fillRect(m_corps, m_couleurFond);
    centrerTexte();
}

void BoutonCouleur::setText(const QString &leTexte)
{
    m_caption->setPlain(TypographieFrancaise::espacer(leTexte));
    centrerTexte();
}

QString BoutonCouleur::getText() const
{
    return m_caption->plainText();
}

void BoutonCouleur::centrerTexte()
{
    const qreal h = m_corps.height() / 1.2;
    m_caption->setPos(m_corps.width() / 2 - m_caption->boundingRect().width() / 2, 0.1 * h);
}
