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
    const qreal centre = s->largeurEcran / 2.0 + 10;
    const qreal debutBouton = qMin(s->largeurEcran - m_hauteurBarre, x);
    m_largeurTitreMax =
        2 * qMax<qreal>(0, qMin(centre - m_finRetour, debutBouton - centre) - ecart);
    if (!m_texteTitre.isNull())
        setTitre(m_texteTitre);
}

void BarreHautCouleur2::setTitre(const QString &leTexte)
{
    m_texteTitre = leTexte;
    TextBox::Format format = m_titre->textFormat();
    format.size = m_tailleTitre;
    m_titre->setTextFormat(format);
    const QString affiche = TypographieFrancaise::espacer(leTexte);
    m_titre->setPlain(affiche);
    const qreal largeur = m_titre->textWidth();
    if (largeur > m_largeurTitreMax && largeur > 0) {
        // Too wide: a smaller font first, down to 60 % of the title's size, then an ellipsis.
        // Fonts come in whole pixels: the size goes down to the pixel below the exact fit.
        const qreal plusPetite = std::ceil(m_tailleTitre * 0.6);
        format.size = qMax(plusPetite, std::floor(m_tailleTitre * m_largeurTitreMax / largeur));
        m_titre->setTextFormat(format);
        m_titre->setPlain(affiche);
        while (m_titre->textWidth() > m_largeurTitreMax && format.size > plusPetite) {
            format.size = qMax(plusPetite, format.size - 1);
            m_titre->setTextFormat(format);
            m_titre->setPlain(affiche);
        }
        if (m_titre->textWidth() > m_largeurTitreMax) {
            const QFontMetricsF mesure(TextBox::fontFor(format));
            m_titre->setPlain(mesure.elidedText(affiche, Qt::ElideRight, m_largeurTitreMax));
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
    m_titre->setPos(0, m_hauteurBarre / 2 - m_titre->boxHeight() / 2);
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
