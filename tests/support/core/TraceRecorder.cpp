#include "TraceRecorder.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

namespace {
TraceRecorder *g_recorder = nullptr;
QtMessageHandler g_previous = nullptr;
// The app writes its trace from its worker threads too (stored files saved in the background).
QMutex g_mutex;

void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "permisd.trace") == 0) {
        QMutexLocker lock(&g_mutex);
        if (g_recorder) {
            const_cast<QStringList &>(g_recorder->lines()).append(message);
            return;
        }
    }
    if (g_previous)
        g_previous(type, context, message);
}
} // namespace

TraceRecorder::TraceRecorder()
{
    QMutexLocker lock(&g_mutex);
    g_recorder = this;
    g_previous = qInstallMessageHandler(record);
}

TraceRecorder::~TraceRecorder()
{
    QMutexLocker lock(&g_mutex);
    qInstallMessageHandler(g_previous);
    g_recorder = nullptr;
}

bool TraceRecorder::contains(const QString &start) const
{
    QMutexLocker lock(&g_mutex);
    for (const QString &line : m_lines)
        if (line.startsWith(start))
            return true;
    return false;
}

void TraceRecorder::clear()
{
    QMutexLocker lock(&g_mutex);
    m_lines.clear();
}
