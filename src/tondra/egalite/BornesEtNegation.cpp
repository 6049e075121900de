#include "tondra/egalite/BornesEtNegation.h"

#include "tondra/egalite/MotsTapes.h"

void BornesEtNegation::bornesDite(const QString &texte, bool *auMoins, bool *auPlus)
{
    static const QList<QStringView> hautes = {u"il ne faut pas depasser",
                                              u"on ne doit pas depasser",
                                              u"il ne faut jamais depasser",
                                              u"ne jamais depasser",
                                              u"ne doit pas depasser",
                                              u"ne pas depasser",
                                              u"pas au dela de",
                                              u"pas plus de",
                                              u"pas plus d",
                                              u"jamais plus de",
                                              u"au plus",
                                              u"au maximum",
                                              u"maximum",
                                              u"maxi",
                                              u"max",
                                              u"jusqu a",
                                              u"jusqu au",
                                              u"moins de",
                                              u"moins d",
                                              u"inferieur a",
                                              u"inferieure a"};
    static const QList<QStringView> basses = {
        u"au moins", u"au minimum", u"minimum",    u"mini",      u"a partir de", u"a partir d",
        u"plus de",  u"plus d",     u"au dela de", u"au dela d", u"superieur a", u"superieure a"};
    const MotsTapes mots(texte);
    qsizetype i = 0;
    while (i < mots.size()) {
        qsizetype longueur = 0;
        for (const QStringView phrase : hautes)
            if (mots.lit(i, phrase, u"'’-")) {
                *auPlus = true;
                longueur = phrase.count(u' ') + 1;
                break;
            }
        if (longueur == 0)
            for (const QStringView phrase : basses)
                if (mots.lit(i, phrase, u"'’-")) {
                    *auMoins = true;
                    longueur = phrase.count(u' ') + 1;
                    break;
                }
        i += longueur > 0 ? longueur : 1;
    }
}

bool BornesEtNegation::nieLesMots(const QString &texte)
{
    const MotsTapes mots(texte);
    bool chiffre = false;
    for (const QChar c : texte)
        chiffre = chiffre || c.isDigit();
    if (mots.size() < 2 && !chiffre)
        return false;
    for (qsizetype i = 0; i < mots.size(); ++i) {
        const QStringView mot = mots.plie(i);
        const QStringView apres = QStringView(texte).mid(mots.at(i).fin, 1);
        if (mot == u"ne" || mot == u"pas" || mot == u"jamais" || mot == u"aucun" ||
            mot == u"aucune" || mot == u"ni" || mot == u"nullement" || mot == u"aucunement" ||
            mot == u"rien")
            return true;
        // "n'est", "n’a", but not "n°"; "non éteints", but not "non-respect".
        if (mot == u"n" && (apres == u"'" || apres == u"’"))
            return true;
        if (mot == u"non" && apres != u"-")
            return true;
    }
    return false;
}
