#pragma once

#include <QMutex>
#include <QStringList>

/// Collects what the app writes to its debug trace while it lives. The app's worker threads
/// trace too, so every access to the collected lines goes through one lock.
class TraceRecorder final
{
public:
    TraceRecorder();
    ~TraceRecorder();
    QStringList lines() const;
    bool contains(const QString &start) const;
    void clear();
    void append(const QString &line);

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};
