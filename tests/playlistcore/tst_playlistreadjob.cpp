/*
 * Tests reading playlists line by line through ReadPlaylist and ReadPlaylistEntries, and through
 * the asynchronous PlaylistReadJob. The free-function tests feed a QBuffer or a custom QIODevice
 * to check lines that fall across the 1 MiB read pieces, and where an over-long line stops the
 * read. The job tests write files to a temporary folder. Small files must be read inside start(),
 * while long ones run on the global QThreadPool and end with finished. Cancelling, a second start,
 * a path that is not a regular file and destroying the job must each leave no stray result or
 * signal.
 */
#include "playlistfile.h"
#include "playlistreadjob.h"

#include <QBuffer>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Each line is over 40 bytes, so the 100000-track files used below come to several megabytes.
QByteArray Track(int i)
{
    return "/music/a folder with a long name/track " + QByteArray::number(i) + ".mp3";
}

// A playlist of count tracks, too long to be read before start() returns.
QByteArray LongPlaylist(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += Track(i) + "\r\n";
    return bytes;
}

// Returns false when open fails or when fewer bytes are written than given.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives size bytes of one letter and never a line end, without holding them.
class EndlessLine final : public QIODevice {
public:
    // Opens itself read-only straight away, so it can be passed to a reader with no further setup.
    explicit EndlessLine(qint64 size) : m_size(size) { open(QIODevice::ReadOnly); }
    // Being sequential, the device reports no size, so a reader cannot learn the length in
    // advance.
    bool isSequential() const override { return true; }
    // Counts the bytes given out so far; the test reads it to see how far the reader went before
    // stopping.
    qint64 handedOut = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Once handedOut reaches m_size, n is 0 and the read returns 0, which marks the end of the
        // device.
        const qint64 n = qMin(maxSize, m_size - handedOut);
        std::fill(data, data + n, 'x');
        handedOut += n;
        return n;
    }
    // Any write fails with -1.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_size;
};

} // namespace

class tst_PlaylistReadJob final : public QObject {
    Q_OBJECT

private slots:
    void linesAcrossPieces_data();
    void linesAcrossPieces();
    void tooLongLine_data();
    void tooLongLine();
    void lineWithoutEndIsRefusedEarly();
    void smallFileIsReadAtOnce();
    void longFileIsReadOnWorker();
    void cancelDropsResult();
    void newStartReplacesRead();
    void refusesWhatIsNoFile();
    void endsWithItsOwner();
};

// The first split bytes of around end the first 1 MiB piece, and entries lists the lines expected
// from around. A lone LF does not end a line, so "a\nb" stays one entry. A lone CR does, so
// "a\r\rb" gives an empty middle entry.
void tst_PlaylistReadJob::linesAcrossPieces_data()
{
    QTest::addColumn<QByteArray>("around");
    QTest::addColumn<int>("split");
    QTest::addColumn<QByteArrayList>("entries");
    // The file is read in pieces of 1 MiB; split bytes of each row end the first piece.
    QTest::newRow("CR, then LF in the next piece") << QByteArray("a\r\nb") << 2 << QByteArrayList{"a", "b"};
    QTest::newRow("CR LF starts the next piece") << QByteArray("a\r\nb") << 1 << QByteArrayList{"a", "b"};
    QTest::newRow("CR, then CR in the next piece") << QByteArray("a\r\rb") << 2 << QByteArrayList{"a", "", "b"};
    QTest::newRow("LF alone across") << QByteArray("a\nb") << 2 << QByteArrayList{"a\nb"};
    QTest::newRow("line across") << QByteArray("abcdef") << 3 << QByteArrayList{"abcdef"};
}

// Pads with 98-byte lines plus CRLF, 100 bytes each, until at most 200 bytes remain. It then adds
// one filler line that ends exactly at kPiece - split. With split 2, before is 1048574: 10484
// padding lines reach 1048400, and a filler of 172 bytes plus CRLF ends at 1048574. The rest of
// around then falls into the second piece.
void tst_PlaylistReadJob::linesAcrossPieces()
{
    QFETCH(QByteArray, around);
    QFETCH(int, split);
    QFETCH(QByteArrayList, entries);
    constexpr qsizetype kPiece = 1024 * 1024;
    const qsizetype before = kPiece - split;
    QByteArray bytes;
    QByteArrayList expected;
    while (before - bytes.size() > 200) {
        bytes += QByteArray(98, 'f') + "\r\n";
        expected << QByteArray(98, 'f');
    }
    const QByteArray filler(before - bytes.size() - 2, 'g');
    bytes += filler + "\r\n";
    expected << filler;
    QCOMPARE(bytes.size(), before);
    // A final "last" without a line end checks that the tail of the input is still returned as an
    // entry.
    bytes += around + "\r\nlast";
    expected += entries;
    expected << "last";

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const PlaylistReadResult read = ReadPlaylist(buffer);
    QVERIFY2(read.ok(), qPrintable(read.error));
    // Comparing the last five entries first gives a short failure message for a fault near the
    // split, before the full comparison.
    QCOMPARE(read.entries.mid(read.entries.size() - 5), expected.mid(expected.size() - 5));
    QCOMPARE(read.entries, expected);
}

void tst_PlaylistReadJob::tooLongLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QByteArray longest(kLongestPlaylistLine, 'p');
    QTest::newRow("longest path") << "a\r\n" + longest + "\r\nb" << QString();
    QTest::newRow("longest path, no line end") << "a\r\n" + longest << QString();
    QTest::newRow("a byte longer") << "a\r\n" + longest + "p\r\nb"
                                   << QStringLiteral("Line 2 is longer than any path (%1 bytes), so this is no playlist.")
                                          .arg(kLongestPlaylistLine);
    QTest::newRow("LF-only lines add up") << QByteArray(kLongestPlaylistLine / 4 + 1, '\n').replace("\n", "abc\n")
                                          << QStringLiteral("Line 1 is longer than any path (%1 bytes), so this is no playlist.")
                                                 .arg(kLongestPlaylistLine);
}

void tst_PlaylistReadJob::tooLongLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const PlaylistReadResult read = ReadPlaylist(buffer);
    QCOMPARE(read.error, error);
    // Entries come back empty exactly when an error text is set.
    QCOMPARE(read.entries.isEmpty(), !error.isEmpty());
}

// EndlessLine offers 2 GiB with no line end. ReadPlaylistEntries must fail and return no paths,
// having taken at most 4 MiB from the device. So the reader gives up shortly after the pending
// line passes the limit, rather than reading the whole line first.
void tst_PlaylistReadJob::lineWithoutEndIsRefusedEarly()
{
    // Read whole, this line alone would take 2 GB, and its entry as much again.
    EndlessLine device(qint64(2) * 1024 * 1024 * 1024);
    const PlaylistLoad load = ReadPlaylistEntries(device);
    QVERIFY(!load.ok());
    QVERIFY(load.paths.empty());
    QVERIFY2(device.handedOut <= 4 * 1024 * 1024, qPrintable(QString::number(device.handedOut)));
}

// A file of three lines with a blank middle one. start returns with the job no longer running and
// its result ready, and finished has not been emitted for it.
void tst_PlaylistReadJob::smallFileIsReadAtOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Mix.m3u");
    QVERIFY(WriteFile(path, "/m/a.mp3\r\n\r\n/m/b.mp3"));
    PlaylistReadJob job;
    QSignalSpy finished(&job, &PlaylistReadJob::finished);
    QString error;
    QVERIFY(job.start(path, &error));
    QVERIFY(!job.isRunning());
    const PlaylistLoad load = job.takeResult();
    QVERIFY(load.ok());
    QCOMPARE(load.paths.size(), 3u);
    QCOMPARE(load.paths.at(0), "/m/a.mp3");
    QCOMPARE(load.paths.at(1), "");
    QCOMPARE(load.paths.at(2), "/m/b.mp3");
    QCOMPARE(finished.size(), 0);
}

// For a 100000-line file, start returns while the job is still running, and finished must arrive
// within 60 s. The result holds every line in order. progressed must have been emitted, with a
// last value no higher than 1000.
void tst_PlaylistReadJob::longFileIsReadOnWorker()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Long.m3u");
    constexpr int kTracks = 100000;
    QVERIFY(WriteFile(path, LongPlaylist(kTracks)));
    PlaylistReadJob job;
    QSignalSpy finished(&job, &PlaylistReadJob::finished);
    QSignalSpy progressed(&job, &PlaylistReadJob::progressed);
    QString error;
    QVERIFY(job.start(path, &error));
    QVERIFY(job.isRunning());
    QVERIFY(finished.wait(60000));
    QVERIFY(!job.isRunning());
    const PlaylistLoad load = job.takeResult();
    QVERIFY2(load.ok(), qPrintable(load.error));
    QCOMPARE(load.paths.size(), std::size_t(kTracks));
    QCOMPARE(load.paths.front(), Track(0).toStdString());
    QCOMPARE(load.paths.back(), Track(kTracks - 1).toStdString());
    QVERIFY(!progressed.isEmpty());
    QVERIFY(progressed.last().first().toInt() <= 1000);
}

// Cancelling straight after start makes isRunning false at once. No finished arrives within 500
// ms, and takeResult is empty.
void tst_PlaylistReadJob::cancelDropsResult()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Long.m3u");
    QVERIFY(WriteFile(path, LongPlaylist(100000)));
    PlaylistReadJob job;
    QSignalSpy finished(&job, &PlaylistReadJob::finished);
    QString error;
    QVERIFY(job.start(path, &error));
    job.cancel();
    QVERIFY(!job.isRunning());
    QVERIFY(!finished.wait(500));
    QVERIFY(job.takeResult().paths.empty());
}

// A second start while the first read runs replaces it. Exactly one finished arrives, carrying the
// 60000 paths of the second file, and no late finished from the first read follows within 300 ms.
void tst_PlaylistReadJob::newStartReplacesRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteFile(dir.filePath("Long.m3u"), LongPlaylist(100000)));
    QVERIFY(WriteFile(dir.filePath("Other.m3u"), LongPlaylist(60000)));
    PlaylistReadJob job;
    QSignalSpy finished(&job, &PlaylistReadJob::finished);
    QString error;
    QVERIFY(job.start(dir.filePath("Long.m3u"), &error));
    QVERIFY(job.start(dir.filePath("Other.m3u"), &error));
    QVERIFY(finished.wait(60000));
    QCOMPARE(job.takeResult().paths.size(), 60000u);
    QVERIFY(!finished.wait(300));
    QCOMPARE(finished.size(), 1);
}

// A path that does not exist is refused by start with an error text and no read begins. On Unix a
// FIFO is refused too, with the exact text compared.
void tst_PlaylistReadJob::refusesWhatIsNoFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PlaylistReadJob job;
    QString error;
    QVERIFY(!job.start(dir.filePath("Gone.m3u"), &error));
    QVERIFY(!error.isEmpty());
#ifdef Q_OS_UNIX
    const QString fifo = dir.filePath("Pipe.m3u");
    // mkfifo returns 0 on success; mode 0600 gives the owner read and write.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    error.clear();
    QVERIFY(!job.start(fifo, &error));
    QCOMPARE(error, QStringLiteral("it is not a file but a pipe, a device or the like"));
#endif
    QVERIFY(!job.isRunning());
}

void tst_PlaylistReadJob::endsWithItsOwner()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Long.m3u");
    QVERIFY(WriteFile(path, LongPlaylist(200000)));
    // The job goes at once, without waiting for its worker: here the worker cannot even begin
    // until the job is gone, since the one thread of the pool is held. A job that waited would
    // never come back from its destructor.
    QThreadPool* pool = QThreadPool::globalInstance();
    // Waits until the pool is idle, so the task started below is the only one holding a thread.
    QTRY_COMPARE(pool->activeThreadCount(), 0);
    const int threads = pool->maxThreadCount();
    // With one thread, held by a task blocked on the semaphore, the job's worker stays queued.
    pool->setMaxThreadCount(1);
    QSemaphore held;
    pool->start([&held] { held.acquire(); });
    auto job = std::make_unique<PlaylistReadJob>();
    QString error;
    QVERIFY(job->start(path, &error));
    // The job is destroyed while its worker is still queued; this call must return.
    job.reset();
    // Releasing the semaphore frees the pool's thread, so the queued worker can run against a job
    // that is gone.
    held.release();
    // The worker then stops at its first check.
    QTRY_COMPARE(pool->activeThreadCount(), 0);
    // Restores the pool's size for the tests that follow.
    pool->setMaxThreadCount(threads);
}

QTEST_GUILESS_MAIN(tst_PlaylistReadJob)
#include "tst_playlistreadjob.moc"
