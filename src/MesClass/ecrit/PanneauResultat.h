#pragma once

#include <QObject>
#include <QPointer>

class ActionsResultat;
class BoutonResultat;
class Container;
class PageTest;

/// @brief The result panel of a written-test page, laid on the page hidden: the score and time
/// over "Corrections", "Refaire" and "Mes erreurs", on an invisible ground shown with it. A tap
/// on the panel or beside it closes it as "Corrections" does; the page says what each does.
class PanneauResultat final : public QObject
{
    Q_OBJECT
public:
    explicit PanneauResultat(PageTest &page);

    BoutonResultat *bouton() const { return m_bouton; }
    ActionsResultat *actions() const { return m_actions; }

    /// Puts the ground and the panel back above what the page laid out since.
    void mettreDessus();
    /// «7/10».
    void afficherScore(int justes, int surCombien);
    /// The time taken, in black within the allowed time, in red beyond it.
    void afficherTemps(int secondes);

signals:
    /// A tap on the panel (not on one of its buttons), beside it, or on "Corrections".
    void fermeture();
    void refaire();
    void mesErreurs();

private:
    PageTest &m_page;
    QPointer<BoutonResultat> m_bouton;
    QPointer<ActionsResultat> m_actions;
    /// The invisible ground around the panel, shown with it.
    Container *m_autour = nullptr;
};
