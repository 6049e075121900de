#include "TraceRecorder.h"

#include <QMutexLocker>
#include <QtGlobal>

#include <atomic>

namespace {
std::atomic<TraceRecorder *> g_recorder = nullptr;
QtMessageHandler g_previous = nullptr;

void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    TraceRecorder *recorder = g_recorder.load();
    if (recorder && context.category && qstrcmp(context.category, "permisd.trace") == 0)
        recorder->append(message);
    else if (g_previous)
        g_previous(type, context, message);
}
} // namespace

TraceRecorder::TraceRecorder()
{
    g_recorder = this;
    g_previous = qInstallMessageHandler(record);
}

TraceRecorder::~TraceRecorder()
{
    qInstallMessageHandler(g_previous);
    g_recorder = nullptr;
}

QStringList TraceRecorder::lines() const
{
    QMutexLocker lock(&m_mutex);
    // A list of its own, not a shared one: the writers grow theirs after the lock is gone, and
    // a shared array would be told apart only by a reference count read without ordering.
    QStringList copie;
    copie.reserve(m_lines.size());
    for (const QString &line : m_lines)
        copie.append(line);
    return copie;
}

bool TraceRecorder::contains(const QString &start) const
{
    QMutexLocker lock(&m_mutex);
    for (const QString &line : m_lines)
        if (line.startsWith(start))
            return true;
    return false;
}

void TraceRecorder::clear()
{
    QMutexLocker lock(&m_mutex);
    m_lines.clear();
}

void TraceRecorder::append(const QString &line)
{
    QMutexLocker lock(&m_mutex);
    m_lines.append(line);
}
