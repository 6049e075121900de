#include "tondra/egalite/FormesCourtes.h"

#include "tondra/egalite/MotsTapes.h"

#include <QHash>

using namespace Qt::StringLiterals;

QString FormesCourtes::sansAbreviations(const QString &texte)
{
    static const QHash<QString, QString> formes = {
        {u"ds"_s, u"dans"_s},      {u"tjrs"_s, u"toujours"_s}, {u"tjs"_s, u"toujours"_s},
        {u"tjr"_s, u"toujours"_s}, {u"env"_s, u"environ"_s},   {u"pdt"_s, u"pendant"_s},
        {u"qd"_s, u"quand"_s},     {u"svt"_s, u"souvent"_s},   {u"ts"_s, u"tous"_s},
        {u"tt"_s, u"tout"_s},      {u"tte"_s, u"toute"_s},     {u"ttes"_s, u"toutes"_s},
        {u"bcp"_s, u"beaucoup"_s}, {u"jrs"_s, u"jours"_s},     {u"jr"_s, u"jour"_s},
        {u"hrs"_s, u"heures"_s},   {u"hr"_s, u"heure"_s},      {u"mn"_s, u"min"_s},
        {u"mns"_s, u"min"_s},      {u"nn"_s, u"non"_s},        {u"pr"_s, u"pour"_s},
        {u"ac"_s, u"avec"_s},      {u"avc"_s, u"avec"_s},      {u"dc"_s, u"donc"_s},
        {u"sem"_s, u"semaines"_s}, {u"ss"_s, u"sous"_s},       {u"pcq"_s, u"parce que"_s},
        {u"pck"_s, u"parce que"_s}};
    const MotsTapes mots(texte);
    QString resultat;
    qsizetype copie = 0;
    for (qsizetype i = 0; i < mots.size(); ++i) {
        const MotsTapes::Mot &mot = mots.at(i);
        QString forme = formes.value(mot.plie);
        // "x2", "2x", "2 x" for "2 fois": the sign of times glued to, or alone after, a figure.
        const bool chiffreAvant = mot.debut > 0 && texte.at(mot.debut - 1).isDigit();
        const bool chiffreAvantEspace =
            mot.debut > 1 && texte.at(mot.debut - 1) == u' ' && texte.at(mot.debut - 2).isDigit();
        const bool chiffreApres = mot.fin < texte.size() && texte.at(mot.fin).isDigit();
        if (mot.plie == u"x" && !chiffreApres && (chiffreAvant || chiffreAvantEspace))
            forme = chiffreAvant ? u" fois"_s : u"fois"_s;
        if (forme.isEmpty() || forme == mot.plie)
            continue;
        resultat += QStringView(texte).mid(copie, mot.debut - copie);
        resultat += forme;
        copie = mot.fin;
    }
    resultat += QStringView(texte).mid(copie);
    return resultat;
}

QString FormesCourtes::foisDevantLeNombre(const QString &texte)
{
    const MotsTapes mots(texte);
    if (mots.size() == 0 || mots.at(0).debut != 0 || mots.plie(0) != u"x")
        return texte;
    qsizetype fin = mots.at(0).fin;
    while (fin < texte.size() && texte.at(fin).isSpace())
        ++fin;
    qsizetype nombre = fin;
    while (nombre < texte.size() && texte.at(nombre).isDigit())
        ++nombre;
    if (nombre == fin)
        return texte;
    return texte.mid(fin, nombre - fin) + u" fois"_s + texte.mid(nombre);
}
