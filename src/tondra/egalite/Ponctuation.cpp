#include "tondra/egalite/Ponctuation.h"

namespace {
// Sentence punctuation and quotes that end or open an answer without changing it.
bool estPonctuationDeBout(QChar c)
{
    return c.isSpace() || QStringView(u".!?;:,…«»\"“”„'’‘`´").contains(c);
}
} // namespace

QString Ponctuation::sansPonctuationAuxBouts(const QString &texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    // A point before a figure begins a number (".5"), not a sentence.
    while (debut < fin && estPonctuationDeBout(texte.at(debut)) &&
           !(texte.at(debut) == u'.' && debut + 1 < fin && texte.at(debut + 1).isDigit()))
        ++debut;
    while (fin > debut && estPonctuationDeBout(texte.at(fin - 1)))
        --fin;
    return texte.mid(debut, fin - debut);
}
