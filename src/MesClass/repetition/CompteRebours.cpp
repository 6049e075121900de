#include "MesClass/repetition/CompteRebours.h"

#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/Timer.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int intervalleTic = 250;
} // namespace

CompteRebours::CompteRebours(QObject *parent) : QObject(parent)
{
    m_tic = new Timer(this);
    connect(m_tic, &Timer::timeout, this, [this] { tic(); });
}

QString CompteRebours::minutesSecondes(int secondes)
{
    const int s = qMax(0, secondes);
    return QString::number(s / 60) + u":"_s + QString::number(s % 60).rightJustified(2, u'0');
}

QString CompteRebours::texteDuree(int secondes)
{
    const int minutes = secondes / 60;
    const int reste = secondes % 60;
    QString texte = u"Durée : "_s;
    if (minutes > 0)
        texte += QString::number(minutes) + u" min"_s;
    if (reste > 0)
        texte += (minutes > 0 ? u" "_s : QString()) + QString::number(reste) + u" s"_s;
    return texte;
}

int CompteRebours::secondesRestantes(int duree) const
{
    if (!m_enCours)
        return m_fini ? 0 : duree;
    const qint64 reste = m_finMs - CoreServices::clock().nowMs();
    return int(qMax<qint64>(0, (reste + 999) / 1000));
}

void CompteRebours::demarrer(int secondes)
{
    m_finMs = CoreServices::clock().nowMs() + qint64(secondes) * 1000;
    m_enCours = true;
    m_fini = false;
    m_tic->start(intervalleTic, true);
}

void CompteRebours::demarrerJusqua(qint64 finMs)
{
    m_finMs = finMs;
    m_enCours = true;
    m_fini = false;
    m_tic->start(intervalleTic, true);
}

void CompteRebours::arreter()
{
    m_enCours = false;
    m_tic->stop();
}

void CompteRebours::arreterMinuterie()
{
    m_tic->stop();
}

void CompteRebours::decaler(int secondes)
{
    if (m_enCours)
        m_finMs = qMax(CoreServices::clock().nowMs(), m_finMs + qint64(secondes) * 1000);
}

void CompteRebours::tic()
{
    if (secondesRestantes(0) > 0) {
        emit avance();
        return;
    }
    arreter();
    m_fini = true;
    emit termine();
}
