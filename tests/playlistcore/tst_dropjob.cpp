/*
 * Checks how ExpandDrop turns a list of dropped paths into ordered track paths, and how DropJob
 * runs that expansion on a worker thread. init builds a fresh temporary folder for every test,
 * holding tracks, a sub-folder, a readable playlist and an unreadable one. The tests drop these as
 * absolute paths built by path(). Playlists are expanded where they stand, and folders are walked
 * in browser order. A stop callback ends the work, and DropJob signals finished once per start,
 * with nothing delivered after a cancel.
 */
#include "dropjob.h"
#include "playlistimport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// What a drop stands for once its folders are gone through and its playlists read, on a worker
// thread that a cancel leaves without waiting.
class tst_DropJob final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void playlistsExpandInPlace_data();
    void playlistsExpandInPlace();
    void foldersInBrowserOrder();
    void stopsWhenTold();
    void jobDeliversOnce();
    void cancelDropsResult();

private:
    // Gives the absolute path in the file-system encoding as a std::string, which is the form
    // ExpandDrop and DropJob take.
    std::string path(const QString& relative) const
    {
        return QFile::encodeName(m_dir->filePath(relative)).toStdString();
    }

    // Replaced in init before each test. Resetting the unique_ptr destroys the previous
    // QTemporaryDir, which removes its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Succeeds only if the file opened and every byte was written. An empty array writes 0 bytes,
    // so empty files still succeed.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void tst_DropJob::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath("sub"));
    for (const char* name : {"a.mp3", "sub/b.mp3", "x y.mp3"})
        QVERIFY(writeFile(m_dir->filePath(name), {}));
    // The extension is upper case. The playlist holds two relative entries that exist and one web
    // address.
    QVERIFY(writeFile(m_dir->filePath("good.M3U8"), "#EXTM3U\nsub/b.mp3\nx y.mp3\nhttp://h/z.mp3\n"));
    // Two zero bytes make this a playlist that fails to read.
    QVERIFY(writeFile(m_dir->filePath("bad.m3u"), QByteArray("\x00\x00", 2)));
}

void tst_DropJob::playlistsExpandInPlace_data()
{
    QTest::addColumn<bool>("dropDoubles");
    QTest::addColumn<QStringList>("expected");
    // Trace of the drop: a.mp3, then good.M3U8's two entries in its place, nothing from bad.m3u,
    // then a.mp3 again. With dropDoubles set, the second a.mp3 goes.
    QTest::newRow("doubles kept") << false << QStringList{"a.mp3", "sub/b.mp3", "x y.mp3", "a.mp3"};
    QTest::newRow("the first of each only") << true << QStringList{"a.mp3", "sub/b.mp3", "x y.mp3"};
}

void tst_DropJob::playlistsExpandInPlace()
{
    QFETCH(bool, dropDoubles);
    QFETCH(QStringList, expected);
    const DropExpansion dropped =
        ExpandDrop({path("a.mp3"), path("good.M3U8"), path("bad.m3u"), path("a.mp3")}, dropDoubles);
    std::vector<std::string> paths;
    for (const QString& name : expected)
        paths.push_back(path(name));
    QVERIFY(dropped.paths == paths);
    // named counts every track the drop named before duplicates were removed: 1 + 2 + 0 + 1 = 4.
    QCOMPARE(dropped.named, 4);
    QCOMPARE(dropped.playlists.size(), std::size_t(2));
    const DroppedPlaylist& good = dropped.playlists[0];
    QCOMPARE(good.name, QStringLiteral("good.M3U8"));
    QVERIFY(good.error.isEmpty());
    // entries counts the playlist lines taken as tracks; the web address is counted in skipped
    // instead.
    QCOMPARE(good.entries, 2);
    QCOMPARE(good.skipped, 1);
    QCOMPARE(good.skippedExamples, QStringList{"http://h/z.mp3 (a web address)"});
    QCOMPARE(dropped.playlists[1].name, QStringLiteral("bad.m3u"));
    QVERIFY(!dropped.playlists[1].error.isEmpty());
    QCOMPARE(dropped.playlists[1].entries, 0);
    // Playlist names are recognised by their .m3u or .m3u8 extension in any letter case, with or
    // without a folder.
    QVERIFY(IsPlaylistFileName("/x/List.M3U") && IsPlaylistFileName("l.m3u8") && !IsPlaylistFileName("a.mp3"));
}

void tst_DropJob::foldersInBrowserOrder()
{
    // Each folder's tracks in track-list order, then its sub-folders in the folder browser's
    // order; hidden folders, other files and a folder reached again through a link left out.
    for (const char* folder : {"Box/Disc 2", "Box/disc 1/Bonus", "Box/.hidden"})
        QVERIFY(QDir(m_dir->path()).mkpath(folder));
    for (const char* track : {"Box/Disc 2/b.mp3", "Box/Disc 2/A.mp3", "Box/disc 1/z.mp3", "Box/disc 1/Bonus/x.mp3",
                              "Box/.hidden/h.mp3", "Box/cover.jpg", "Box/top.mp3"})
        QVERIFY(writeFile(m_dir->filePath(track), {}));
    // The link points back to Box, so a walk that followed it would loop.
    QCOMPARE(::symlink(path("Box").c_str(), path("Box/disc 1/Bonus/Again").c_str()), 0);
    // Box/Disc 2 is dropped both inside Box and on its own, yet the expected list holds its tracks
    // once, even with dropDoubles false.
    const DropExpansion dropped = ExpandDrop({path("Box"), path("Box/Disc 2")}, false);
    // The folder's own track top.mp3 comes before its sub-folders. disc 1 sorts before Disc 2 and
    // A.mp3 before b.mp3, whatever their letter case. cover.jpg, .hidden and the link are absent.
    const std::vector<std::string> expected{path("Box/top.mp3"), path("Box/disc 1/z.mp3"),
                                            path("Box/disc 1/Bonus/x.mp3"), path("Box/Disc 2/A.mp3"),
                                            path("Box/Disc 2/b.mp3")};
    QVERIFY(dropped.paths == expected);
    QVERIFY(dropped.playlists.empty());
}

void tst_DropJob::stopsWhenTold()
{
    int asked = 0;
    // The callback returns true to go on. ++asked < 2 is true on the first call and false on the
    // second, so the expansion stops at the second check.
    const DropExpansion dropped = ExpandDrop({path("a.mp3"), path("sub"), path("x y.mp3")}, false, [&asked](int) {
        return ++asked < 2;
    });
    QCOMPARE(asked, 2);
    // A stopped expansion returns nothing at all, not the tracks found before the stop.
    QVERIFY(dropped.paths.empty());
    QCOMPARE(dropped.named, 0);
}

void tst_DropJob::jobDeliversOnce()
{
    DropJob job;
    QSignalSpy finished(&job, &DropJob::finished);
    // sub gives sub/b.mp3, and the playlist gives sub/b.mp3 again plus x y.mp3. With doubles
    // dropped, two paths remain out of three named.
    job.start({path("sub"), path("good.M3U8")}, true);
    QVERIFY(job.isRunning());
    QVERIFY(finished.wait(10000));
    QVERIFY(!job.isRunning());
    const DropExpansion dropped = job.takeResult();
    QVERIFY((dropped.paths == std::vector{path("sub/b.mp3"), path("x y.mp3")}));
    QCOMPARE(dropped.named, 3);
    // No second finished signal arrives. takeResult hands the result over once, and a second call
    // returns an empty result.
    QVERIFY(!finished.wait(100));
    QVERIFY(job.takeResult().paths.empty());
}

void tst_DropJob::cancelDropsResult()
{
    DropJob job;
    QSignalSpy finished(&job, &DropJob::finished);
    job.start({path("sub")}, false);
    // cancel returns without waiting, and the job reports not running at once. The cancelled run
    // never signals.
    job.cancel();
    QVERIFY(!job.isRunning());
    QVERIFY(!finished.wait(200));
    // A new start after a cancel delivers its own result only.
    job.start({path("a.mp3")}, false);
    QVERIFY(finished.wait(10000));
    QVERIFY(job.takeResult().paths == std::vector{path("a.mp3")});
    // Exactly one finished signal was seen, so the cancelled run delivered nothing late.
    QCOMPARE(finished.size(), 1);
}

QTEST_GUILESS_MAIN(tst_DropJob)
#include "tst_dropjob.moc"
