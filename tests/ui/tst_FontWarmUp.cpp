#include "platform/FontWarmUp.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QThread>

namespace {
QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}
} // namespace

// In main the font reading runs on its own thread while the application object is created.
// Were it to touch a QObject, Qt would take that thread, still running, for its main thread.
class TestFontWarmUp : public QObject
{
    Q_OBJECT
private slots:
    void leavesQtItsMainThread();
};

void TestFontWarmUp::leavesQtItsMainThread()
{
    for (const QString &message : g_messages)
        QVERIFY2(!message.contains(QLatin1String("main() thread")), qPrintable(message));
    QCOMPARE(qApp->thread(), QThread::currentThread());
}

int main(int argc, char *argv[])
{
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    // The reading is done, and its thread still alive, when the application object is made.
    std::mutex verrou;
    std::condition_variable signal;
    bool lu = false;
    bool appCree = false;
    std::thread lecture([&] {
        FontWarmUp::readConfiguration();
        std::unique_lock garde(verrou);
        lu = true;
        signal.notify_all();
        signal.wait(garde, [&] { return appCree; });
    });
    {
        std::unique_lock garde(verrou);
        signal.wait(garde, [&] { return lu; });
    }
    QApplication app(argc, argv);
    {
        const std::lock_guard garde(verrou);
        appCree = true;
    }
    signal.notify_all();
    lecture.join();
    qInstallMessageHandler(previous);
    TestFontWarmUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FontWarmUp.moc"
