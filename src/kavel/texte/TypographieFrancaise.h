#pragma once

#include <QString>

/// @brief French spacing, applied where a text is laid out: the space written before « ; : ! ? »,
/// before « % » and « € », and inside « » becomes a narrow no-break space (U+202F), so that a
/// sign never starts or ends a line alone. Only a space the author wrote is changed (a colon in
/// "9:30" or an address stays as it is), except inside « », which always gets its spaces. In
/// markup, tags are left untouched.
class TypographieFrancaise final
{
public:
    static constexpr char16_t espaceFine = 0x202F;

    static QString espacer(const QString &texte);
    /// In markup, each narrow space comes as espaceGardee(): the rich-text reader keeps it.
    static QString espacerMarkup(const QString &markup);
    /// The narrow no-break space as markup that a rich-text reader keeps as it is.
    static QString espaceGardee();
};
