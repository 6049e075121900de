#include "tondra/egalite/MotsTapes.h"

namespace {
bool estLettre(QChar c)
{
    return c.isLetter() || c.isMark();
}
} // namespace

MotsTapes::MotsTapes(const QString &texte) : m_texte(texte)
{
    qsizetype i = 0;
    while (i < texte.size()) {
        if (!estLettre(texte.at(i))) {
            ++i;
            continue;
        }
        const qsizetype debut = i;
        while (i < texte.size() && estLettre(texte.at(i)))
            ++i;
        m_mots.append({debut, i, plier(texte.mid(debut, i - debut))});
    }
}

QStringView MotsTapes::plie(qsizetype i) const
{
    return i >= 0 && i < m_mots.size() ? QStringView(m_mots.at(i).plie) : QStringView();
}

QStringView MotsTapes::avant(qsizetype i) const
{
    const qsizetype debut = i > 0 ? m_mots.at(i - 1).fin : 0;
    return QStringView(m_texte).mid(debut, m_mots.at(i).debut - debut);
}

bool MotsTapes::lieAuPrecedent(qsizetype i) const
{
    if (i <= 0 || i >= m_mots.size())
        return false;
    for (const QChar c : avant(i))
        if (!c.isSpace() && c != u'-')
            return false;
    return true;
}

bool MotsTapes::lit(qsizetype i, QStringView phrase, QStringView separateurs) const
{
    qsizetype k = i;
    for (const QStringView mot : phrase.tokenize(u' ')) {
        if (k >= m_mots.size() || plie(k) != mot)
            return false;
        if (k > i)
            for (const QChar c : avant(k))
                if (!c.isSpace() && !separateurs.contains(c))
                    return false;
        ++k;
    }
    return true;
}

QString MotsTapes::plier(const QString &texte)
{
    return sansAccents(texte.toLower());
}

QString MotsTapes::sansAccents(const QString &texte)
{
    bool simple = true;
    for (const QChar c : texte)
        simple = simple && c.unicode() < 0x80;
    if (simple)
        return texte;
    const QString decompose = texte.normalized(QString::NormalizationForm_D);
    QString resultat;
    resultat.reserve(decompose.size());
    for (const QChar c : decompose)
        if (c.category() != QChar::Mark_NonSpacing)
            resultat += c;
    return resultat;
}
