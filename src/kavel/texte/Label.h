#pragma once

#include "platform/Container.h"

#include <QString>

class TextBox;

/// @brief A one-line label that never wraps. "LEFT" grows to the right from its origin;
/// "CENTER" keeps its origin at the middle of the text.
class Label : public Container
{
    Q_OBJECT
public:
    explicit Label(int taillePolice = 20, quint32 couleurPolice = 0x000000,
                   const QString &alignement = QStringLiteral("LEFT"),
                   QGraphicsItem *parent = nullptr);

    void setText(const QString &monTexte);
    void addText(const QString &texte);
    QString getText() const;

    TextBox *textBox() const { return m_texte; }
    /// The widest the text may be: a longer text (a large text size) is set smaller to fit.
    /// 0, the default, lets it be as wide as it is.
    void setLargeurMax(qreal largeur);

private:
    void placer();

    TextBox *m_texte = nullptr;
    qreal m_tailleDonnee = 20;
    qreal m_largeurMax = 0;
    bool m_centre = false;
};
