/*
 * Tests ReadAhead, which analyses a list of paths on worker threads and hands results back one at
 * a time in list order. Each result is compared with what a single clsMP3time reports for the same
 * path on its own. initTestCase builds a mix of files once, along with that serial baseline, and
 * most later slots reuse both. The ReadAheadOptions callbacks serve as probes: onReadStarted
 * holds, slows or counts reads, onResultReady counts wake-ups, and onRead marks work done on the
 * workers. Gate lets a test hold every read until it chooses to release them.
 */
#include "clsMP3time.h"
#include "mp3writer.h"
#include "readahead.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A fixed four-byte header that WriteTrack puts on most of the generated tracks.
const QByteArray kHeader = QByteArray::fromHex("FFFB9064");

// Joins a fixture name to the DUVORODE_FIXTURES folder and returns the result in the file system's
// byte encoding.
std::string FixturePath(const char* name)
{
    return QFile::encodeName(QDir(QStringLiteral(DUVORODE_FIXTURES)).filePath(QString::fromLatin1(name))).toStdString();
}

// Writes beside the final name and renames over it, so a reader sees the old file or the new one.
bool PlaceTrack(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    // An empty path from WriteTrack marks a failed write, so nothing is renamed.
    const std::string temporary = WriteTrack(dir, name + QStringLiteral(".part"), kHeader, size);
    if (temporary.empty())
        return false;
    std::error_code error;
    // The error_code overload reports failure in error instead of throwing, and the rename
    // replaces any file already at the final name.
    std::filesystem::rename(temporary, QFile::encodeName(dir.filePath(name)).toStdString(), error);
    return !error;
}

// What a lone analyser reports for one path: the baseline each read-ahead result is checked
// against.
struct Expected {
    bool success = false;
    std::int32_t seconds = 0;
    std::int64_t fileSize = 0;
    std::int32_t bitRate = 0;
};

// Calls FileName before refresh, all on the calling thread, so this baseline involves no worker
// threads.
Expected Serially(const std::string& path)
{
    clsMP3time analyser;
    analyser.FileName(path);
    const bool success = analyser.refresh();
    return {success, analyser.seconds(), analyser.FileSize(), analyser.BitRate()};
}

// A gate that worker threads wait at until the test opens it.
class Gate final {
public:
    // Returns at once if the gate is already open, and the predicate also absorbs spurious
    // wake-ups.
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
    }
    void open()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_open = true;
        }
        // Every waiter is released, not just one, because several workers may be held at once.
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

} // namespace

class TestReadAhead final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void resultsInListOrder_data();
    void resultsInListOrder();
    void folderAndSharedNames();
    void wakeUpsDriveANonBlockingConsumer();
    void windowBoundsReadsAhead();
    void workOnEachResultRunsOnTheWorkers();
    void cancelMidPassIsPrompt();
    void cancelReleasesABlockedConsumer();
    void filesChangeDuringPass();

private:
    // Holds the generated tracks for every slot and lives as long as the test object.
    QTemporaryDir m_dir;
    std::vector<std::string> m_mixed;
    // m_expected[i] is the serial result for m_mixed[i].
    std::vector<Expected> m_expected;
};

void TestReadAhead::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const std::vector<std::string> fixtures = {
        FixturePath("mpeg1_l3_32k_44100_joint.mp3"), FixturePath("mpeg1_l3_32k_48000_mono.mp3"),
        FixturePath("mpeg2_l3_24k_22050_stereo.mp3"), FixturePath("mpeg25_l3_8k_11025_joint.mp3"),
        FixturePath("id3v2_mpeg1_l3_32k_44100_joint.mp3")};
    // Valid files of distinct sizes, short files, missing files, a folder and real encoder output.
    for (int i = 0; i < 300; ++i) {
        const QString name = QStringLiteral("t%1.mp3").arg(i);
        // i % 6 picks the kind: 0 and 1 give valid tracks whose size grows by 997 bytes per index;
        // 2 gives a 100 + i byte track; 3 gives a path that is never written; 4 takes the fixtures
        // in turn by i / 6; 5 gives the folder itself when i % 12 is 5 (i = 5, 17, ...) and
        // otherwise a track with another header (i = 11 gives 38603 bytes).
        switch (i % 6) {
        case 0:
        case 1:
            m_mixed.push_back(WriteTrack(m_dir, name, kHeader, 40000 + 997 * i));
            break;
        case 2:
            m_mixed.push_back(WriteTrack(m_dir, name, kHeader, 100 + i));
            break;
        case 3:
            m_mixed.push_back(QFile::encodeName(m_dir.filePath(name)).toStdString());
            break;
        case 4:
            m_mixed.push_back(fixtures[static_cast<std::size_t>(i / 6) % fixtures.size()]);
            break;
        default:
            m_mixed.push_back(i % 12 == 5 ? QFile::encodeName(m_dir.path()).toStdString()
                                          : WriteTrack(m_dir, name, QByteArray::fromHex("FFFD8400"), 38592 + i));
        }
        // Catches a WriteTrack failure, which comes back as an empty path.
        QVERIFY(!m_mixed.back().empty());
    }
    // The baseline is built serially before any reader runs.
    for (const std::string& path : m_mixed)
        m_expected.push_back(Serially(path));
}

// The rows set windows smaller than, equal to and larger than the list, and include a one-file
// list and an empty one, each built from the first files of m_mixed.
void TestReadAhead::resultsInListOrder_data()
{
    QTest::addColumn<unsigned>("threads");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("files");
    QTest::newRow("one thread, window of one") << 1u << 1 << 300;
    QTest::newRow("more threads than window") << 8u << 3 << 300;
    QTest::newRow("defaults") << ReadAheadOptions().threads << int(ReadAheadOptions().window) << 300;
    QTest::newRow("window past the list") << 16u << 1000 << 300;
    QTest::newRow("single file") << 4u << 8 << 1;
    QTest::newRow("empty list") << 4u << 8 << 0;
}

void TestReadAhead::resultsInListOrder()
{
    QFETCH(unsigned, threads);
    QFETCH(int, window);
    QFETCH(int, files);
    const std::vector<std::string> paths(m_mixed.begin(), m_mixed.begin() + files);
    ReadAheadOptions options;
    options.threads = threads;
    options.window = static_cast<std::size_t>(window);
    ReadAhead reader(paths, options);
    QCOMPARE(reader.size(), paths.size());

    ReadAheadResult result;
    std::size_t taken = 0;
    // next blocks until the next index is ready and returns false once all results have been
    // taken, so result.index must equal the count taken so far.
    while (reader.next(result)) {
        QCOMPARE(result.index, taken);
        const Expected& expected = m_expected[taken];
        QCOMPARE(result.analyser.FileName(), paths[taken]);
        QCOMPARE(result.success, expected.success);
        QCOMPARE(result.analyser.FileSize(), expected.fileSize);
        QCOMPARE(result.analyser.seconds(), expected.seconds);
        QCOMPARE(result.analyser.BitRate(), expected.bitRate);
        ++taken;
    }
    // The reader stays at its end after the last result, so both the blocking and the non-blocking
    // take return false.
    QCOMPARE(taken, paths.size());
    QVERIFY(reader.atEnd());
    QVERIFY(!reader.tryNext(result));
    QVERIFY(!reader.next(result));
}

void TestReadAhead::folderAndSharedNames()
{
    // Names under one folder, held by the caller: each path is the folder and a name.
    auto names = std::make_shared<std::vector<std::string>>();
    // initTestCase wrote t0 to t59 except those with i % 6 == 3, so this list mixes readable,
    // short and missing files.
    for (int i = 0; i < 60; ++i)
        names->push_back("t" + std::to_string(i) + ".mp3");
    // The trailing slash is needed because each path is the prefix and the name joined as they
    // stand, as the FileName check below shows.
    const std::string prefix = QFile::encodeName(m_dir.path()).toStdString() + "/";
    ReadAhead reader(ReadAheadFiles{prefix, names});
    QCOMPARE(reader.size(), names->size());
    // This passes only if the reader keeps its own reference to the caller's names.
    QVERIFY(names.use_count() > 1);
    ReadAheadResult result;
    std::size_t taken = 0;
    while (reader.next(result)) {
        const Expected expected = Serially(prefix + (*names)[taken]);
        QCOMPARE(result.analyser.FileName(), prefix + (*names)[taken]);
        QCOMPARE(result.success, expected.success);
        QCOMPARE(result.analyser.FileSize(), expected.fileSize);
        QCOMPARE(result.analyser.seconds(), expected.seconds);
        ++taken;
    }
    QCOMPARE(taken, names->size());
    // No names at all is an empty pass.
    ReadAhead none(ReadAheadFiles{prefix, nullptr});
    QVERIFY(none.atEnd() && !none.next(result));
}

// The way a window's job uses it: every wake-up is followed by taking what is ready.
void TestReadAhead::wakeUpsDriveANonBlockingConsumer()
{
    std::mutex mutex;
    std::condition_variable woken;
    int wakeUps = 0;
    Gate gate;
    ReadAheadOptions options;
    options.window = 7;
    options.threads = 5;
    // Every read waits at the gate, so no result can be ready until the test opens it.
    options.onReadStarted = [&](std::size_t) { gate.wait(); };
    // The count is kept under the mutex and the consumer waits on the count, so a wake-up sent
    // before the consumer starts waiting is not lost.
    options.onResultReady = [&] {
        {
            const std::lock_guard lock(mutex);
            ++wakeUps;
        }
        woken.notify_one();
    };
    ReadAhead reader(m_mixed, options);

    // Nothing can be ready while every read is held: tryNext returns at once.
    ReadAheadResult result;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!reader.tryNext(result));
    QVERIFY(!reader.tryNext(result));
    QVERIFY(clock.elapsed() < 1000);
    gate.open();

    std::size_t taken = 0;
    int seen = 0;
    while (!reader.atEnd()) {
        {
            std::unique_lock lock(mutex);
            // A lost wake-up would stall the consumer here.
            QVERIFY2(woken.wait_for(lock, std::chrono::seconds(20), [&] { return wakeUps > seen; }),
                     "no wake-up for a ready result");
            // One wake-up may stand for several results, and the drain loop below takes them all.
            seen = wakeUps;
        }
        // tryNext takes results while the next index is ready and stops at the first gap without
        // blocking.
        while (reader.tryNext(result)) {
            QCOMPARE(result.index, taken);
            QCOMPARE(result.analyser.FileSize(), m_expected[taken].fileSize);
            ++taken;
        }
    }
    QCOMPARE(taken, m_mixed.size());
}

void TestReadAhead::workOnEachResultRunsOnTheWorkers()
{
    const std::thread::id consumer = std::this_thread::get_id();
    std::atomic<int> onConsumer{0};
    ReadAheadOptions options;
    options.threads = 4;
    // onRead runs on a worker after each read, and whatever it stores in result.text must arrive
    // with that same result.
    options.onRead = [&](ReadAheadResult& result) {
        onConsumer += std::this_thread::get_id() == consumer ? 1 : 0;
        result.text = std::to_string(result.index) + ':' + std::to_string(result.analyser.FileSize());
    };
    ReadAhead reader(m_mixed, options);
    ReadAheadResult result;
    std::size_t taken = 0;
    while (reader.next(result)) {
        // Each result carries its own work, in list order, never a neighbour's.
        QCOMPARE(result.text, std::to_string(taken) + ':' + std::to_string(m_expected[taken].fileSize));
        ++taken;
    }
    QCOMPARE(taken, m_mixed.size());
    // The count stays at zero only if every onRead call ran on a worker thread, never on the
    // consumer's.
    QCOMPARE(onConsumer.load(), 0);
}

void TestReadAhead::windowBoundsReadsAhead()
{
    constexpr std::size_t kWindow = 5;
    constexpr std::size_t kFiles = 40;
    std::atomic<std::size_t> started{0};
    std::atomic<std::size_t> taken{0};
    std::atomic<bool> overrun{false};
    ReadAheadOptions options;
    options.window = kWindow;
    options.threads = 8;
    // Counts reads as they start and flags any read beyond taken + kWindow; the extra one allows
    // for taken being raised only after next returns.
    options.onReadStarted = [&](std::size_t index) {
        ++started;
        // At most one take is under way while the test's count lags behind the reader's.
        if (index >= taken + kWindow + 1)
            overrun = true;
    };
    ReadAhead reader(std::vector<std::string>(m_mixed.begin(), m_mixed.begin() + kFiles), options);
    ReadAheadResult result;
    // The loop runs once past the last file so the final count of 40 is checked with nothing left
    // to take.
    for (std::size_t k = 0; k <= kFiles; ++k) {
        // With the consumer idle the readers stay at least half a window ahead (they refill
        // it in batches), and never go past it.
        const std::size_t atLeast = std::min(kFiles, k + (kWindow + 1) / 2);
        // With kWindow = 5 the bounds are k + 3 and k + 5, capped at 40, so at k = 0 three to five
        // reads must have started.
        const std::size_t atMost = std::min(kFiles, k + kWindow);
        // QTRY_VERIFY polls until the lower bound holds or its timeout passes, and the short wait
        // after it gives an excess read time to start before the upper bound is checked.
        QTRY_VERIFY(started.load() >= atLeast);
        QTest::qWait(5);
        QVERIFY2(started.load() <= atMost, qPrintable(QString::number(started.load())));
        if (k < kFiles) {
            QVERIFY(reader.next(result));
            QCOMPARE(result.index, k);
            ++taken;
        }
    }
    QVERIFY(!overrun);
}

void TestReadAhead::cancelMidPassIsPrompt()
{
    std::atomic<int> started{0};
    std::atomic<int> wakeUps{0};
    ReadAheadOptions options;
    options.onReadStarted = [&](std::size_t) {
        ++started;
        // A slow volume: every read takes a while.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    options.onResultReady = [&] { ++wakeUps; };
    // 10000 copies of one path, far beyond the window, so finishing the list at 20 ms a read would
    // take minutes.
    const std::vector<std::string> paths(10000, m_mixed.front());
    QElapsedTimer clock;
    {
        ReadAhead reader(paths, options);
        ReadAheadResult result;
        for (int i = 0; i < 20; ++i)
            QVERIFY(reader.next(result));
        // The clock starts just before the reader leaves scope, so it times the reader's
        // destruction.
        clock.start();
    }
    // Only the reads under way are waited for, not the window nor the list.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    // At most the 20 taken results plus one window's worth of reads may have started.
    QVERIFY(started <= 20 + int(options.window));
    const int startedAtEnd = started;
    const int wakeUpsAtEnd = wakeUps;
    // After a further 100 ms neither count may move: once the reader is gone, no read starts and
    // no wake-up is sent.
    QTest::qWait(100);
    QCOMPARE(started.load(), startedAtEnd);
    QCOMPARE(wakeUps.load(), wakeUpsAtEnd);

    // Dropped before taking anything.
    clock.restart();
    { ReadAhead reader(paths, options); }
    // A reader destroyed before any take must also stop promptly.
    QVERIFY(clock.elapsed() < 2000);
}

void TestReadAhead::cancelReleasesABlockedConsumer()
{
    Gate gate;
    ReadAheadOptions options;
    // Reads from index 3 on wait at the gate, so the consumer takes 0, 1 and 2 and then blocks
    // inside next.
    options.onReadStarted = [&](std::size_t index) {
        if (index >= 3)
            gate.wait();
    };
    ReadAhead reader(m_mixed, options);
    std::atomic<int> taken{0};
    std::atomic<bool> done{false};
    std::thread consumer([&] {
        ReadAheadResult result;
        while (reader.next(result))
            ++taken;
        done = true;
    });
    QTRY_COMPARE(taken.load(), 3);
    QVERIFY(!done);
    // The workers' reads finish once the gate opens; cancel must not wait for the whole list.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gate.open();
    });
    // cancel is called while the gate is still shut, and the opener releases the workers 50 ms
    // later.
    reader.cancel();
    QTRY_VERIFY(done.load());
    consumer.join();
    opener.join();
    // Fewer results than files were taken, so cancel ended the pass early.
    QVERIFY(taken < int(m_mixed.size()));
    ReadAheadResult result;
    QVERIFY(!reader.next(result));
    QVERIFY(!reader.tryNext(result));
}

// Files are created, deleted and replaced ahead of the consumer, some while their read may be
// under way. Each result is that of one whole state of its file, and once a change lands
// beyond the window the read sees it.
void TestReadAhead::filesChangeDuringPass()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    constexpr std::size_t kWindow = 4;
    constexpr std::size_t kFiles = 160;
    // i % 4 fixes each file's change: Create files are absent at the start, and Keep files are
    // never touched.
    enum Change { Create, Delete, Replace, Keep };
    auto name = [](std::size_t i) { return QStringLiteral("f%1.mp3").arg(i); };
    // Old and new sizes never coincide for any index, so FileSize alone shows which state was
    // read.
    auto oldSize = [](std::size_t i) { return qint64(100000 + 1000 * i); };
    auto newSize = [](std::size_t i) { return qint64(2000000 + 1000 * i); };
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < kFiles; ++i) {
        if (Change(i % 4) != Create)
            QVERIFY(PlaceTrack(dir, name(i), oldSize(i)));
        paths.push_back(QFile::encodeName(dir.filePath(name(i))).toStdString());
    }
    // How many files ahead of the consumer each change is made: inside the window and past it.
    const std::size_t distances[] = {1, 2, 3, 4, 6, 9};
    // Gives the consumed count at which file j is changed: for j = 9 the distance is distances[3]
    // = 4, so the change comes after 5 takes. Small j are clamped to change before the first take.
    auto changeAt = [&](std::size_t j) {
        const std::size_t distance = distances[j % std::size(distances)];
        return j >= distance ? j - distance : 0;
    };

    ReadAheadOptions options;
    options.window = kWindow;
    options.threads = 3;
    ReadAhead reader(paths, options);
    // Makes every change that falls due once consumed files have been taken; starting at j =
    // consumed is enough because changeAt(j) never exceeds j.
    auto changeAhead = [&](std::size_t consumed) {
        for (std::size_t j = consumed; j < kFiles; ++j) {
            if (changeAt(j) != consumed)
                continue;
            switch (Change(j % 4)) {
            case Create:
            case Replace:
                QVERIFY(PlaceTrack(dir, name(j), newSize(j)));
                break;
            case Delete:
                QVERIFY(QFile::remove(dir.filePath(name(j))));
                break;
            case Keep:
                break;
            }
        }
    };

    ReadAheadResult result;
    std::size_t seenOld = 0;
    std::size_t seenNew = 0;
    changeAhead(0);
    for (std::size_t k = 0; k < kFiles; ++k) {
        QVERIFY(reader.next(result));
        QCOMPARE(result.index, k);
        // The read cannot have started before the change: it lay past the window then.
        const bool settled = k >= changeAt(k) + kWindow;
        const bool isOld = result.success && result.analyser.FileSize() == oldSize(k);
        const bool isNew = result.success && result.analyser.FileSize() == newSize(k);
        // A file counts as gone only if its read fails and reports zero size and zero length.
        const bool isGone = !result.success && result.analyser.FileSize() == 0 && result.analyser.seconds() == 0;
        switch (Change(k % 4)) {
        case Create:
            QVERIFY2(isNew || (!settled && isGone), qPrintable(QString::number(k)));
            break;
        case Delete:
            QVERIFY2(isGone || (!settled && isOld), qPrintable(QString::number(k)));
            break;
        case Replace:
            QVERIFY2(isNew || (!settled && isOld), qPrintable(QString::number(k)));
            break;
        case Keep:
            QVERIFY(isOld);
            break;
        }
        seenOld += isOld ? 1 : 0;
        seenNew += isNew ? 1 : 0;
        changeAhead(k + 1);
    }
    QVERIFY(!reader.next(result));
    // Both states must appear at least once, so the pass really read files before and after a
    // change.
    QVERIFY(seenOld > 0 && seenNew > 0);
}

QTEST_GUILESS_MAIN(TestReadAhead)
#include "tst_readahead.moc"
