#pragma once

#include <QString>
#include <QStringView>

#include <optional>

/// @brief Quick looks at a text before TextBox lays it out: whether it can be laid out as one
/// plain paragraph instead of a document, and whether its markup needs the style sheet.
class TextScan final
{
public:
    /// A plain text of one paragraph, without the characters a document reads as structure.
    static bool isSingleParagraph(const QString &text);
    /// The text a markup without tags or entities shows, when its document would be one plain
    /// paragraph: its spaces as the markup reads them (a narrow no-break space as a space).
    static std::optional<QString> plainOfMarkup(const QString &markup);
    /// Whether the markup opens a paragraph or a link ("<p", "<a", either case).
    static bool hasParagraphOrLink(QStringView markup);
};
