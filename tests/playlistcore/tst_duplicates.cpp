/*
 * Checks the duplicate finder. TagMatchKey normalises titles and artists. EntriesToDigest picks
 * the entries whose content must be digested. GroupDuplicates builds SameFile, SameContent and
 * SameTags groups from per-row EntryFacts. LaterCopies and StillStanding work on finished groups,
 * and DigestFile digests files piece by piece. The pure functions get hand-built facts through
 * File, Missing and Tagged. DuplicatesJob is then run on real files in a temporary folder, and its
 * outcome is read from the finished signal. The last test checks that after a cancel or a restart
 * only the latest start delivers.
 */
#include "duplicatefiles.h"
#include "duplicates.h"
#include "duplicatesjob.h"
#include "mp3writer.h"
#include "tracktags.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <sys/stat.h>
#include <unistd.h>

// QTest::addColumn and QFETCH can carry these vector types only once they are declared as
// metatypes.
Q_DECLARE_METATYPE(std::vector<EntryFacts>)
Q_DECLARE_METATYPE(std::vector<DuplicateGroup>)

namespace {

// A readable file of the given identity and size; a digest only where given.
EntryFacts File(int row, std::uint64_t inode, std::int64_t size, std::optional<ContentDigest> digest = {})
{
    // The device is always 1, so two File entries are the same file exactly when their inodes
    // match.
    EntryFacts facts;
    facts.row = row;
    facts.readable = true;
    facts.device = 1;
    facts.inode = inode;
    facts.size = size;
    facts.digest = digest;
    return facts;
}

EntryFacts Missing(int row)
{
    // Only the row is set; everything else keeps EntryFacts' defaults, and the tests treat such an
    // entry as one that could not be read.
    EntryFacts facts;
    facts.row = row;
    return facts;
}

// A file of its own whose tags are given.
EntryFacts Tagged(int row, const QString& title, const QString& artist, int lengthMs)
{
    // Inode 100 + row and size 1000 + row are unique per row, so only the tags can join these
    // entries. For example, row 2 gets inode 102 and size 1002.
    EntryFacts facts = File(row, 100 + static_cast<std::uint64_t>(row), 1000 + row);
    facts.title = title;
    facts.artist = artist;
    facts.lengthMs = lengthMs;
    return facts;
}

DuplicateGroup Group(DuplicateKind kind, std::vector<int> rows)
{
    return {kind, std::move(rows)};
}

// kX and kY differ, so entries carrying kX match each other and never an entry carrying kY.
constexpr ContentDigest kX{1, 2};
constexpr ContentDigest kY{3, 4};

} // namespace

class tst_Duplicates final : public QObject {
    Q_OBJECT

private slots:
    void tagMatchKey_data();
    void tagMatchKey();
    void entriesToDigest();
    void groups_data();
    void groups();
    void laterCopies();
    void stillStanding();
    void digestFollowsTheBytes();
    void searchesRealFiles();
    void readsTagsAndLengths();
    void cancelAndRestartDeliverOnlyTheLatest();
};

void tst_Duplicates::tagMatchKey_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    // The key folds letter case, trims the ends, collapses runs of white space, and unifies
    // composed, decomposed and compatibility forms of a character. Inner spaces, punctuation and
    // accents still count.
    QTest::newRow("letter case") << "The Song" << "the SONG" << true;
    QTest::newRow("runs of white space and ends") << "  The\tSong  " << "The Song" << true;
    QTest::newRow("non-Latin case") << QString::fromUtf8("ÉTÉ") << QString::fromUtf8("été") << true;
    QTest::newRow("composed and decomposed") << QString::fromUtf8("Caf\u00e9") << QString::fromUtf8("Cafe\u0301") << true;
    QTest::newRow("compatibility forms") << QString::fromUtf8("\ufb01ve") << "five" << true;
    QTest::newRow("inner white space counts") << "TheSong" << "The Song" << false;
    QTest::newRow("punctuation counts") << "Song!" << "Song" << false;
    QTest::newRow("accents count") << QString::fromUtf8("Café") << "Cafe" << false;
}

void tst_Duplicates::tagMatchKey()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    // Two texts match exactly when their keys are equal.
    QCOMPARE(TagMatchKey(a) == TagMatchKey(b), equal);
}

void tst_Duplicates::entriesToDigest()
{
    // Sizes 10 (three files, one of them twice), 20 (one file under two paths), 30 (alone),
    // 0 (two empty files), and a missing entry of size 10.
    std::vector<EntryFacts> facts{File(0, 1, 10), File(1, 2, 20), File(2, 1, 10), File(3, 3, 10), File(4, 2, 20),
                                  File(5, 4, 30), File(6, 5, 0),  File(7, 6, 0),  Missing(8),      File(9, 7, 10)};
    facts[8].size = 10;
    // Size 10 holds three distinct files, inodes 1, 3 and 7, so the first row of each (0, 3, 9) is
    // digested. Size 20 is one file under two paths, and 30 stands alone, so neither needs a
    // digest. Empty files are skipped, and so is the missing row 8 even though its size is 10.
    QCOMPARE(EntriesToDigest(facts), (std::vector<std::size_t>{0, 3, 9}));
}

void tst_Duplicates::groups_data()
{
    using K = DuplicateKind;
    QTest::addColumn<std::vector<EntryFacts>>("facts");
    QTest::addColumn<std::vector<DuplicateGroup>>("expected");

    // Rows 0 and 2 share inode 1. Row 1 carries no digest, so it joins nothing.
    QTest::newRow("one path twice, and one file under two paths")
        << std::vector<EntryFacts>{File(0, 1, 10), File(1, 2, 10), File(2, 1, 10)}
        << std::vector<DuplicateGroup>{Group(K::SameFile, {0, 2})};
    // Row 3 is the same file as row 1, and it joins the content group instead of forming a
    // SameFile group of its own.
    QTest::newRow("equal size and digest, a copy named twice joins")
        << std::vector<EntryFacts>{File(0, 1, 10, kX), File(1, 2, 10, kX), File(2, 3, 10, kY), File(3, 2, 10, kX)}
        << std::vector<DuplicateGroup>{Group(K::SameContent, {0, 1, 3})};
    // An equal digest joins nothing without an equal size.
    QTest::newRow("equal digest of another size")
        << std::vector<EntryFacts>{File(0, 1, 10, kX), File(1, 2, 11, kX)} << std::vector<DuplicateGroup>{};
    QTest::newRow("equal size, digest not taken")
        << std::vector<EntryFacts>{File(0, 1, 10), File(1, 2, 10, kX)} << std::vector<DuplicateGroup>{};
    // Zero-byte files are never grouped, even with equal digests.
    QTest::newRow("empty files hold no audio") << std::vector<EntryFacts>{File(0, 1, 0, kX), File(1, 2, 0, kX)}
                                               << std::vector<DuplicateGroup>{};
    QTest::newRow("missing entries are never duplicates")
        << std::vector<EntryFacts>{Missing(0), Missing(1), File(2, 1, 10)} << std::vector<DuplicateGroup>{};
    // Groups are listed by their first row, whatever their kind.
    QTest::newRow("groups in order of their first rows")
        << std::vector<EntryFacts>{File(0, 5, 10), File(1, 6, 20, kX), File(2, 5, 10), File(3, 7, 20, kX)}
        << std::vector<DuplicateGroup>{Group(K::SameFile, {0, 2}), Group(K::SameContent, {1, 3})};

    // A length difference of exactly 1000 ms still matches; 1001 ms does not.
    QTest::newRow("tags equal but for case and spaces, a second apart")
        << std::vector<EntryFacts>{Tagged(0, "Song", "Band", 200000), Tagged(1, " song ", "BAND", 201000)}
        << std::vector<DuplicateGroup>{Group(K::SameTags, {0, 1})};
    QTest::newRow("tags equal, just over a second apart")
        << std::vector<EntryFacts>{Tagged(0, "Song", "Band", 200000), Tagged(1, "Song", "Band", 201001)}
        << std::vector<DuplicateGroup>{};
    // Trace by length: row 2 (200000) is the shortest and takes row 1 (200900), which is within
    // 1000 ms. Of the rest, row 0 (201800) takes row 3 (202000). Each group lists its rows in
    // ascending order, and the groups are ordered by first row.
    QTest::newRow("each group within a second of its shortest")
        << std::vector<EntryFacts>{Tagged(0, "Song", "Band", 201800), Tagged(1, "Song", "Band", 200900),
                                   Tagged(2, "Song", "Band", 200000), Tagged(3, "Song", "Band", 202000)}
        << std::vector<DuplicateGroup>{Group(K::SameTags, {0, 3}), Group(K::SameTags, {1, 2})};
    QTest::newRow("another artist")
        << std::vector<EntryFacts>{Tagged(0, "Song", "Band", 200000), Tagged(1, "Song", "Other", 200000)}
        << std::vector<DuplicateGroup>{};
    // An empty title or artist excludes the entry, and a title of only a space counts as empty.
    QTest::newRow("no artist, no title")
        << std::vector<EntryFacts>{Tagged(0, "Song", "", 200000), Tagged(1, "Song", "", 200000),
                                   Tagged(2, "", "Band", 200000), Tagged(3, " ", "Band", 200000)}
        << std::vector<DuplicateGroup>{};
    // A length of -1 means unknown, and such entries are never grouped by tags.
    QTest::newRow("length unknown")
        << std::vector<EntryFacts>{Tagged(0, "Song", "Band", -1), Tagged(1, "Song", "Band", -1)}
        << std::vector<DuplicateGroup>{};
    QTest::newRow("title and artist are not swapped")
        << std::vector<EntryFacts>{Tagged(0, "A", "B", 200000), Tagged(1, "B", "A", 200000)}
        << std::vector<DuplicateGroup>{};
    QTest::newRow("a missing file's tags are not read")
        << std::vector<EntryFacts>{Tagged(0, "Song", "Band", 200000), [] {
               EntryFacts gone = Tagged(1, "Song", "Band", 200000);
               gone.readable = false;
               return gone;
           }()}
        << std::vector<DuplicateGroup>{};

    // Rows 0 and 2 are one file; its later copy is not offered again by its tags.
    std::vector<EntryFacts> both{Tagged(0, "Song", "Band", 200000), Tagged(1, "Song", "Band", 200500),
                                 Tagged(2, "Song", "Band", 200000)};
    // Giving row 2 row 0's inode and size makes it the same file as row 0.
    both[2].inode = both[0].inode;
    both[2].size = both[0].size;
    QTest::newRow("tags among the copies that stay")
        << both << std::vector<DuplicateGroup>{Group(K::SameFile, {0, 2}), Group(K::SameTags, {0, 1})};
}

void tst_Duplicates::groups()
{
    QFETCH(std::vector<EntryFacts>, facts);
    QFETCH(std::vector<DuplicateGroup>, expected);
    QCOMPARE(GroupDuplicates(facts), expected);
}

void tst_Duplicates::laterCopies()
{
    using K = DuplicateKind;
    const std::vector<DuplicateGroup> groups{Group(K::SameFile, {1, 4}), Group(K::SameContent, {2, 3, 7}),
                                             Group(K::SameTags, {1, 5})};
    // Every row after the first of each group, merged and sorted: {4} from the first group, {3, 7}
    // from the second and {5} from the third. The flags pick groups, so true, false, true gives 4
    // and 5.
    QCOMPARE(LaterCopies(groups), (std::vector<int>{3, 4, 5, 7}));
    QCOMPARE(LaterCopies(groups, {true, false, true}), (std::vector<int>{4, 5}));
    QCOMPARE(LaterCopies(groups, {false, false, false}), std::vector<int>{});
}

void tst_Duplicates::stillStanding()
{
    using K = DuplicateKind;
    const std::vector<DuplicateGroup> groups{Group(K::SameContent, {0, 2, 3}), Group(K::SameFile, {1, 4})};
    const std::vector<std::string> searched{"a", "b", "a2", "a3", "b"};
    // Row 2 now names another file, row 4 is gone.
    QCOMPARE(StillStanding(groups, searched, {"a", "b", "c", "a3"}),
             (std::vector<DuplicateGroup>{Group(K::SameContent, {0, 3})}));
    // When nothing has changed, every group stands as it was.
    QCOMPARE(StillStanding(groups, searched, searched), groups);
}

void tst_Duplicates::digestFollowsTheBytes()
{
    QTemporaryDir dir;
    // Three whole pieces plus 5 bytes, so the digest must also cover a partial last piece.
    const qint64 size = 3 * kDigestPiece + 5;
    QByteArray bytes(size, 'a');
    const auto write = [&dir](const QString& name, const QByteArray& data) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size()
                   ? QFile::encodeName(dir.filePath(name)).toStdString()
                   : std::string();
    };
    const std::string a = write("a", bytes);
    const std::string b = write("b", bytes);
    // Only the final byte differs, so the digests can differ only if the very end was read.
    bytes[size - 1] = 'b';
    const std::string lastByte = write("c", bytes);
    QVERIFY(!a.empty() && !b.empty() && !lastByte.empty());
    const auto digest = [](const std::string& path, qint64 from = 0, ContentDigest start = InitialDigest()) {
        ContentDigest value = start;
        // The helper yields a default ContentDigest when DigestFile fails.
        return DigestFile(path, from, 3 * kDigestPiece + 5, &value) ? value : ContentDigest{};
    };
    QCOMPARE(digest(a), digest(b));
    QVERIFY(digest(a) != digest(lastByte));
    // Carried on after the first piece, it is the digest of the whole.
    ContentDigest first = InitialDigest();
    QVERIFY(DigestFile(a, 0, kDigestPiece, &first));
    // Continuing from the state left after the first piece gives the digest of the whole file, so
    // the digest can be built up one piece at a time.
    QCOMPARE(digest(a, kDigestPiece, first), digest(a));
    // Stopped, it says so.
    ContentDigest stopped = InitialDigest();
    // A progress callback that returns false stops the digest, and DigestFile returns false.
    QVERIFY(!DigestFile(a, 0, size, &stopped, [](qint64) { return false; }));
    ContentDigest none = InitialDigest();
    // A file that does not exist also makes DigestFile return false.
    QVERIFY(!DigestFile(QFile::encodeName(dir.filePath("none")).toStdString(), 0, 10, &none));
}

void tst_Duplicates::searchesRealFiles()
{
    QTemporaryDir dir;
    const auto path = [&dir](const QString& name) { return QFile::encodeName(dir.filePath(name)).toStdString(); };
    const auto write = [&dir](const QString& name, const QByteArray& data) {
        QDir().mkpath(QFileInfo(dir.filePath(name)).path());
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    };
    // Larger than a piece, so that the rest is compared too.
    QByteArray song(kDigestPiece + 1000, 's');
    // Every seventh byte is varied, so the content is not one repeated byte.
    for (qsizetype i = 0; i < song.size(); i += 7)
        song[i] = char(i);
    QByteArray lastDiffers = song;
    // A copy changed only in its last byte and one changed only in its first byte must both stay
    // out of the song's group. That holds only if both the first piece and the rest are compared.
    lastDiffers[lastDiffers.size() - 1] ^= 1;
    QByteArray firstDiffers = song;
    firstDiffers[0] ^= 1;
    QVERIFY(write("Song.mp3", song));
    QVERIFY(write("Copies/Other name.mp3", song));
    QVERIFY(write("last.mp3", lastDiffers));
    QVERIFY(write("first.mp3", firstDiffers));
    QVERIFY(write("empty1.mp3", {}));
    QVERIFY(write("empty2.mp3", {}));
    // A symbolic link to Song.mp3, listed as row 9.
    QVERIFY(QFile::link(dir.filePath("Song.mp3"), dir.filePath("link.mp3")));
    QVERIFY(::mkfifo(path("pipe.mp3").c_str(), 0600) == 0);
    QVERIFY(QDir().mkpath(dir.filePath("folder.mp3")));
    QVERIFY(write("small.mp3", "tiny"));
    QVERIFY(write("small copy.mp3", "tiny"));

    // Rows: 0 Song, 1 pipe, 2 last, 3 empty1, 4 Other name, 5 gone, 6 folder, 7 blank, 8 first, 9
    // link, 10 empty2, 11 pipe, 12 Song again, 13 small, 14 gone, 15 small copy.
    const std::vector<std::string> paths{path("Song.mp3"),   path("pipe.mp3"),       path("last.mp3"),
                                         path("empty1.mp3"), path("Copies/Other name.mp3"),
                                         path("gone.mp3"),   path("folder.mp3"),     "",
                                         path("first.mp3"),  path("link.mp3"),       path("empty2.mp3"),
                                         path("pipe.mp3"),   path("Song.mp3"),       path("small.mp3"),
                                         path("gone.mp3"),   path("small copy.mp3")};
    DuplicatesJob job;
    QSignalSpy finished(&job, &DuplicatesJob::finished);
    job.start(paths);
    QVERIFY(job.isRunning());
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!job.isRunning());
    const auto outcome = finished.at(0).at(0).value<DuplicatesOutcome>();
    // The original, the copy, the link and the repeated path all form one content group. The empty
    // files (rows 3 and 10) are not grouped, and files smaller than a piece are still compared.
    QCOMPARE(outcome.groups, (std::vector<DuplicateGroup>{{DuplicateKind::SameContent, {0, 4, 9, 12}},
                                                          {DuplicateKind::SameContent, {13, 15}}}));
    // The pipe twice, the missing file twice, the folder and the blank line.
    QCOMPARE(outcome.missing, 6);
    // searched returns the input paths unchanged, which StillStanding later compares against the
    // current list.
    QCOMPARE(outcome.searched, paths);
}

void tst_Duplicates::readsTagsAndLengths()
{
    QTemporaryDir dir;
    const auto path = [&dir](const QString& name) { return QFile::encodeName(dir.filePath(name)); };
    // 383 frames play for 10.0 s, 400 for 10.45 s, 440 for 11.49 s.
    QVERIFY(WriteTaggedMp3AtBytes(path("a.mp3"), "Song", "Band", 383));
    QVERIFY(WriteTaggedMp3AtBytes(path("b.mp3"), "SONG ", "band", 400));
    QVERIFY(WriteTaggedMp3AtBytes(path("c.mp3"), "Song", "Band", 440));
    QVERIFY(WriteTaggedMp3AtBytes(path("untagged.mp3"), "", "", 383));
    QVERIFY(WriteTaggedMp3AtBytes(path("untagged2.mp3"), "", "", 384));

    // InspectEntry copies the row it is given into the facts.
    const EntryFacts a = InspectEntry(3, path("a.mp3").toStdString());
    QCOMPARE(a.row, 3);
    QVERIFY(a.readable);
    QCOMPARE(a.title, QString("Song"));
    QCOMPARE(a.artist, QString("Band"));
    QVERIFY2(qAbs(a.lengthMs - 10005) < 60, qPrintable(QString::number(a.lengthMs)));
    QVERIFY(InspectEntry(0, path("untagged.mp3").toStdString()).title.isEmpty());
    // Not audio: readable, without a length.
    QFile text(dir.filePath("notes.mp3"));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("just text") == 9);
    text.close();
    const EntryFacts notes = InspectEntry(0, path("notes.mp3").toStdString());
    QVERIFY(notes.readable);
    QCOMPARE(notes.lengthMs, -1);

    // A download cut short: its tags, then a long stretch of nothing where its frames should be.
    // The search for its last frame gives up within the read budget; the tags are still read.
    QVERIFY(WriteTaggedMp3AtBytes(path("cut.mp3"), "Song", "Band", 10));
    // 8 << 30 bytes is 8 GiB; the file grows with zero bytes after its few frames.
    QVERIFY(QFile::resize(dir.filePath("cut.mp3"), qint64(8) << 30));
    const EntryFacts cut = InspectEntry(0, path("cut.mp3").toStdString());
    QCOMPARE(cut.title, QString("Song"));
    QCOMPARE(cut.lengthMs, -1);
    // Sync bits at its very end but no frame before them: the search for the last frame reads no
    // more than the budget.
    QVERIFY(WriteTaggedMp3AtBytes(path("junk.mp3"), "Song", "Band", 10));
    // 256 << 20 bytes is 256 MiB; only its last two bytes are then set.
    QVERIFY(QFile::resize(dir.filePath("junk.mp3"), qint64(256) << 20));
    {
        QFile junk(dir.filePath("junk.mp3"));
        QVERIFY(junk.open(QIODevice::ReadWrite) && junk.seek(junk.size() - 2) && junk.write("\xFF\xFF") == 2);
    }
    QFile junk(dir.filePath("junk.mp3"));
    QVERIFY(junk.open(QIODevice::ReadOnly));
    int reads = 0;
    // The callback counts reads and always lets reading go on. 1 << 20 is the read budget, one
    // megabyte.
    const std::optional<TrackTags> bounded = ReadTrackTags(junk.handle(), [&reads] { return ++reads > 0; }, 1 << 20);
    QVERIFY(bounded && bounded->artist == "Band");
    QCOMPARE(bounded->lengthMs, -1);
    // A megabyte's worth of TagLib's kilobyte pieces, and a few more.
    QVERIFY2(reads < 1100, qPrintable(QString::number(reads)));
    // Stopped from the start, nothing is read.
    QVERIFY(!ReadTrackTags(junk.handle(), [] { return false; }));

    DuplicatesJob job;
    QSignalSpy finished(&job, &DuplicatesJob::finished);
    // b (10.45 s) is within a second of a (10.0 s), and c (11.49 s) is not. The untagged files
    // have no title or artist. So only rows 2 and 3 are grouped.
    job.start({path("c.mp3").toStdString(), path("untagged.mp3").toStdString(), path("b.mp3").toStdString(),
               path("a.mp3").toStdString(), path("untagged2.mp3").toStdString()});
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).value<DuplicatesOutcome>().groups,
             (std::vector<DuplicateGroup>{{DuplicateKind::SameTags, {2, 3}}}));
}

void tst_Duplicates::cancelAndRestartDeliverOnlyTheLatest()
{
    QTemporaryDir dir;
    // Two large files of equal size, sparse, that take a while to digest.
    const QByteArray big1 = QFile::encodeName(dir.filePath("big1.mp3"));
    const QByteArray big2 = QFile::encodeName(dir.filePath("big2.mp3"));
    // 1 << 31 bytes is 2 GiB each, with equal sizes, so both would have to be digested.
    QVERIFY(WriteMp3AtBytes(big1, qint64(1) << 31));
    QVERIFY(WriteMp3AtBytes(big2, qint64(1) << 31));
    const std::vector<std::string> slow{big1.toStdString(), big2.toStdString()};
    const std::string small = QFile::encodeName(dir.filePath("s.mp3")).toStdString();
    QVERIFY(WriteMp3AtBytes(QByteArray::fromStdString(small), 100));

    DuplicatesJob job;
    QSignalSpy finished(&job, &DuplicatesJob::finished);
    job.start(slow);
    job.cancel();
    QVERIFY(!job.isRunning());
    // waitForDone lets the cancelled work on the pool end, and qWait gives any queued signal time
    // to arrive before the count is checked.
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(20);
    QCOMPARE(finished.size(), 0);

    // A new start while one runs: only the new one's outcome comes.
    job.start(slow);
    // The second start replaces the first while it runs. The same small path twice is one file, so
    // its outcome is a SameFile group {0, 1}.
    job.start({small, small});
    QTRY_COMPARE(finished.size(), 1);
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(20);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).value<DuplicatesOutcome>().groups,
             (std::vector<DuplicateGroup>{{DuplicateKind::SameFile, {0, 1}}}));
}

QTEST_GUILESS_MAIN(tst_Duplicates)
#include "tst_duplicates.moc"
