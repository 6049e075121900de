#include "platform/BoundedInsertion.h"

#include <algorithm>

BoundedInsertion BoundedInsertion::fit(const QString &before, const QString &after,
                                       qsizetype maxLength)
{
    if (maxLength <= 0 || after.size() <= maxLength)
        return {after, after.size(), 0};
    // The edit replaced the part between what the two texts share at their start and end.
    const qsizetype shortest = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shortest && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shortest - prefix &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    // The text around the edit stays whole; should it alone pass the bound (a text set from
    // elsewhere), its end goes.
    if (prefix + suffix > maxLength) {
        QString kept = after.left(maxLength);
        if (kept.size() && kept.back().isHighSurrogate())
            kept.chop(1);
        return {kept, kept.size(), after.size() - kept.size()};
    }
    const qsizetype inserted = after.size() - prefix - suffix;
    qsizetype taken = maxLength - prefix - suffix;
    // Never half of a character written with two code units.
    if (taken > 0 && after.at(prefix + taken - 1).isHighSurrogate())
        --taken;
    const QString text = after.left(prefix + taken) + after.right(suffix);
    return {text, prefix + taken, inserted - taken};
}
