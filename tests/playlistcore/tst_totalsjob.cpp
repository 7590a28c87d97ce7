/*
 * Checks TotalsJob, which sums the seconds and bytes of a list of track paths and reports
 * RunningTotals through its progressed and finished signals. Each test writes tracks to a
 * temporary folder, starts the job, and watches the signals with QSignalSpy or connected lambdas.
 * SerialTotals over the same paths gives the final sums the job must match. The tests cover how
 * often reports come, that one event-loop turn takes every ready result, that an empty list still
 * finishes, and that deleting the job from a progressed receiver stops it with no finished signal.
 */
#include "mp3writer.h"
#include "serialtotals.h"
#include "totalsjob.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <thread>

// RunningTotals travels as a signal argument, so it must be a metatype to be stored in and read
// back from the QVariants that QSignalSpy records.
Q_DECLARE_METATYPE(RunningTotals)

namespace {

// Tracks of three lengths, a file without a frame and a missing one, repeated.
std::vector<std::string> MixedTracks(const QTemporaryDir& dir, int count)
{
    // Each of the five kinds is written once, and the loop below repeats their paths. The last
    // path is never written, so the job also meets a file that is not there.
    const std::vector<std::string> kinds = {
        WriteTrack(dir, QStringLiteral("a.mp3"), QByteArray::fromHex("FFFB9064"), 4000000),
        WriteTrack(dir, QStringLiteral("b.mp3"), QByteArray::fromHex("FFFD8400"), 38592),
        WriteTrack(dir, QStringLiteral("c.mp3"), QByteArray::fromHex("FFFB9064"), 1234567),
        WriteTrack(dir, QStringLiteral("noise.mp3"), QByteArray("no sync"), 5000),
        QFile::encodeName(dir.filePath(QStringLiteral("missing.mp3"))).toStdString(),
    };
    std::vector<std::string> paths;
    // Path i takes kinds[i % 5], so with count 3000 each kind appears 600 times, and with 40 each
    // appears 8 times.
    for (int i = 0; i < count; ++i)
        paths.push_back(kinds[static_cast<std::size_t>(i) % kinds.size()]);
    return paths;
}

// Reads the RunningTotals carried as the first argument of a recorded progressed or finished
// emission.
RunningTotals Totals(const QList<QVariant>& signal)
{
    return signal.at(0).value<RunningTotals>();
}

} // namespace

class TestTotalsJob final : public QObject {
    Q_OBJECT
private slots:
    // Registers the type at runtime before any test starts a job, so the spies can record
    // RunningTotals arguments.
    void initTestCase() { qRegisterMetaType<RunningTotals>(); }
    void sumsGrowAtTheScreensPace();
    void aTurnTakesEveryReadyResult();
    void emptyListFinishesAtOnce();
    void destroyedByAReceiverEndsThePass();
};

void TestTotalsJob::sumsGrowAtTheScreensPace()
{
    QTemporaryDir dir;
    const std::vector<std::string> paths = MixedTracks(dir, 3000);
    // The serial sum over the same paths is the reference; the job must match its last entry
    // exactly.
    const RunningTotals expected = SerialTotals(paths).back();
    TotalsJob job(paths);
    QSignalSpy progressed(&job, &TotalsJob::progressed);
    QSignalSpy finished(&job, &TotalsJob::finished);
    QElapsedTimer clock;
    clock.start();
    job.start();
    // start returns while the pass is still under way, and the test then waits in the event loop
    // for finished.
    QVERIFY(job.isRunning());
    QVERIFY(finished.wait(60000));
    const qint64 elapsed = clock.elapsed();
    QVERIFY(!job.isRunning());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(Totals(finished.first()).seconds, expected.seconds);
    QCOMPARE(Totals(finished.first()).bytes, expected.bytes);

    // The figures count up, the last report holds the final sums, and reports come no faster
    // than frames (a timer may fire a little early, hence 15 ms).
    QVERIFY(!progressed.isEmpty());
    // Reports are bounded by time: a 300 ms pass allows at most 300 / 15 + 2 = 22 reports, with 2
    // as slack.
    QVERIFY(progressed.size() <= elapsed / 15 + 2);
    // Fewer reports than paths shows that results are batched into reports rather than sent one
    // per track.
    QVERIFY(progressed.size() < static_cast<qsizetype>(paths.size()));
    for (qsizetype i = 1; i < progressed.size(); ++i) {
        QVERIFY(Totals(progressed.at(i)).bytes >= Totals(progressed.at(i - 1)).bytes);
        QVERIFY(Totals(progressed.at(i)).seconds >= Totals(progressed.at(i - 1)).seconds);
    }
    // The last progress report must already carry the final sums, so whatever shows it ends on the
    // same figures as finished.
    QCOMPARE(Totals(progressed.last()).seconds, expected.seconds);
    QCOMPARE(Totals(progressed.last()).bytes, expected.bytes);
}

void TestTotalsJob::aTurnTakesEveryReadyResult()
{
    QTemporaryDir dir;
    const std::vector<std::string> paths = MixedTracks(dir, 40);
    TotalsJob job(paths);
    QSignalSpy progressed(&job, &TotalsJob::progressed);
    QSignalSpy finished(&job, &TotalsJob::finished);
    job.start();
    // The window is busy while the workers read every file (40 warm files take a few ms).
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // One turn of the loop sums them all, and reports once before it finishes.
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 1);
    // Exactly one progressed: that one turn drained every waiting result into a single report.
    QCOMPARE(progressed.size(), 1);
    QCOMPARE(Totals(finished.first()).bytes, SerialTotals(paths).back().bytes);
}

void TestTotalsJob::emptyListFinishesAtOnce()
{
    // With no paths there is no work, yet finished must still arrive after start returns, with
    // both sums at zero and no progress report.
    TotalsJob job(std::vector<std::string>{});
    QSignalSpy progressed(&job, &TotalsJob::progressed);
    QSignalSpy finished(&job, &TotalsJob::finished);
    job.start();
    QVERIFY(finished.wait(5000));
    QCOMPARE(progressed.size(), 0);
    QCOMPARE(Totals(finished.first()).seconds, 0.0);
    QCOMPARE(Totals(finished.first()).bytes, 0.0);
}

void TestTotalsJob::destroyedByAReceiverEndsThePass()
{
    QTemporaryDir dir;
    auto job = std::make_unique<TotalsJob>(MixedTracks(dir, 2000));
    int reports = 0;
    bool finished = false;
    // The receiver destroys the job inside its first progressed emission. The test then expects no
    // further report and no finished.
    connect(job.get(), &TotalsJob::progressed, this, [&] {
        ++reports;
        job.reset();
    });
    connect(job.get(), &TotalsJob::finished, this, [&] { finished = true; });
    job->start();
    // Polls the event loop until the first report has arrived and the receiver has cleared the
    // pointer.
    QTRY_VERIFY(!job);
    // Late wake-ups from its workers find nothing to run.
    QTest::qWait(100);
    QCOMPARE(reports, 1);
    QVERIFY(!finished);
}

QTEST_GUILESS_MAIN(TestTotalsJob)
#include "tst_totalsjob.moc"
