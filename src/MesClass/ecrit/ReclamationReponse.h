#pragma once

class PageTest;

/// @brief A written-test row's refused answer claimed right ("Compter comme juste"): the question,
/// typed and expected answers side by side over the page ("Non" only closes it), and on "Oui"
/// the row marked right with the score, memory, history and mistakes following.
/// The open question is the page's `confirmationAdmission`.
class ReclamationReponse final
{
public:
    explicit ReclamationReponse(PageTest &page) : m_page(page) {}

    /// Asks about the row's refused answer (nothing if a question is already open).
    void demander(int index);
    /// Closes the open question, if any.
    void fermer();
    /// The row's answer counts as right: score, history, mistakes and the kept claims follow.
    void admettre(int index);

private:
    PageTest &m_page;
};
