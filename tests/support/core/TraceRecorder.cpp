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
    return m_lines;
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
