#include "tondra/egalite/AvisEtRejets.h"

#include "tondra/egalite/MotsTapes.h"
#include "tondra/egalite/Ponctuation.h"

namespace {
// "pas la FIMO, la FCO", "non pas le col mais le tunnel": the answer rejects first, then says
// what it keeps.
QString sansCeQuiEstRejeteDAbord(const QString &texte)
{
    const MotsTapes mots(texte);
    qsizetype i = 0;
    if (mots.size() > 0 && mots.at(0).debut == 0 && mots.plie(0) == u"non" &&
        mots.plie(1) == u"pas")
        i = 1;
    if (mots.size() == 0 || mots.at(0).debut != 0 || mots.plie(i) != u"pas")
        return texte;
    for (qsizetype k = i + 1; k < mots.size(); ++k) {
        if (mots.plie(k) == u"mais" || mots.avant(k).contains(u',')) {
            const qsizetype debut = mots.plie(k) == u"mais"
                                        ? mots.at(k).fin
                                        : mots.at(k - 1).fin + mots.avant(k).indexOf(u',') + 1;
            const QString garde = Ponctuation::sansPonctuationAuxBouts(texte.mid(debut));
            return garde.isEmpty() ? texte : garde;
        }
    }
    return texte;
}
} // namespace

qsizetype AvisEtRejets::motsTrouves(const MotsTapes &mots, const QList<QStringView> &phrases)
{
    for (qsizetype i = 0; i < mots.size(); ++i)
        for (const QStringView phrase : phrases)
            if (mots.lit(i, phrase, u"'’-"))
                return i;
    return -1;
}

QString AvisEtRejets::sansAvis(const QString &texte)
{
    static const QList<QStringView> avis = {
        u"je pense que", u"je pense qu",      u"je pense",     u"je crois que", u"je crois qu",
        u"je crois",     u"il me semble que", u"il me semble", u"je dirais",    u"je dirai",
        u"a mon avis",   u"selon moi",        u"sauf erreur",  u"normalement"};
    const MotsTapes mots(texte);
    if (mots.size() == 0 || mots.at(0).debut != 0)
        return texte;
    for (const QStringView phrase : avis)
        if (mots.lit(0, phrase, u"'’")) {
            const qsizetype dernier = phrase.count(u' ');
            const QString garde =
                Ponctuation::sansPonctuationAuxBouts(texte.mid(mots.at(dernier).fin));
            return garde.isEmpty() ? texte : garde;
        }
    return texte;
}

QString AvisEtRejets::sansPresentation(const QString &texte)
{
    for (const QChar c : texte)
        if (c.isDigit())
            return texte;
    static const QList<QStringView> presentations = {
        u"il s agit du",   u"il s agit des", u"il s agit de", u"il s agit d", u"la reponse est",
        u"ma reponse est", u"ma reponse",    u"reponse",      u"c est"};
    const MotsTapes mots(texte);
    if (mots.size() < 2 || mots.at(0).debut != 0)
        return texte;
    for (const QStringView phrase : presentations)
        if (mots.lit(0, phrase, u"'’")) {
            const qsizetype dernier = phrase.count(u' ');
            const QString garde =
                Ponctuation::sansPonctuationAuxBouts(texte.mid(mots.at(dernier).fin));
            return garde.isEmpty() ? texte : garde;
        }
    return texte;
}

QString AvisEtRejets::sansAvisApres(const QString &texte)
{
    static const QList<QStringView> avis = {
        u"je pense",    u"je crois",    u"il me semble", u"bien sur",  u"en general",
        u"normalement", u"sauf erreur", u"a mon avis",   u"selon moi", u"en principe"};
    const MotsTapes mots(texte);
    for (const QStringView phrase : avis) {
        const qsizetype i = mots.size() - (phrase.count(u' ') + 1);
        if (i < 1 || !mots.lit(i, phrase, u"'’") ||
            !Ponctuation::sansPonctuationAuxBouts(texte.mid(mots.at(mots.size() - 1).fin))
                 .isEmpty())
            continue;
        QString garde = Ponctuation::sansPonctuationAuxBouts(texte.left(mots.at(i).debut));
        if (garde.endsWith(u'('))
            garde = Ponctuation::sansPonctuationAuxBouts(garde.chopped(1));
        return garde.isEmpty() ? texte : garde;
    }
    return texte;
}

QString AvisEtRejets::sansCeQuiEstRejete(const QString &texte)
{
    static const QList<QStringView> rejets = {
        u"plutot que", u"plutot qu", u"au lieu de", u"au lieu du", u"au lieu des", u"au lieu d",
        u"et non pas", u"et non",    u"et pas",     u"mais pas",   u"mais non",    u"non pas"};
    const MotsTapes mots(texte);
    qsizetype coupe = -1;
    const qsizetype rejet = motsTrouves(mots, rejets);
    if (rejet > 0)
        coupe = mots.at(rejet).debut;
    for (qsizetype i = 1; i < mots.size() && (coupe < 0 || mots.at(i).debut < coupe); ++i) {
        const QStringView mot = mots.plie(i);
        if ((mot == u"pas" || mot == u"non" || mot == u"jamais") &&
            mots.avant(i).trimmed().startsWith(u',')) {
            coupe = mots.at(i).debut;
            break;
        }
    }
    if (coupe <= 0)
        return sansCeQuiEstRejeteDAbord(texte);
    const QString garde = Ponctuation::sansPonctuationAuxBouts(texte.left(coupe));
    return garde.isEmpty() ? texte : garde;
}
