#pragma once

class PageTest;
class QString;

/// @brief The one native answer field of a written-test page, moved from row to row: opened on
/// the row the page names (a tap, Enter moving on), scrolled into the window with its question,
/// closed again with its text handed back. It follows the shell's field events for the page.
class DeplacementChamp final
{
public:
    explicit DeplacementChamp(PageTest &page) : m_page(page) {}

    /// `enHaut`: the row comes to the top of the window (Enter moving on), not only into it.
    void ouvrirChamp(int index, bool enHaut = false);
    /// Closes the answer field, its text handed back to its row.
    void fermerChamp();
    /// The shell closed the field itself (or the page forgets it): nothing to hand back.
    void oublierChamp() { m_champOuvert = false; }
    /// A field event of the shell (a tap on a row, the field's text coming back, Enter moving
    /// on). True when Enter on the last row asks the page to mark the test.
    bool recevoir(const QString &nom, const QString &valeur);

private:
    /// Scrolls the row's answer field fully into the window, with as much of its question.
    void montrerChamp(int index, bool enHaut);

    PageTest &m_page;
    bool m_champOuvert = false;
};
