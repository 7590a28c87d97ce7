/*
 * Tests the playlist file layer in two stages. WritePlaylist and ReadPlaylist run on in-memory
 * buffers to fix the byte format: CR LF after every entry on write, CR or CR LF ending a line on
 * read, and entry bytes passed through untouched. ReadPlaylistFile, SavePlaylistFile and
 * SavePlaylistWithCopy then run on real files inside a QTemporaryDir. These checks cover which
 * kinds of path may be read, that a failed save leaves the earlier contents with no extra file
 * beside it, and how written and failedPath report each write. SaveFailureText is checked last, on
 * a hand-built result.
 */
#include "playlistfile.h"
#include "savefailure.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

// What stands where a playlist is read.
enum class PlacedFile { File, LinkToFile, Missing, Folder, Fifo, LinkToFifo };
// Registered so PlacedFile can serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(PlacedFile)

class tst_PlaylistFile final : public QObject {
    Q_OBJECT

private slots:
    void writeFormat_data();
    void writeFormat();
    void readRules_data();
    void readRules();
    void readWhatWasWritten();
    void entryWithCrIsNeverWritten();
    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();
    void saveReplacesWholeFile();
    void failedSaveKeepsPreviousFile_data();
    void failedSaveKeepsPreviousFile();
    void failedSaveWhereNoFileCanBe_data();
    void failedSaveWhereNoFileCanBe();
    void saveWithCopy_data();
    void saveWithCopy();
    void copyThatFailsKeepsChosenFile();
    void chosenThatFailsWritesNoCopy();
    void failureMessage_data();
    void failureMessage();
};

namespace {

// Returns the marker "<unreadable>" when the open fails, so a missing file can never compare equal
// to an expected empty playlist.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// True only when the file opened and every byte was written; a short write counts as failure.
bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void tst_PlaylistFile::writeFormat_data()
{
    QTest::addColumn<QByteArrayList>("entries");
    QTest::addColumn<QByteArray>("bytes");

    // No entries means no line end at all, not a lone CR LF.
    QTest::newRow("empty list is 0 bytes") << QByteArrayList{} << QByteArray();
    QTest::newRow("CR LF after every line, the last too")
        << QByteArrayList{"/music/a.mp3", "C:\\Music\\b c.mp3"}
        << QByteArray("/music/a.mp3\r\nC:\\Music\\b c.mp3\r\n");
    // Leading spaces, quotes and a hash are written exactly as given; nothing is escaped or
    // quoted.
    QTest::newRow("text exactly, no quoting")
        << QByteArrayList{" lead \"q\" #x"} << QByteArray(" lead \"q\" #x\r\n");
    // Entry bytes are not checked as text: a sequence that is not valid UTF-8 is written
    // unchanged.
    QTest::newRow("bytes as they are")
        << QByteArrayList{"/m/Caf\xc3\xa9.mp3", "/m/bad\xff\xfename.mp3"}
        << QByteArray("/m/Caf\xc3\xa9.mp3\r\n/m/bad\xff\xfename.mp3\r\n");
}

void tst_PlaylistFile::writeFormat()
{
    QFETCH(QByteArrayList, entries);
    QFETCH(QByteArray, bytes);
    // With no array set, the buffer owns an internal one, which data() returns after the write.
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(WritePlaylist(buffer, entries));
    QCOMPARE(buffer.data(), bytes);
}

void tst_PlaylistFile::readRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("entries");

    QTest::newRow("empty file") << QByteArray() << QByteArrayList{};
    QTest::newRow("last line without line end") << QByteArray("a\r\nb") << QByteArrayList{"a", "b"};
    QTest::newRow("final line end gives no extra entry") << QByteArray("a\r\nb\r\n") << QByteArrayList{"a", "b"};
    QTest::newRow("blank line in the middle") << QByteArray("a\r\n\r\nb\r\n") << QByteArrayList{"a", "", "b"};
    QTest::newRow("only a line end") << QByteArray("\r\n") << QByteArrayList{""};
    // A bare LF does not end a line on read, so "a\nb\r\nc" gives the two entries "a\nb" and "c".
    QTest::newRow("LF alone stays in the text") << QByteArray("a\nb\r\nc") << QByteArrayList{"a\nb", "c"};
    QTest::newRow("LF alone at the end") << QByteArray("a\n") << QByteArrayList{"a\n"};
    QTest::newRow("LF after LF") << QByteArray("a\r\n\nb") << QByteArrayList{"a", "\nb"};
    // A CR not followed by LF also ends a line, and the CR at the very end adds no empty entry.
    QTest::newRow("CR alone ends a line") << QByteArray("a\rb\r") << QByteArrayList{"a", "b"};
    // The first CR ends "a", and the CR LF after it ends an empty line, so a blank entry sits
    // between a and b.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QByteArrayList{"a", "", "b"};
    // The reader treats no line as a comment; directive lines come back as ordinary entries.
    QTest::newRow("hash lines are entries") << QByteArray("#EXTM3U\r\n#x\r\n/m/a.mp3")
                                            << QByteArrayList{"#EXTM3U", "#x", "/m/a.mp3"};
    QTest::newRow("spaces kept") << QByteArray("  a  \r\n") << QByteArrayList{"  a  "};
    QTest::newRow("bytes that are not UTF-8 kept") << QByteArray("/m/Caf\xe9\r\n/m/\xff\xfe.mp3")
                                                   << QByteArrayList{"/m/Caf\xe9", "/m/\xff\xfe.mp3"};
}

void tst_PlaylistFile::readRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, entries);
    // The buffer reads the fetched array in place, which lives until the end of this function.
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(ReadPlaylist(buffer).entries, entries);
}

void tst_PlaylistFile::readWhatWasWritten()
{
    // Holds a valid two-byte UTF-8 sequence and a lone high byte, so the round trip is shown to
    // keep raw bytes.
    const QByteArrayList entries{"/m/a.mp3", "/m/b b.mp3", "/m/\xc3\xbc.mp3", "/m/\xfc.mp3"};
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::ReadWrite));
    QVERIFY(WritePlaylist(buffer, entries));
    // Rewinds first: after the write the position sits at the end, and the read would see nothing.
    buffer.seek(0);
    QCOMPARE(ReadPlaylist(buffer).entries, entries);
}

void tst_PlaylistFile::entryWithCrIsNeverWritten()
{
    // Such a name can come from a folder listing; written, it would read back as two entries.
    const QByteArrayList entries{"/m/a.mp3", "/m/x\r/etc/b.mp3"};
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    // The status gives the zero-based index of the offending entry, and the buffer stays empty:
    // even the valid entry before it is not written.
    const ListsFormat::WriteStatus status = ListsFormat::write(buffer, entries);
    QCOMPARE(status.error, ListsFormat::WriteError::LineBreakInEntry);
    QCOMPARE(status.entry, 1);
    QVERIFY(buffer.data().isEmpty());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.m3u");
    QVERIFY(writeRaw(path, "/m/old.mp3\r\n"));
    const PlaylistSaveResult result = SavePlaylistFile(path, entries);
    QVERIFY(!result.ok());
    // The user message counts entries from one, so index 1 shows as "entry 2".
    QVERIFY2(result.error.contains("entry 2") && result.error.contains("line break"), qPrintable(result.error));
    // The earlier file keeps its contents, and the directory listing shows that no temporary file
    // remains.
    QCOMPARE(contents(path), QByteArray("/m/old.mp3\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.m3u"});
}

void tst_PlaylistFile::readsOnlyRegularFiles_data()
{
    QTest::addColumn<PlacedFile>("kind");
    QTest::addColumn<bool>("read");
    QTest::newRow("regular file") << PlacedFile::File << true;
    QTest::newRow("link to a regular file") << PlacedFile::LinkToFile << true;
    QTest::newRow("missing") << PlacedFile::Missing << false;
    QTest::newRow("folder") << PlacedFile::Folder << false;
#ifdef Q_OS_UNIX
    // Opening either for reading used to wait until something wrote to the FIFO.
    QTest::newRow("FIFO") << PlacedFile::Fifo << false;
    QTest::newRow("link to a FIFO") << PlacedFile::LinkToFifo << false;
#endif
}

void tst_PlaylistFile::readsOnlyRegularFiles()
{
    QFETCH(PlacedFile, kind);
    QFETCH(bool, read);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // real.m3u is the link target for LinkToFile and stands beside Mix.m3u in every row.
    QVERIFY(writeRaw(dir.filePath("real.m3u"), "/m/a.mp3\r\n"));
    const QString path = dir.filePath("Mix.m3u");
    switch (kind) {
    case PlacedFile::File:
        QVERIFY(writeRaw(path, "/m/a.mp3\r\n"));
        break;
    case PlacedFile::LinkToFile:
        QVERIFY(QFile::link(dir.filePath("real.m3u"), path));
        break;
    case PlacedFile::Missing:
        break;
    case PlacedFile::Folder:
        QVERIFY(QDir(dir.path()).mkdir("Mix.m3u"));
        break;
    case PlacedFile::Fifo:
    case PlacedFile::LinkToFifo:
#ifdef Q_OS_UNIX
        // The FIFO is made under another name and then moved or linked, so both FIFO rows share
        // one setup.
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
        if (kind == PlacedFile::Fifo)
            QVERIFY(QFile::rename(dir.filePath("pipe"), path));
        else
            QVERIFY(QFile::link(dir.filePath("pipe"), path));
#endif
        break;
    }

    const PlaylistReadResult result = ReadPlaylistFile(path);
    QCOMPARE(result.ok(), read);
    // A refused read gives no entries at all, not a partial list.
    QCOMPARE(result.entries, read ? QByteArrayList{"/m/a.mp3"} : QByteArrayList{});
    if (!read)
        QVERIFY(!result.error.isEmpty());
}

void tst_PlaylistFile::saveReplacesWholeFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.m3u");
    // 500 bytes of filler would show up as a leftover tail if the save only overwrote the start.
    QVERIFY(writeRaw(path, QByteArray(500, 'x')));

    const PlaylistSaveResult saved = SavePlaylistFile(path, {"/m/a.mp3"});
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    QCOMPARE(saved.written, QStringList{path});
    QCOMPARE(contents(path), QByteArray("/m/a.mp3\r\n"));

    // Saving an empty list leaves a zero-byte file rather than removing it; a missing file would
    // read as "<unreadable>".
    QVERIFY(SavePlaylistFile(path, {}).ok());
    QCOMPARE(contents(path), QByteArray());
}

void tst_PlaylistFile::failedSaveKeepsPreviousFile_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("sizeLimit");
    // Each entry is about 45 bytes, so 2000 of them come to roughly 90 KB, far past 4096 bytes;
    // the write fails partway through.
    QTest::newRow("fails while writing") << 2000 << 4096;
    // Smaller than the file's buffer: nothing fails before the final flush, as on a full disk.
    QTest::newRow("fails only at the flush") << 3 << 16;
}

void tst_PlaylistFile::failedSaveKeepsPreviousFile()
{
#ifdef Q_OS_UNIX
    QFETCH(int, entries);
    QFETCH(int, sizeLimit);
    // A file size limit makes the write fail part way; it holds for root too.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.m3u");
    const QByteArray previous("/m/old.mp3\r\n");
    QVERIFY(writeRaw(path, previous));
    QByteArrayList playlist;
    for (int i = 0; i < entries; ++i)
        playlist << "/music/a rather long folder name/track " + QByteArray::number(i) + ".mp3";

    // The current limit is saved so it can be restored at once after the save; later writes in
    // this test depend on that.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = static_cast<rlim_t>(sizeLimit);
    // With SIGXFSZ ignored, passing the limit makes the write fail with EFBIG instead of ending
    // the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const PlaylistSaveResult result = SavePlaylistFile(path, playlist);
    // Restored before any QVERIFY, so a failing check cannot leave the process with the small
    // limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!result.ok());
    // failedPath names the file that could not be written.
    QCOMPARE(result.failedPath, path);
    // The system's own reason, as for a full disk, not a generic one.
    QVERIFY2(result.error.contains(qt_error_string(EFBIG)), qPrintable(result.error));
    QVERIFY(result.written.isEmpty());
    QCOMPARE(contents(path), previous);
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.m3u"});
#else
    QSKIP("Needs a file size limit");
#endif
}

void tst_PlaylistFile::failedSaveWhereNoFileCanBe_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("a folder stands in place of the file") << QStringLiteral("folder.m3u");
    QTest::newRow("parent is a regular file") << QStringLiteral("plain/list.m3u");
    QTest::newRow("parent folder missing") << QStringLiteral("gone/list.m3u");
}

void tst_PlaylistFile::failedSaveWhereNoFileCanBe()
{
    QFETCH(QString, relativePath);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Every row sets up the same obstacles: a non-empty folder called folder.m3u and a regular
    // file called plain; "gone" is never created.
    QVERIFY(QDir(dir.path()).mkpath("folder.m3u/inside"));
    QVERIFY(writeRaw(dir.filePath("plain"), "keep"));

    const QString path = dir.filePath(relativePath);
    const PlaylistSaveResult result = SavePlaylistFile(path, {"/m/a.mp3"});
    QVERIFY(!result.ok());
    QCOMPARE(result.failedPath, path);
    QVERIFY(!result.error.isEmpty());
    // The failed save must leave the folder and the plain file as they were.
    QVERIFY(QFileInfo(dir.filePath("folder.m3u/inside")).isDir());
    QCOMPARE(contents(dir.filePath("plain")), QByteArray("keep"));
}

void tst_PlaylistFile::saveWithCopy_data()
{
    // Folders under the fixture: "Lists" is the lists folder, "Other" another one.
    QTest::addColumn<QString>("chosenFolder");
    QTest::addColumn<QString>("listsFolder");
    QTest::addColumn<int>("writes");
    QTest::addColumn<QStringList>("filesWritten");

    // Each row gives the chosen folder, the lists folder, the number of writes reported, and the
    // files that must hold the playlist.
    QTest::newRow("lists folder itself: one write") << "Lists" << "Lists" << 1 << QStringList{"Lists/Mix.m3u"};
    QTest::newRow("another folder: a copy in the lists folder")
        << "Other" << "Lists" << 2 << QStringList{"Other/Mix.m3u", "Lists/Mix.m3u"};
    // The test creates "lists" as a folder of its own beside "Lists", so a name that differs only
    // in case still gets a copy.
    QTest::newRow("lists path spelled in other letter case")
        << "lists" << "Lists" << 2 << QStringList{"lists/Mix.m3u", "Lists/Mix.m3u"};
    // Link is a symlink to Lists, yet two writes are expected, and both paths are reported even
    // though they reach one file.
    QTest::newRow("lists folder reached through another path")
        << "Link" << "Lists" << 2 << QStringList{"Link/Mix.m3u", "Lists/Mix.m3u"};
}

void tst_PlaylistFile::saveWithCopy()
{
    QFETCH(QString, chosenFolder);
    QFETCH(QString, listsFolder);
    QFETCH(int, writes);
    QFETCH(QStringList, filesWritten);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    for (const char* folder : {"Lists", "Other", "lists"})
        QVERIFY(root.mkpath(folder));
    QVERIFY(QFile::link(root.filePath("Lists"), root.filePath("Link")));
    // A playlist of that name is already in the lists folder: it is replaced without a question.
    QVERIFY(writeRaw(root.filePath("Lists/Mix.m3u"), "stale\r\n"));

    // The lists folder is passed with a trailing slash; the copy's path is that folder plus the
    // file name.
    const QString listsDir = root.filePath(listsFolder) + QLatin1Char('/');
    const QString chosen = root.filePath(chosenFolder + "/Mix.m3u");
    const QByteArrayList entries{"/m/a.mp3", "/n/b.mp3"};
    const PlaylistSaveResult result = SavePlaylistWithCopy(chosen, "Mix.m3u", listsDir, entries);

    QVERIFY2(result.ok(), qPrintable(result.error));
    // Counts the reported writes, so writing the chosen file alone is told apart from also writing
    // a copy.
    QCOMPARE(result.written.size(), writes);
    const QByteArray expected("/m/a.mp3\r\n/n/b.mp3\r\n");
    for (const QString& file : filesWritten) {
        QVERIFY(result.written.contains(root.filePath(file)));
        // Both files must hold the new bytes, including Lists/Mix.m3u, which held "stale" before.
        QCOMPARE(contents(root.filePath(file)), expected);
    }
}

// The chosen file is written first: when the copy's folder is missing, the chosen file still holds
// the new playlist and appears in written.
void tst_PlaylistFile::copyThatFailsKeepsChosenFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString chosen = dir.filePath("Mix.m3u");
    const QString listsDir = dir.filePath("Gone") + QLatin1Char('/');
    const PlaylistSaveResult result = SavePlaylistWithCopy(chosen, "Mix.m3u", listsDir, {"/m/a.mp3"});
    QVERIFY(!result.ok());
    // failedPath is the copy's path, built from the lists folder and the given name.
    QCOMPARE(result.failedPath, listsDir + "Mix.m3u");
    QCOMPARE(result.written, QStringList{chosen});
    QCOMPARE(contents(chosen), QByteArray("/m/a.mp3\r\n"));
}

// The reverse order: when the chosen file fails, no copy is attempted, so the lists folder gets no
// Mix.m3u.
void tst_PlaylistFile::chosenThatFailsWritesNoCopy()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString listsDir = dir.path() + QLatin1Char('/');
    const QString chosen = dir.filePath("Gone/Mix.m3u");
    const PlaylistSaveResult result = SavePlaylistWithCopy(chosen, "Mix.m3u", listsDir, {"/m/a.mp3"});
    QVERIFY(!result.ok());
    QCOMPARE(result.failedPath, chosen);
    QVERIFY(result.written.isEmpty());
    QVERIFY(!QFile::exists(listsDir + "Mix.m3u"));
}

void tst_PlaylistFile::failureMessage_data()
{
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("mustSay");
    QTest::addColumn<QStringList>("mustNotSay");
    // With nothing written, the text must say the save failed at failedPath and give the system's
    // reason.
    QTest::newRow("chosen file failed")
        << QStringList{} << QStringList{"could not be saved to \"/x/Mix.m3u\"", "No space left on device"}
        << QStringList{"was saved"};
    // Once the chosen file is written, the text names where it was saved, says only the copy
    // failed, and does not ask for another place.
    QTest::newRow("only the copy failed")
        << QStringList{"/elsewhere/Mix.m3u"}
        << QStringList{"was saved to \"/elsewhere/Mix.m3u\"", "copy in the lists folder, \"/x/Mix.m3u\"",
                       "No space left on device"}
        << QStringList{"could not be saved", "choose another place"};
}

void tst_PlaylistFile::failureMessage()
{
    QFETCH(QStringList, written);
    QFETCH(QStringList, mustSay);
    QFETCH(QStringList, mustNotSay);
    // Built by hand, so SaveFailureText is tested alone, with no file system involved.
    PlaylistSaveResult result;
    result.written = written;
    result.failedPath = "/x/Mix.m3u";
    result.error = "No space left on device";
    const QString text = SaveFailureText(result);
    for (const QString& part : mustSay)
        QVERIFY2(text.contains(part), qPrintable(text));
    for (const QString& part : mustNotSay)
        QVERIFY2(!text.contains(part), qPrintable(text));
}

// Runs the tests under a QCoreApplication; the moc include follows because the QObject class is
// declared in this file.
QTEST_GUILESS_MAIN(tst_PlaylistFile)
#include "tst_playlistfile.moc"
