#include "platform/FontFamilies.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QSet>

#include <optional>

namespace FontFamilies {
QStringList resolved(const QStringList &wanted)
{
    // The font database needs the application object; without it Qt substitutes as usual.
    if (!qGuiApp || wanted.isEmpty())
        return wanted;
    static QMutex verrou;
    static std::optional<QSet<QString>> installees;
    static QHash<QStringList, QStringList> choix;
    const QMutexLocker garde(&verrou);
    if (const auto trouve = choix.constFind(wanted); trouve != choix.constEnd())
        return *trouve;
    if (!installees) {
        // Installed families only: QFontDatabase::hasFamily() would also accept the names
        // fontconfig substitutes for.
        installees.emplace();
        for (const QString &famille : QFontDatabase::families())
            installees->insert(famille.toCaseFolded());
    }
    QStringList resultat = wanted;
    for (const QString &famille : wanted) {
        if (installees->contains(famille.toCaseFolded())) {
            resultat = QStringList{famille};
            break;
        }
    }
    choix.insert(wanted, resultat);
    return resultat;
}
} // namespace FontFamilies
