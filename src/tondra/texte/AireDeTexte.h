#pragma once

#include "platform/Container.h"
#include "platform/TextBox.h"

#include <QList>
#include <QString>

namespace tondra {

class LienDansTexte;

/// @brief The text of a content page or of the assessment sheet: a box of fixed width whose
/// height follows the wrapped text, formatted from the attribute strings of the page files.
/// Format settings apply to the next setText(), never to the text already shown. A tap on a
/// link hands its address to the system; from the keyboard, Tab reaches each link (liens())
/// and Enter opens it.
class AireDeTexte : public Container
{
    Q_OBJECT
public:
    explicit AireDeTexte(int _taillePolice = 20, int largeur = 200,
                         QGraphicsItem *parent = nullptr);

    /// Shows the text read as markup (paragraphs, bold, underline, line breaks, links).
    void setText(const QString &monTexte);
    /// The text shown, without markup.
    QString getText() const;

    /// Bold only for exactly "true".
    void gras(const QString &monTexte);
    /// Italic only for exactly "true".
    void italique(const QString &monTexte);
    /// A non-empty text sets the colour from its number ("11184810", "0xFF0000"; not a number:
    /// black); an empty text keeps the colour.
    void couleur(const QString &monTexte);
    /// A non-empty number is a factor of the base size ("1.5"); empty or not a positive number
    /// keeps the size.
    void taille(const QString &monTexte);
    /// "center" or "right" in any case; anything else aligns left.
    void align(const QString &monTexte);

    TextBox *textBox() const { return m_texte; }
    /// The links of the text shown, in reading order, each where its words are.
    const QList<LienDansTexte *> &liens() const { return m_liens; }
    const TextBox::Format &format() const { return m_format; }

    int taillePolice;

private:
    void ouvrirLien(const PointerEvent &event);
    /// One LienDansTexte over each link of the text just set, for the keyboard.
    void placerLiens(const QString &monTexte);

    TextBox::Format m_format;
    TextBox *m_texte = nullptr;
    QList<LienDansTexte *> m_liens;
};

} // namespace tondra
