#include "tondra/question/CarreCouleur.h"

#include "platform/BuiltInImages.h"
#include "platform/Picture.h"

#include <QImage>

namespace {
Picture *carre(const QString &nom, int largeur, int hauteur)
{
    auto *image = new Picture(BuiltInImages::get(nom));
    image->setSize(largeur, hauteur);
    image->setVisible(false);
    return image;
}
} // namespace

CarreCouleur::CarreCouleur(int largeur, int hauteur, QGraphicsItem *parent) : Container(parent)
{
    m_vert = carre(QStringLiteral("vert.jpg"), largeur, hauteur);
    m_rouge = carre(QStringLiteral("rouge.jpg"), largeur, hauteur);
    addChild(m_vert);
    addChild(m_rouge);
}

void CarreCouleur::setCouleur(bool valeur)
{
    m_vert->setVisible(valeur);
    m_rouge->setVisible(!valeur);
}

bool CarreCouleur::estVert() const
{
    return m_vert->isVisible();
}

bool CarreCouleur::estRouge() const
{
    return m_rouge->isVisible();
}

void CarreCouleur::setHauteur(int hauteur)
{
    m_vert->setSize(m_vert->width(), hauteur);
    m_rouge->setSize(m_rouge->width(), hauteur);
}

void CarreCouleur::effacer()
{
    m_vert->setVisible(false);
    m_rouge->setVisible(false);
}
