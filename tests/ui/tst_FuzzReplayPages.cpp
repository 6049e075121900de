#include "UiTargets.h"

#include "FuzzReplay.h"

#include <QTest>

/// Every seed and every page file a fuzzer once broke the content pages with, laid out again
/// through the same target: it aborts on a broken property, and each file is shown quickly.
class TestFuzzReplayPages final : public QObject
{
    Q_OBJECT

private slots:
    void pageFilesAreLaidOutAndLeftSafely_data() { FuzzReplay::addStoredInputs(UiTargets::all()); }

    void pageFilesAreLaidOutAndLeftSafely() { FuzzReplay::replayCurrentRow(UiTargets::all()); }
};

QTEST_MAIN(TestFuzzReplayPages)
#include "tst_FuzzReplayPages.moc"
