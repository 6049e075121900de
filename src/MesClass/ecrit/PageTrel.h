#pragma once

#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QList>
#include <QPointer>
#include <QString>

class BoutonCouleur;
class ScrollView;
class TexteQuestionTrel;

/// @brief What the learning and review pages share: question rows stacked in a scroll view,
/// each turning over to its answer on a tap, and the optional external-link button.
class PageTrel : public ExtendsClass
{
    Q_OBJECT
public:
    ~PageTrel() override;

    QList<TexteQuestionTrel *> lignes;
    QPointer<BoutonCouleur> bouton2;
    QPointer<ScrollView> scrollView;

    /// Height of what is laid out in the content container.
    int hauteurContenu() const { return m_hauteurContenu; }

protected:
    PageTrel();
    /// Adds a row under the others, its card showing `reponse`; a question without answer keeps
    /// no card, so a tap on it does nothing.
    TexteQuestionTrel *ajouterLigne(const QString &texte, int numero, const QString &image,
                                    const QString &reponse);
    /// The external-link button, centred, at y in the content.
    void ajouterBouton2(const QString &texte, qreal y);
    /// Content size and the transparent ground that takes taps between the rows.
    void finirDisposition();
    void quitterPage() override;

private:
    void mouseClique(TexteQuestionTrel *ligne);

    int m_p = 0;
    int m_hauteurContenu = 0;
};
