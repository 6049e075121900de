#include "kavel/DateHeure/DateHeure.h"

#include "platform/Clock.h"
#include "kavel/texte/TypographieFrancaise.h"
#include "platform/CoreServices.h"

#include <QRegularExpression>

QString DateHeure::date()
{
    return date(CoreServices::clock().localDateTime());
}

QString DateHeure::heure()
{
    return heure(CoreServices::clock().localDateTime());
}

QString DateHeure::date(const QDateTime &moment)
{
    const QDate jour = moment.date();
    return QString::number(jour.day()) + u'/' + QString::number(jour.month()) + u'/' +
           QString::number(jour.year());
}

QString DateHeure::heure(const QDateTime &moment)
{
    const QTime temps = moment.time();
    return QString::number(temps.hour()) + u'h' +
           QString::number(temps.minute()).rightJustified(2, u'0');
}

QString DateHeure::heureLisible(const QString &heure)
{
    static const QRegularExpression forme(
        QStringLiteral("^\\s*([0-9]{1,2})\\s*h\\s*([0-9]{2})\\s*$"));
    const QRegularExpressionMatch lu = forme.match(heure);
    if (!lu.hasMatch())
        return heure;
    const QChar insecable(TypographieFrancaise::espaceFine);
    return lu.captured(1) + insecable + u'h' + insecable + lu.captured(2);
}
