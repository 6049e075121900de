#include "kavel/bouton/boutonClass.h"

#include <QFontMetricsF>

#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/TexteFormat.h"
#include "platform/BuiltInImages.h"
#include "platform/Picture.h"
#include "platform/TextBox.h"

boutonClass::boutonClass(const QString &leTexte, int _type, const QImage &dessin, quint32 couleur,
                         int taillePoiice, QGraphicsItem *parent)
    : Container(parent)
{
    setMouseChildren(false);

    m_picture =
        new Picture(dessin.isNull() ? BuiltInImages::get(QStringLiteral("btgrisc.png")) : dessin);
    if (_type == 2 && m_picture->naturalWidth() > 0) {
        const qreal largeur = MonSingleton::getInstance()->largeurEcran - 40;
        const qreal facteur = largeur / m_picture->naturalWidth();
        m_picture->setSize(largeur, m_picture->naturalHeight() * facteur);
    }
    addChild(m_picture);

    TextBox::Format format;
    format.families = TexteFormat::familles(QStringLiteral("Arial, Helvetica, sans-serif"));
    format.size = taillePoiice;
    format.colour = couleur;
    format.alignment = Qt::AlignHCenter;
    m_caption = new TextBox;
    m_caption->setTextFormat(format);
    m_caption->setBoxWidth(m_picture->width(), false);
    PointerInput::setTransparent(m_caption, true);
    addChild(m_caption);
    setText(leTexte);
}

void boutonClass::setText(const QString &leTexte)
{
    m_caption->setPlain(leTexte);
    centrerTexte();
}

QString boutonClass::getText() const
{
    return m_caption->plainText();
}

void boutonClass::centrerTexte()
{
    // Centre the letters, not the line box: the box holds room for descenders below the
    // baseline, which would push a lone "i" or "+" up against the top of a round face.
    const qreal baseline = m_caption->firstBaseline();
    const qreal hauteurLettres = QFontMetricsF(m_caption->font()).capHeight();
    m_caption->setPos(0, m_picture->height() / 2 - (baseline - hauteurLettres / 2));
}
