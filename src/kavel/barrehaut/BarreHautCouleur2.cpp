#include "kavel/barrehaut/BarreHautCouleur2.h"

#include "kavel/texte/TypographieFrancaise.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/TexteFormat.h"
#include "platform/TextBox.h"

#include <QFontMetricsF>

#include <cmath>

BarreHautCouleur2::BarreHautCouleur2(const QString &leTexte, quint32 couleurFond,
                                     quint32 couleurPolice, bool afficherRetour,
                                     QGraphicsItem *parent)
    : Container(parent)
{
    MonSingleton *s = MonSingleton::getInstance();
    const int largeur = s->largeurEcran;
    m_hauteurBarre = 70 * s->rapportX * 2 / 3;
    graphics().fillRect(QRectF(-10, 0, largeur + 20, m_hauteurBarre), couleurFond);

    TextBox::Format format;
    format.families = TexteFormat::familles(s->police);
    format.size = 40 * s->rapportX;
    format.colour = couleurPolice;
    format.alignment = Qt::AlignHCenter;
    m_tailleTitre = format.size;

    m_titre = new TextBox;
    m_titre->setTextFormat(format);
    m_titre->setBoxWidth(largeur + 20, false);
    PointerInput::setTransparent(m_titre, true);
    addChild(m_titre);

    format.alignment = Qt::AlignLeft;
    m_retour = new TextBox;
    m_retour->setTextFormat(format);
    m_retour->setPlain(QStringLiteral("<"));
    m_retour->setPos(0, 0);
    PointerInput::setTransparent(m_retour, true);
    addChild(m_retour);
    m_retour->setVisible(afficherRetour);

    // The title is centred on largeur / 2 + 10; on each side it keeps clear of the back mark
    // and of the title-bar button (the bar's height wide, 8 pixels from the right edge).
    m_finRetour = m_retour->textWidth() + 8 * s->rapportX;
    garderAGaucheDe(largeur);
    setTitre(leTexte);
}

void BarreHautCouleur2::garderAGaucheDe(qreal x)
{
    MonSingleton *s = MonSingleton::getInstance();
    const qreal ecart = 4 * s->rapportX;
    m_gaucheLibre = m_finRetour + ecart;
    m_droiteLibre = qMin(s->largeurEcran - m_hauteurBarre, x) - ecart;
    if (!m_texteTitre.isNull())
        setTitre(m_texteTitre);
}

void BarreHautCouleur2::setTitre(const QString &leTexte)
{
    m_texteTitre = leTexte;
    const qreal centre = MonSingleton::getInstance()->largeurEcran / 2.0 + 10;
    // Centred on the bar when it fits there; else centred between the back mark and the
    // buttons, in a smaller font if need be (never below 60 % of its size), then cut with an
    // ellipsis.
    const qreal largeurCentree =
        2 * qMax<qreal>(0, qMin(centre - m_gaucheLibre, m_droiteLibre - centre));
    const qreal largeurLibre = qMax<qreal>(0, m_droiteLibre - m_gaucheLibre);
    TextBox::Format format = m_titre->textFormat();
    format.size = m_tailleTitre;
    m_titre->setTextFormat(format);
    const QString affiche = TypographieFrancaise::espacer(leTexte);
    m_titre->setPlain(affiche);
    const qreal largeur = m_titre->textWidth();
    m_decalageTitre = 0;
    if (largeur > largeurCentree && largeur > 0) {
        m_decalageTitre = (m_gaucheLibre + m_droiteLibre) / 2 - centre;
        if (largeur > largeurLibre) {
            // Fonts come in whole pixels: the size goes down to the pixel below the exact fit.
            const qreal plusPetite = std::ceil(m_tailleTitre * 0.6);
            format.size = qMax(plusPetite, std::floor(m_tailleTitre * largeurLibre / largeur));
            m_titre->setTextFormat(format);
            m_titre->setPlain(affiche);
            while (m_titre->textWidth() > largeurLibre && format.size > plusPetite) {
                format.size = qMax(plusPetite, format.size - 1);
                m_titre->setTextFormat(format);
                m_titre->setPlain(affiche);
            }
            if (m_titre->textWidth() > largeurLibre) {
                const QFontMetricsF mesure(TextBox::fontFor(format));
                m_titre->setPlain(mesure.elidedText(affiche, Qt::ElideRight, largeurLibre));
            }
        }
    }
    centrerTitre();
}

QString BarreHautCouleur2::getTitre() const
{
    return m_texteTitre;
}

QString BarreHautCouleur2::titreAffiche() const
{
    return m_titre->plainText();
}

void BarreHautCouleur2::centrerTitre()
{
    m_titre->setPos(m_decalageTitre, m_hauteurBarre / 2 - m_titre->boxHeight() / 2);
}

void BarreHautCouleur2::btRetourVisible(bool visible)
{
    m_retour->setVisible(visible);
}

bool BarreHautCouleur2::btRetourEstVisible() const
{
    return m_retour->isVisible();
}

qreal BarreHautCouleur2::hauteur() const
{
    qreal bas = m_hauteurBarre;
    bas = qMax(bas, m_titre->y() + m_titre->boxHeight());
    if (m_retour->isVisible())
        bas = qMax(bas, m_retour->y() + m_retour->boxHeight());
    return bas - qMin<qreal>(0, m_titre->y());
}
