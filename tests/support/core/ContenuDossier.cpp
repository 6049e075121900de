#include "ContenuDossier.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

ContenuDossier lireDossier(const QString &dossier)
{
    ContenuDossier contenu;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile fichier(it.next());
        if (fichier.open(QIODevice::ReadOnly))
            contenu.insert(QDir(dossier).relativeFilePath(fichier.fileName()), fichier.readAll());
    }
    return contenu;
}

bool ecrireDossier(const QString &dossier, const ContenuDossier &contenu)
{
    for (auto it = contenu.cbegin(); it != contenu.cend(); ++it) {
        const QString chemin = QDir(dossier).filePath(it.key());
        QDir().mkpath(QFileInfo(chemin).path());
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::WriteOnly) || fichier.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

QByteArray texteStocke(const QByteArray &xml)
{
    QByteArray octets;
    octets.append(char((xml.size() >> 8) & 0xFF));
    octets.append(char(xml.size() & 0xFF));
    return octets + xml;
}
