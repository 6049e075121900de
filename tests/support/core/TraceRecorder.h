#pragma once

#include <QStringList>

/// Collects what the app writes to its debug trace while it lives, from any thread.
class TraceRecorder final
{
public:
    TraceRecorder();
    ~TraceRecorder();
    const QStringList &lines() const { return m_lines; }
    bool contains(const QString &start) const;
    void clear();

private:
    QStringList m_lines;
};
