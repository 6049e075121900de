#pragma once

#include <QString>

/// @brief Fits an edit of a text field into its maximum length by taking less of what was
/// inserted, never of the text around it: a long paste in the middle of a note shortens the
/// paste, not the note.
struct BoundedInsertion
{
    /// The text to keep.
    QString text;
    /// Where the cursor goes: just after what was taken of the insertion.
    qsizetype cursor = 0;
    /// How many inserted characters were not taken.
    qsizetype leftOut = 0;

    /// `before` is the field's text before the edit, `after` what the edit made of it.
    static BoundedInsertion fit(const QString &before, const QString &after, qsizetype maxLength);
};
