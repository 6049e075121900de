#include "platform/TextLinks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

QList<TextBox::Anchor> TextLinks::of(const QTextDocument &document)
{
    QList<TextBox::Anchor> liens;
    QAbstractTextDocumentLayout *miseEnPage = document.documentLayout();
    // Where the last link's words ended: the next fragment with the same address goes on it
    // (a link whose words change format, "<a><u>Écrire</u> <b>ici</b></a>", is one link).
    int finDernier = -1;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        const QTextLayout *lignes = bloc.layout();
        if (!lignes)
            continue;
        const QPointF origine = miseEnPage->blockBoundingRect(bloc).topLeft();
        for (QTextBlock::iterator it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment morceau = it.fragment();
            const QTextCharFormat format = morceau.charFormat();
            if (!morceau.isValid() || !format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const bool suite = !liens.isEmpty() && liens.last().href == format.anchorHref() &&
                               finDernier == morceau.position();
            if (!suite)
                liens.append({format.anchorHref(), {}});
            finDernier = morceau.position() + morceau.length();
            const int debut = morceau.position() - bloc.position();
            const int fin = debut + morceau.length();
            QList<QRectF> &rects = liens.last().lineRects;
            for (int i = 0; i < lignes->lineCount(); ++i) {
                const QTextLine ligne = lignes->lineAt(i);
                const int a = qMax(debut, ligne.textStart());
                const int b = qMin(fin, ligne.textStart() + ligne.textLength());
                if (a >= b)
                    continue;
                const qreal x1 = ligne.cursorToX(a);
                const qreal x2 = ligne.cursorToX(b);
                const QRectF rect(origine + QPointF(qMin(x1, x2), ligne.y()),
                                  QSizeF(qAbs(x2 - x1), ligne.height()));
                // The same line as the fragment before it: one rectangle.
                if (!rects.isEmpty() && qFuzzyCompare(rects.last().top(), rect.top()))
                    rects.last() = rects.last().united(rect);
                else
                    rects.append(rect);
            }
        }
    }
    return liens;
}
