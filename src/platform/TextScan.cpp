#include "platform/TextScan.h"

// One pass over the text: a search that ignores case compares every character, twice.
bool TextScan::hasParagraphOrLink(QStringView markup)
{
    for (qsizetype i = markup.indexOf(u'<'); i >= 0 && i + 1 < markup.size();
         i = markup.indexOf(u'<', i + 1)) {
        const char16_t next = markup[i + 1].unicode();
        if (next == u'p' || next == u'P' || next == u'a' || next == u'A')
            return true;
    }
    return false;
}

bool TextScan::isSingleParagraph(const QString &text)
{
    // A document splits paragraphs at these and reads some as frame marks or spaces.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == u'\t' || u == 0x00A0 || u == 0x2028 || u == 0x2029 ||
            u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC)
            return false;
    }
    return true;
}

std::optional<QString> TextScan::plainOfMarkup(const QString &markup)
{
    QString plain = markup;
    bool espace = true; // at the start, a space would be dropped by the markup
    for (QChar &c : plain) {
        if (c == u'<' || c == u'&' || c == u'>')
            return std::nullopt;
        const bool separateur =
            c == u' ' || (c.category() == QChar::Separator_Space && c != QChar(QChar::Nbsp));
        if (separateur) {
            // Runs of spaces fold into one.
            if (espace)
                return std::nullopt;
            c = u' ';
        } else if (c.isSpace()) {
            return std::nullopt;
        }
        espace = separateur;
    }
    if (espace && !plain.isEmpty())
        return std::nullopt;
    if (!isSingleParagraph(plain))
        return std::nullopt;
    return plain;
}
