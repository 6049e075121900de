#pragma once

#include "platform/Container.h"
#include "platform/TextBox.h"

#include <QString>

namespace kavel {

/// @brief The general text block of dialogs, assessment lines, saved-sheet rows and notes: a
/// box of fixed width whose height follows the wrapped text. Format settings (bold, colour,
/// alignment) apply to the next text set, never to the text already shown.
class AireDeTexte : public Container
{
    Q_OBJECT
public:
    explicit AireDeTexte(int _taillePolice = 20, int largeur = 200,
                         QGraphicsItem *parent = nullptr);

    /// Shows the text as markup inside one paragraph, with the current format.
    void setText(const QString &monTexte);
    /// Shows the text as typed, tags included, with the current format.
    void setText2(const QString &monTexte);
    /// The text shown, without markup.
    QString getText() const;
    /// The text shown, in markup form.
    QString getHtmlText() const;

    void setBold(bool booleen);
    /// A non-empty text sets the colour from its number ("16777215", "0xFF0000"; not a number:
    /// black); an empty text keeps the colour.
    void couleur(const QString &monTexte);
    /// Exactly "center" centres and exactly "right" aligns right; anything else aligns left.
    void align(const QString &monTexte);
    /// A thin line around the text box.
    void setBorder(bool valeur);

    TextBox *textBox() const { return m_texte; }
    const TextBox::Format &format() const { return m_format; }

    int taillePolice;
    int largeur;

private:
    void redessinerBordure();
    /// The format with the text size the user chose.
    TextBox::Format formatAffiche() const;

    TextBox::Format m_format;
    TextBox *m_texte = nullptr;
    bool m_bordure = false;
};

} // namespace kavel
