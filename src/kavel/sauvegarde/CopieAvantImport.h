#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// @brief The one copy of the data an import replaced, offered back: "Revenir aux données
/// d'avant l'import" puts it in place of the current data in one step, and the data it
/// replaces become the copy in turn, so that going back loses nothing either. The copy can
/// also be removed on request.
class CopieAvantImport final
{
public:
    explicit CopieAvantImport(const QString &dossier);

    bool existe() const;
    /// When the import that made it took place.
    QDateTime date() const;
    /// On failure, the reason in plain French; the data have not changed.
    std::optional<QString> revenir(const QDateTime &maintenant);
    void effacer();

private:
    QString m_dossier;
};
