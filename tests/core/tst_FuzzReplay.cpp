#include "CoreTargets.h"

#include "FuzzReplay.h"

#include <QTest>

/// Every seed and every input a fuzzer once broke the readers with, run again through the same
/// target: the target aborts on a broken property, and each input must be read quickly.
class TestFuzzReplay final : public QObject
{
    Q_OBJECT

private slots:
    void storedInputsKeepTheReadersProperties_data()
    {
        FuzzReplay::addStoredInputs(CoreTargets::all());
    }

    void storedInputsKeepTheReadersProperties()
    {
        FuzzReplay::replayCurrentRow(CoreTargets::all());
    }
};

QTEST_GUILESS_MAIN(TestFuzzReplay)
#include "tst_FuzzReplay.moc"
