#include "MesClass/ecrit/Utile.h"

QString Utile::creerXml(int nbFiches)
{
    QString texte = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n");
    for (int i = 0; i < nbFiches; ++i) {
        texte += QStringLiteral("<fiche>\n");
        for (int p = 0; p < 5; ++p)
            texte += QStringLiteral("<point valeur='0'/>\n");
        texte += QStringLiteral("</fiche>\n");
    }
    texte += QStringLiteral("</data>");
    return texte;
}
