#include "kavel/texte/QuestionAnnulable.h"

#include <QGraphicsItem>

#include <ranges>

QuestionAnnulable *QuestionAnnulable::ouverteSur(QGraphicsItem *page)
{
    if (!page || !page->isVisible())
        return nullptr;
    // Later children are drawn above earlier ones: the last one open is the one on top.
    for (QGraphicsItem *enfant : std::views::reverse(page->childItems())) {
        if (!enfant->isVisible())
            continue;
        if (QuestionAnnulable *dedans = ouverteSur(enfant))
            return dedans;
        if (auto *question = dynamic_cast<QuestionAnnulable *>(enfant))
            return question;
    }
    return nullptr;
}
