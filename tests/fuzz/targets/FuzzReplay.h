#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QTest>

/// Replays the stored inputs of a set of fuzz targets (their seeds and the regressions a fuzzer
/// once found) in the normal suite, as data-driven QtTest rows.
namespace FuzzReplay {
/// Adds a row (target index, file path) for every stored input of every target; a target
/// without any input stops the test program.
template <typename Entry> void addStoredInputs(const QList<Entry> &targets)
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("path");
    for (int t = 0; t < targets.size(); ++t) {
        const QString name = QString::fromLatin1(targets.at(t).name);
        int files = 0;
        for (const char *kind : {"corpus", "regressions"}) {
            const QDir dir(QStringLiteral(PERMISD_SOURCE_DIR "/tests/fuzz/") + QLatin1String(kind) +
                           u'/' + name);
            for (const QFileInfo &file : dir.entryInfoList(QDir::Files, QDir::Name)) {
                QTest::addRow("%s/%s/%s", kind, qPrintable(name), qPrintable(file.fileName()))
                    << t << file.filePath();
                ++files;
            }
        }
        if (files == 0)
            qFatal("no seed for the fuzz target %s", qPrintable(name));
    }
}

/// Runs the current row's input through its target (which aborts on a broken property); it must
/// be done within five seconds.
template <typename Entry> void replayCurrentRow(const QList<Entry> &targets)
{
    QFETCH(int, target);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QElapsedTimer timer;
    timer.start();
    targets.at(target).run(bytes);
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed()) + " ms"));
}
} // namespace FuzzReplay
