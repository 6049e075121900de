#include "MesClass/notes/ObjetAjout.h"

#include "kavel/texte/TypographieFrancaise.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "platform/BuiltInImages.h"
#include "platform/Picture.h"

ObjetAjout::ObjetAjout(const QString &type_, int numeroObjet_, QGraphicsItem *parent)
    : Container(parent), type(type_), numeroObjet(numeroObjet_)
{
    MonSingleton *s = MonSingleton::getInstance();
    m_rapportX = s->rapportX;
    if (type == TEXTE) {
        m_texte = new kavel::AireDeTexte(s->taillePolice, int(0.9 * s->largeurEcran));
        m_texte->couleur(QStringLiteral("0"));
        m_texte->align(QStringLiteral("left"));
        addChild(m_texte);
    } else {
        m_image = new Picture;
        addChild(m_image);
    }

    m_cotePoubelle = 1.3 * s->taillePolice;
    m_poubelle = new Container;
    auto *icone = new Picture(BuiltInImages::get(QStringLiteral("poubelle2.png")));
    icone->setSize(m_cotePoubelle, m_cotePoubelle);
    m_poubelle->addChild(icone);
    m_poubelle->setMouseChildren(false);
    // The icon's whole square takes the tap, not only its drawn pixels.
    m_poubelle->graphics().fillRect(QRectF(0, 0, m_cotePoubelle, m_cotePoubelle), 0xFFFFFF, 0);
    m_poubelle->setVisible(false);
    addChild(m_poubelle);

    connect(m_poubelle, &Container::clicked, this, [this](const PointerEvent &) {
        // A tap that ends a drag of the page deletes nothing.
        if (!MonSingleton::getInstance()->cliquePossible)
            return;
        MonSingleton::getInstance()->dispatcherEvenement.dispatch(SUPRIMER_ELEMENT,
                                                                  QString::number(numeroObjet));
    });
    connect(this, &Container::clicked, this, [this](const PointerEvent &event) {
        if (event.target == m_poubelle)
            return;
        emit selectionne(this);
    });
}

void ObjetAjout::setText(const QString &texte)
{
    if (!m_texte)
        return;
    m_textBrut = texte;
    // Shown with French spacing; kept as typed.
    m_texte->setText2(TypographieFrancaise::espacer(texte));
    placerPoubelle();
    dessinerBordure();
}

QString ObjetAjout::getText() const
{
    // The text as typed: the text box would give non-breaking spaces back as plain ones.
    return m_textBrut;
}

void ObjetAjout::setImage(const QImage &picture)
{
    if (!m_image)
        return;
    m_image->setImage(picture);
    // A framed photo has the pixels of the screen it was framed on: shown on another screen
    // (a tablet, a resized window, data brought from another device) it keeps its share of the
    // width, and never runs past the screen's margins (no wider than the widest frame the
    // editor draws: the screen less its two margins, plus the frame's line).
    const MonSingleton *s = MonSingleton::getInstance();
    const qreal largeurMax = s->largeurEcran - 16 * s->rapportX;
    qreal echelle = 1;
    bool lu = false;
    const int largeurCadrage = picture.text(cleLargeurEcran()).toInt(&lu);
    if (lu && largeurCadrage > 0)
        echelle = qreal(s->largeurEcran) / largeurCadrage;
    if (picture.width() * echelle > largeurMax && picture.width() > 0)
        echelle = largeurMax / picture.width();
    m_image->setSize(picture.width() * echelle, picture.height() * echelle);
    placerPoubelle();
    dessinerBordure();
}

QImage ObjetAjout::getImage() const
{
    return m_image ? m_image->image() : QImage();
}

qreal ObjetAjout::largeurObjet() const
{
    if (m_texte)
        return m_texte->largeur;
    return m_image->image().isNull() ? 0 : m_image->width();
}

qreal ObjetAjout::hauteurObjet() const
{
    if (m_texte)
        return m_texte->textBox()->boxHeight();
    return m_image->image().isNull() ? 0 : m_image->height();
}

void ObjetAjout::modifier(bool affiche)
{
    if (m_texte) {
        // The bin takes a column of its own at the right: the text is laid out beside it, not
        // under it.
        const qreal colonne = m_cotePoubelle + 6 * m_rapportX;
        m_texte->textBox()->setBoxWidth(affiche ? m_texte->largeur - colonne : m_texte->largeur);
        m_texte->setText2(TypographieFrancaise::espacer(m_textBrut));
    }
    m_poubelle->setVisible(affiche);
    addChild(m_poubelle);
    placerPoubelle();
    setBorder(affiche);
}

bool ObjetAjout::poubelleVisible() const
{
    return m_poubelle->isVisible();
}

void ObjetAjout::setBorder(bool affiche)
{
    m_bordure = affiche;
    dessinerBordure();
}

void ObjetAjout::placerPoubelle()
{
    m_poubelle->setPos(largeurObjet() - m_cotePoubelle, hauteurObjet() / 2 - m_cotePoubelle / 2);
}

void ObjetAjout::dessinerBordure()
{
    graphics().clear();
    if (m_bordure)
        graphics().strokeRect(QRectF(0, 0, largeurObjet(), hauteurObjet()), 0x000000,
                              2 * m_rapportX);
}
