#include "kavel/texte/TypographieFrancaise.h"

namespace {
bool estEspace(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(TypographieFrancaise::espaceFine);
}

/// A sign the space before which must not break: the double punctuation, the closing
/// guillemet, and the percent and euro signs after their figure ("5 %", "90 €").
bool signeDouble(QChar c)
{
    return c == u';' || c == u':' || c == u'!' || c == u'?' || c == QChar(0x00BB) || c == u'%' ||
           c == QChar(0x20AC);
}

/// Spaces one run of plain text (no tag inside).
void espacerMorceau(QStringView morceau, QString &sortie)
{
    const qsizetype debut = sortie.size();
    for (qsizetype i = 0; i < morceau.size(); ++i) {
        const QChar c = morceau.at(i);
        if (estEspace(c)) {
            // A run of spaces before a sign: one narrow space.
            qsizetype fin = i;
            while (fin < morceau.size() && estEspace(morceau.at(fin)))
                ++fin;
            const bool avantSigne = fin < morceau.size() && signeDouble(morceau.at(fin));
            const bool apresGuillemet = sortie.size() > debut && sortie.back() == QChar(0x00AB);
            if (avantSigne || apresGuillemet) {
                if (!(apresGuillemet && sortie.back() == QChar(TypographieFrancaise::espaceFine)))
                    sortie += QChar(TypographieFrancaise::espaceFine);
                i = fin - 1;
                continue;
            }
            sortie += c;
            continue;
        }
        if (c == QChar(0x00BB) && sortie.size() > debut && !estEspace(sortie.back()))
            sortie += QChar(TypographieFrancaise::espaceFine);
        sortie += c;
        if (c == QChar(0x00AB) && i + 1 < morceau.size() && !estEspace(morceau.at(i + 1)))
            sortie += QChar(TypographieFrancaise::espaceFine);
    }
}
} // namespace

QString TypographieFrancaise::espacer(const QString &texte)
{
    QString sortie;
    sortie.reserve(texte.size() + 4);
    espacerMorceau(texte, sortie);
    return sortie;
}

QString TypographieFrancaise::espaceGardee()
{
    return QStringLiteral("<span style=\"white-space:pre\">") + QChar(espaceFine) +
           QStringLiteral("</span>");
}

QString TypographieFrancaise::espacerMarkup(const QString &markup)
{
    QString sortie;
    sortie.reserve(markup.size() + 4);
    qsizetype i = 0;
    while (i < markup.size()) {
        const qsizetype tag = markup.indexOf(u'<', i);
        const qsizetype finTexte = tag < 0 ? markup.size() : tag;
        // The rich-text reader takes a narrow space for a plain one (and may break the line
        // there) unless it is kept as written.
        QString morceau;
        espacerMorceau(QStringView(markup).mid(i, finTexte - i), morceau);
        sortie += morceau.replace(QChar(espaceFine), espaceGardee());
        if (tag < 0)
            break;
        const qsizetype finTag = markup.indexOf(u'>', tag);
        const qsizetype apres = finTag < 0 ? markup.size() : finTag + 1;
        sortie += QStringView(markup).mid(tag, apres - tag);
        i = apres;
    }
    return sortie;
}
