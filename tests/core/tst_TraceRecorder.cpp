#include <QtTest>

#include "TraceRecorder.h"
#include "platform/DebugTrace.h"

#include <QThread>

#include <latch>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

/// The app's worker threads trace while the test's thread reads what was traced: the
/// recorder must keep every line and never let two threads touch its list at once.
class tst_TraceRecorder : public QObject
{
    Q_OBJECT

private slots:
    void severalThreadsTraceAtOnce();
};

void tst_TraceRecorder::severalThreadsTraceAtOnce()
{
    constexpr int threadCount = 4;
    constexpr int linesPerThread = 500;
    TraceRecorder recorder;
    std::latch start(threadCount);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back(QThread::create([t, &start] {
            start.arrive_and_wait();
            for (int i = 0; i < linesPerThread; ++i)
                DebugTrace::write(u"fil %1 ligne %2"_s.arg(t).arg(i));
        }));
        threads.back()->start();
    }
    // Read while they write: the copy and the search take the same lock as the writers.
    bool allDone = false;
    while (!allDone) {
        const QStringList seen = recorder.lines();
        QVERIFY(seen.size() <= threadCount * linesPerThread);
        recorder.contains(u"fil 0"_s);
        allDone = true;
        for (const auto &thread : threads)
            allDone = allDone && thread->isFinished();
    }
    for (const auto &thread : threads)
        QVERIFY(thread->wait());

    const QStringList lines = recorder.lines();
    QCOMPARE(lines.size(), threadCount * linesPerThread);
    for (int t = 0; t < threadCount; ++t) {
        const QStringList ofThread = lines.filter(u"fil %1 "_s.arg(t));
        QCOMPARE(ofThread.size(), linesPerThread);
        // Each thread's lines keep the order it wrote them in.
        for (int i = 0; i < linesPerThread; ++i)
            QCOMPARE(ofThread.at(i), u"fil %1 ligne %2"_s.arg(t).arg(i));
    }
    recorder.clear();
    QVERIFY(recorder.lines().isEmpty());
}

QTEST_GUILESS_MAIN(tst_TraceRecorder)
#include "tst_TraceRecorder.moc"
