#pragma once

class QGraphicsItem;

/// @brief A question shown over a page (a yes/no dialog, the claim's confirmation) that Escape
/// and the back button answer with its "Non" or "Annuler", so that they never leave the page
/// behind it.
class QuestionAnnulable
{
public:
    virtual ~QuestionAnnulable() = default;

    /// Answers as the "Non" or "Annuler" button would.
    virtual void annuler() = 0;

    /// The topmost visible question anywhere on `page`, or nullptr.
    static QuestionAnnulable *ouverteSur(QGraphicsItem *page);
};
