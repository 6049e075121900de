#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

/// Every regular file below a folder, by its path relative to it, with its bytes: what a
/// backup must carry and restore unchanged.
using ContenuDossier = QMap<QString, QByteArray>;

ContenuDossier lireDossier(const QString &dossier);
/// Writes each file, making the folders on its path; false when one cannot be written.
bool ecrireDossier(const QString &dossier, const ContenuDossier &contenu);
/// The bytes of a stored text holding that XML document (a 2-byte length, then the text), as
/// the app writes one.
QByteArray texteStocke(const QByteArray &xml);
