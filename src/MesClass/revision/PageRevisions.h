#pragma once

#include "MesClass/revision/PlanRevisions.h"
#include "MesClass/revision/ReglageRevisions.h"
#include "kavel/ExtendsClass/ExtendsClass.h"
#include "scroll/ScrollView.h"

#include <QList>
#include <QPointer>

class BoutonCouleur;
class TextBox;

/// @brief "Révisions du jour": what to study today. How many questions are due (and how many
/// of them are new), a button for the next series of ten, when the next ones come; on a day
/// with nothing due, says so and offers a fiche. Below, the exam date and the new questions a
/// day, which the candidate may change here; with a date, the target it sets and the daily
/// load it takes.
class PageRevisions final : public ExtendsClass
{
    Q_OBJECT
public:
    PageRevisions();

    /// The message when a review setting could not be stored.
    static QString messageReglageNonEnregistre(const QString &raison);

    const PlanRevisions &plan() const { return m_plan; }
    ScrollView *scrollView() const { return m_scrollView; }
    const ReglageRevisions &reglage() const { return m_reglage; }
    /// The texts laid out, top to bottom.
    QList<TextBox *> textes;
    /// "Commencer" on a day with questions due, "Faire une fiche" otherwise.
    QPointer<BoutonCouleur> boutonPrincipal;
    /// Every button laid out, the main one first.
    QList<BoutonCouleur *> boutons;

    /// The first series, or a fiche on a day with nothing due.
    void commencer();
    /// The exam date moved by that many days (a first date is eight weeks ahead), or taken
    /// away with 0.
    void deplacerExamen(int jours);
    void changerNouvelles(int difference);
    /// The fiche offered on a day with nothing due: the one whose questions are least likely
    /// to be recalled today.
    int ficheProposee() const;

    ExtendsClass *recreer() const override { return new PageRevisions; }

protected:
    void quitterPage() override;

private:
    /// Reads the record and lays the page out afresh.
    void construire();
    TextBox *ajouterTexte(const QString &markup, qreal taille);
    BoutonCouleur *ajouterBouton(const QString &texte, int largeur, qreal x, bool aLaLigne);
    void titreDeSection(const QString &texte);
    void enregistrerReglage();

    QPointer<ScrollView> m_scrollView;
    CarnetRevisions m_carnet;
    ReglageRevisions m_reglage;
    PlanRevisions m_plan;
    int m_p = 0;
};
