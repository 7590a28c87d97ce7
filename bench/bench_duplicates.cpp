// Finding the duplicates of a 10,000-entry playlist against reading, once, the files that share
// a size, in the same run; best and median of the rounds, order alternating. The files are
// tagged MP3s of a few megabytes whose middles are holes, so the corpus is small on disk and
// the reading is the page cache's pace, the case where the digest's own cost shows most.
#include "duplicatefiles.h"
#include "duplicatesjob.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

constexpr int kEntries = 10000;
// Copied, tail and head pairs each share one size; together they make the 2,000 files read by the
// serial and parallel baselines.
constexpr int kCopiedPairs = 500;        // the same file twice under two names
constexpr int kTailPairs = 250;          // one size, bytes differing only near the end
constexpr int kHeadPairs = 250;          // one size, bytes differing in the first frame
// Retagged pairs get two different sizes but the same title and artist.
constexpr int kRetaggedPairs = 200;      // other files with the same title and artist
constexpr int kRounds = 3;
constexpr int kFrame = 417;
// Eight 417-byte frames, 3,336 bytes, are written at each end of every track.
constexpr int kFramesAtEachEnd = 8;

QByteArray Id3Tag(const QByteArray& title, const QByteArray& artist)
{
    QByteArray frames;
    // Each ID3v2.3 frame is a four-letter id, a four-byte big-endian size, two flag bytes and one
    // encoding byte; the three zero bytes cover flags and encoding, and the size counts the
    // encoding byte.
    for (const auto& [id, text] : {std::pair{"TIT2", title}, std::pair{"TPE1", artist}}) {
        // "Copied 7" has 8 bytes, so the size is 9, written as 00 00 00 09.
        const qsizetype size = text.size() + 1;
        frames += id;
        for (int shift = 24; shift >= 0; shift -= 8)
            frames += char((size >> shift) & 0xFF);
        frames += QByteArray(3, '\0');
        frames += text;
    }
    // "ID3", version 3.0, no flags; the tag size follows as four 7-bit bytes.
    QByteArray tag("ID3\x03\x00\x00", 6);
    for (int shift = 21; shift >= 0; shift -= 7)
        tag += char((frames.size() >> shift) & 0x7F);
    return tag + frames;
}

QByteArray Frames(char mark)
{
    QByteArray frame(kFrame, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0x64);
    // The mark at byte 100 is what makes head and tail variants differ while their headers stay
    // identical.
    frame[100] = mark;
    return frame.repeated(kFramesAtEachEnd);
}

// A tagged track of exactly size bytes: frames at both ends, a hole between them.
bool WriteTrack(const std::string& path, qint64 size, const QByteArray& tag, char headMark, char tailMark)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray head = tag + Frames(headMark);
    const QByteArray tail = Frames(tailMark);
    // ftruncate sets the full size first, so the unwritten middle stays a hole; the caller's sizes
    // of at least 3,000,000 bytes keep head and tail from overlapping.
    bool ok = ::ftruncate(fd, size) == 0
              && ::pwrite(fd, head.constData(), head.size(), 0) == head.size()
              && ::pwrite(fd, tail.constData(), tail.size(), size - tail.size()) == tail.size();
    return ::close(fd) == 0 && ok;
}

// What any check of contents must do at least: read each file that shares its size once.
qint64 ReadOnce(const std::string& path)
{
    // thread_local gives each pool thread its own 256 KiB buffer when the parallel baseline calls
    // this at once from many threads.
    static thread_local std::vector<char> buffer(256 * 1024);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    qint64 total = 0;
    for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;)
        total += got + buffer[0];
    ::close(fd);
    return total;
}

template <typename T>
void Keep(const T& value)
{
    // The empty asm takes the value's address and clobbers memory, so the compiler must assume the
    // value is read and cannot drop its computation.
    asm volatile("" : : "g"(&value) : "memory");
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Takes the upper middle for an even count; with 3 rounds it is the second-smallest.
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const auto pathOf = [&dir](int i) {
        return QFile::encodeName(dir.filePath(QStringLiteral("Track %1.mp3").arg(i))).toStdString();
    };
    std::vector<std::string> paths;
    std::vector<std::string> sharingSize;
    qint64 size = 3000000;
    int file = 0;
    bool made = true;
    const auto add = [&](qint64 bytes, const QByteArray& tag, char head, char tail, bool shares) {
        const std::string path = pathOf(file++);
        // After the first failure made stays false and the && skips further writes, but paths
        // still fill up so the counts stay right.
        made = made && WriteTrack(path, bytes, tag, head, tail);
        paths.push_back(path);
        if (shares)
            sharingSize.push_back(path);
    };
    // size advances once per pair, so both copies share it; the retagged loop advances it per file
    // instead.
    for (int i = 0; i < kCopiedPairs; ++i, size += 1000)
        for (int copy = 0; copy < 2; ++copy)
            add(size, Id3Tag("Copied " + QByteArray::number(i), "Band"), 'a', 'a', true);
    for (int i = 0; i < kTailPairs; ++i, size += 1000)
        for (char mark : {'a', 'b'})
            add(size, Id3Tag("Tail " + QByteArray::number(i) + mark, "Band"), 'a', mark, true);
    for (int i = 0; i < kHeadPairs; ++i, size += 1000)
        for (char mark : {'a', 'b'})
            add(size, Id3Tag("Head " + QByteArray::number(i) + mark, "Band"), mark, 'a', true);
    for (int i = 0; i < kRetaggedPairs; ++i)
        for (int copy = 0; copy < 2; ++copy, size += 1000)
            add(size, Id3Tag("Retagged " + QByteArray::number(i), "Band"), 'a', 'a', false);
    // Singles fill the rest: 10,000 minus 2,400 paired files leaves 7,600, each with its own size.
    while (file < kEntries) {
        add(size, Id3Tag("Single " + QByteArray::number(file), "Band"), 'a', 'a', false);
        size += 1000;
    }
    if (!made) {
        std::fprintf(stderr, "cannot write the tracks\n");
        return 1;
    }
    // A fixed seed scatters pairs through the list the same way on every run.
    std::shuffle(paths.begin(), paths.end(), std::mt19937(29));
    // 500 copied plus 200 retagged pairs make 700 expected groups; tail and head pairs share a
    // size but differ in bytes and titles, so they are not expected to form groups.
    const std::size_t expectedGroups = kCopiedPairs + kRetaggedPairs;

    std::vector<double> serialTimes;
    std::vector<double> parallelTimes;
    std::vector<double> findTimes;
    std::vector<double> tagTimes;
    std::size_t groups = 0;
    qint64 bytes = 0;
    const auto serial = [&] {
        QElapsedTimer timer;
        timer.start();
        qint64 total = 0;
        for (const std::string& path : sharingSize)
            total += ReadOnce(path);
        serialTimes.push_back(timer.nsecsElapsed() / 1e6);
        // bytes keeps the last round's total for the GB figure in the summary.
        bytes = total;
    };
    const auto parallel = [&] {
        QElapsedTimer timer;
        timer.start();
        // blockingMap needs a mutable sequence, so the shared list is copied first.
        std::vector<std::string> each = sharingSize;
        QtConcurrent::blockingMap(each, [](std::string& path) { ReadOnce(path); });
        parallelTimes.push_back(timer.nsecsElapsed() / 1e6);
    };
    const auto find = [&] {
        QElapsedTimer timer;
        timer.start();
        // result() blocks until the search running on the pool finishes, so the time covers the
        // whole search.
        const DuplicatesOutcome outcome = QtConcurrent::run(SearchDuplicates, paths).result();
        findTimes.push_back(timer.nsecsElapsed() / 1e6);
        groups = outcome.groups.size();
    };
    // The part of the search that does not depend on sizes: every entry's file opened for its tags.
    const auto tags = [&] {
        QElapsedTimer timer;
        timer.start();
        std::vector<std::string> each = paths;
        QtConcurrent::blockingMap(each, [](std::string& path) { Keep(InspectEntry(0, path)); });
        tagTimes.push_back(timer.nsecsElapsed() / 1e6);
    };
    for (int round = 0; round < kRounds; ++round) {
        // Even rounds run the steps in one order and odd rounds in the reverse, so warm caches and
        // load favour no single step.
        if (round % 2 == 0) {
            serial();
            parallel();
            find();
            tags();
        } else {
            tags();
            find();
            parallel();
            serial();
        }
    }
    const double bestSerial = *std::min_element(serialTimes.begin(), serialTimes.end());
    const double bestParallel = *std::min_element(parallelTimes.begin(), parallelTimes.end());
    const double bestFind = *std::min_element(findTimes.begin(), findTimes.end());
    std::printf("%d entries, %zu sharing a size (%.1f GB), %d threads, %d rounds (%zu groups, %zu expected)\n",
                kEntries, sharingSize.size(), static_cast<double>(bytes) / 1e9,
                QThreadPool::globalInstance()->maxThreadCount(), kRounds, groups, expectedGroups);
    std::printf("read same-size files once, one loop: best %8.1f ms, median %8.1f ms\n", bestSerial, Median(serialTimes));
    std::printf("read same-size files once, threads:  best %8.1f ms, median %8.1f ms\n", bestParallel,
                Median(parallelTimes));
    std::printf("find duplicates:                     best %8.1f ms, median %8.1f ms\n", bestFind, Median(findTimes));
    std::printf("of it, tags of every entry, threads: best %8.1f ms, median %8.1f ms\n",
                *std::min_element(tagTimes.begin(), tagTimes.end()), Median(tagTimes));
    std::printf("find / one loop: best %.2f, median %.2f  (aim: at most 1.2)\n", bestFind / bestSerial,
                Median(findTimes) / Median(serialTimes));
    std::printf("find / threads:  best %.2f, median %.2f\n", bestFind / bestParallel,
                Median(findTimes) / Median(parallelTimes));
    // The exit status fails the run when the search finds a different number of groups than built.
    return groups == expectedGroups ? 0 : 1;
}
