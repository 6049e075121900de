#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

/// @brief Reading one of the app's own stored documents without ever losing it: a file that
/// cannot be read, or is not a document of its kind, is moved aside under a name of its own
/// ("nom-illisible.xml", then numbered) and reads as empty, so the next save starts afresh.
class DocumentStocke final
{
public:
    /// The document's UTF-8 text; empty when there is none or it was moved aside.
    static QByteArray lire(const QString &nom,
                           const std::function<bool(const QByteArray &)> &estValide);
    /// False once a damaged file of that name could not be kept aside: nothing may then be
    /// written over it in this run.
    static bool peutEcrire(const QString &nom);
    /// Forgets the files found blocked (the folder was replaced).
    static void oublierBlocages();
    /// Where the first damaged file of that name is kept.
    static QString nomDeCote(const QString &nom);
};
