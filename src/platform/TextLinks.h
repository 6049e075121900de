#pragma once

#include "platform/TextBox.h"

#include <QList>

class QTextDocument;

/// @brief Finds the links of a laid-out text document: each link's address and the part of
/// each line its words take, for TextBox::anchors().
class TextLinks final
{
public:
    /// The document's links in reading order, in its own coordinates.
    static QList<TextBox::Anchor> of(const QTextDocument &document);
};
