#include "kavel/ExtendsClass/NomPage.h"

bool NomPage::estValide(const QString &nom)
{
    if (nom.trimmed().isEmpty() || nom.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : nom)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            return false;
    return true;
}
