#pragma once

#include "platform/Container.h"

#include <QRectF>
#include <QString>

class TextBox;

/// @brief A flat coloured button with a centred one-line caption, tapped as a whole: page
/// buttons, the dialog's "Oui"/"Non", editor and menu buttons. `valeur` is what the button
/// stands for; it starts as the caption and setText() leaves it alone.
class BoutonCouleur : public Container
{
    Q_OBJECT
public:
    explicit BoutonCouleur(const QString &leTexte = QStringLiteral("nom"), int largeur = 200,
                           quint32 couleurFond = 0xFFFFFF, quint32 couleurTexte = 0x000000,
                           int taillePolice = 40, bool bordure = true,
                           QGraphicsItem *parent = nullptr);

    /// Replaces the caption, centred on the body again; `valeur` is not changed.
    void setText(const QString &leTexte);
    QString getText() const;
    /// The caption at exactly this size, whatever the chosen text size, the body fitted to it:
    /// for a button inside a panel that is scaled as a whole, whose texts are sized from it.
    void setTailleFixe(qreal taille);

    /// The coloured body in the button's coordinates (its outline is drawn on this edge).
    QRectF corps() const { return m_corps; }
    TextBox *caption() const { return m_caption; }

    QString valeur;
    QString nomFichier;
    QString typePage;

private:
    void centrerTexte();
    void dessinerCorps();

    QRectF m_corps;
    qreal m_largeur = 0;
    quint32 m_couleurFond = 0;
    bool m_bordure = false;
    TextBox *m_caption = nullptr;
};
