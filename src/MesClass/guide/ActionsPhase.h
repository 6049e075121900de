#pragma once

#include <QString>

class MonSingleton;
class PagePhase;

/// @brief What a button of a content page does, by its action code ("typepage"): open another
/// page of the app (by default the content page the button names), write to the authors, ask
/// to delete saved results, move the user's data, change the text size.
class ActionsPhase final
{
public:
    explicit ActionsPhase(PagePhase &page);

    /// Runs the action of `typePage` for a button of the page; `nomFichier` is what the button
    /// names (a content page, an oral card menu, a phase to rehearse).
    void lancer(const QString &typePage, const QString &nomFichier);

private:
    // Actions whose pages come with later parts of the app.
    void ouvrirFicheBilan();               // code 5: a new, empty assessment sheet
    void ouvrirSauvegardesBilan();         // code 6: the list of saved assessment sheets
    void ouvrirEcrit(const QString &mode); // codes 10 and 11: the written-test menu
    void ouvrirRevisionErreurs();          // code 12: review of the questions answered wrongly
    void ouvrirRepetition(const QString &phase); // code 20: rehearsing the phase aloud

    PagePhase &m_page;
    MonSingleton *m_singleton = nullptr;
};
