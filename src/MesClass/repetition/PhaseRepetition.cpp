#include "MesClass/repetition/PhaseRepetition.h"

#include <algorithm>

using namespace Qt::StringLiterals;

PhaseRepetition PhaseRepetition::oral()
{
    return PhaseRepetition(Genre::Oral);
}

PhaseRepetition PhaseRepetition::theme()
{
    return PhaseRepetition(Genre::Theme);
}

std::optional<PhaseRepetition> PhaseRepetition::depuisNom(const QString &nom)
{
    const QString propre = nom.trimmed();
    if (propre == u"oral"_s)
        return oral();
    if (propre == u"theme"_s)
        return theme();
    return std::nullopt;
}

QString PhaseRepetition::nom() const
{
    return m_genre == Genre::Oral ? u"oral"_s : u"theme"_s;
}

QString PhaseRepetition::titrePage() const
{
    return m_genre == Genre::Oral ? u"Répéter l'oral"_s : u"Répéter le thème"_s;
}

int PhaseRepetition::nombreFiches() const
{
    return m_genre == Genre::Oral ? 12 : 6;
}

QString PhaseRepetition::cle(int numero) const
{
    return nom() + QString::number(numero);
}

std::optional<int> PhaseRepetition::numeroDeCle(const QString &cle) const
{
    if (!cle.startsWith(nom()))
        return std::nullopt;
    const QString reste = cle.mid(nom().size());
    bool ok = false;
    const int numero = reste.toInt(&ok);
    // "oral04" or "oral+4" are no keys: only the plain number written by cle().
    if (!ok || numero < 1 || numero > nombreFiches() || QString::number(numero) != reste)
        return std::nullopt;
    return numero;
}

QString PhaseRepetition::libelle(int numero) const
{
    return (m_genre == Genre::Oral ? u"Fiche "_s : u"Thème "_s) + QString::number(numero);
}

QString PhaseRepetition::page(int numero, bool resume) const
{
    if (m_genre == Genre::Theme)
        return u"phase5"_s + QString::number(numero);
    return u"oral"_s + QString::number(numero) + (resume ? u"s"_s : QString());
}

std::optional<int> PhaseRepetition::numeroOralDePage(const QString &page)
{
    // "oral", a card's number of one or two digits (never starting with 0), an optional "s".
    // Read by hand: the oral menu asks for each of its tiles, and a regular expression would
    // load and compile its engine for that.
    QStringView reste(page);
    if (!reste.startsWith(u"oral"_s))
        return std::nullopt;
    reste = reste.mid(4);
    if (reste.endsWith(u's'))
        reste.chop(1);
    const auto chiffre = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (reste.isEmpty() || reste.size() > 2 || reste.front() == u'0' ||
        !std::all_of(reste.begin(), reste.end(), chiffre))
        return std::nullopt;
    const int numero = reste.toInt();
    if (numero > oral().nombreFiches())
        return std::nullopt;
    return numero;
}

QString PhaseRepetition::consigne() const
{
    if (m_genre == Genre::Oral)
        return u"Exposez à voix haute ce que vous savez sur ce sujet, comme devant "
               u"l'examinateur, dans le véhicule."_s;
    return u"Présentez à voix haute chaque vérification du thème : montrez, nommez, "
           u"expliquez, comme devant l'examinateur."_s;
}

QList<PhaseRepetition::Niveau> PhaseRepetition::bareme() const
{
    if (m_genre == Genre::Oral)
        return {{u"3"_s, u"toutes les connaissances attendues"_s},
                {u"2"_s, u"environ les deux tiers"_s},
                {u"1"_s, u"environ un tiers"_s},
                {u"E"_s, u"moins d'un tiers : éliminatoire"_s}};
    return {{u"3"_s, u"tous les éléments traités correctement"_s},
            {u"2"_s, u"un élément erroné ou oublié"_s},
            {u"1"_s, u"plusieurs éléments erronés ou oubliés"_s},
            {u"0"_s, u"thème non traité ou faux"_s}};
}

bool PhaseRepetition::estNote(const QString &code) const
{
    for (const Niveau &niveau : bareme())
        if (niveau.code == code)
            return true;
    return false;
}
