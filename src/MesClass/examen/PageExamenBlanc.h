#pragma once

#include "MesClass/examen/ExamenBlanc.h"
#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

class BoutonCouleur;
class PageBilan;
class ScrollView;
class TextBox;

/// @brief "Examen blanc": a mock exam run step by step from this page. The written test on a
/// fiche drawn at random with its six minutes counting down, then the thème and the oral card
/// drawn at random with their time, then the assessment sheet with the written test's line
/// already marked by the real scale. Fewer than five right answers stop the run there, as in
/// the exam.
class PageExamenBlanc final : public ExtendsClass
{
    Q_OBJECT
public:
    /// Without a seed the draw is random.
    explicit PageExamenBlanc(std::optional<quint32> graine = std::nullopt);

    ExamenBlanc examen;
    QList<TextBox *> textes;
    QPointer<BoutonCouleur> boutonSuite;
    QPointer<BoutonCouleur> boutonNouveau;
    QPointer<ScrollView> scrollView;

    /// What the next-step button does.
    void continuer();
    /// The sheet opened last, with the written test's line marked.
    QPointer<PageBilan> feuille;

protected:
    void quitterPage() override;

private:
    void construire();
    void vider();
    void gestionEvenement(const QString &nom, const QString &valeur);
    /// Applies a change to the run and lays the page out again when its step or mark moved.
    void suivreEtape(const std::function<void()> &changement);
    TextBox *ajouterTexte(const QString &markup, int &y, qreal taille);
    BoutonCouleur *ajouterBouton(const QString &texte, int &y);
    void recommencer();
};
