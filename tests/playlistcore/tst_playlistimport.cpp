/*
 * Tests ReadForeignPlaylist and ImportPlaylistFile on playlists written by other players. init
 * builds a fresh temporary folder of empty audio files, one named by bytes that are not UTF-8, and
 * cleanup removes that one by hand. m_root keeps the folder path as raw bytes, and rows write {}
 * where that path belongs. The lines rows check the resolved paths and the missing and skipped
 * counts. Separate tests check the skipped-reason examples, progress and cancellation on a large
 * file, and the error text for files that are refused.
 */
#include "playlistimport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What stands where a playlist is opened.
enum class RefusedFile { Folder, Fifo, Huge, Binary, Absent };
// Registered so RefusedFile can serve as a QTest data column.
Q_DECLARE_METATYPE(RefusedFile)

// Playlists from other players: line ends, comments, relative entries, URLs, encodings, and
// files that are no playlist at all.
class tst_PlaylistImport final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lines_data();
    void lines();
    void skippedReasonsListFirstFew();
    void skippedReasonsInWords();
    void largeImportReportsAndStops();
    void refusedFiles_data();
    void refusedFiles();

private:
    // Recreated by each init, so every test and every data row starts in an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The folder path as encoded bytes, the form that the import functions take and return.
    std::string m_root;
};

namespace {

// By its bytes, which need not be UTF-8.
bool touch(const QByteArray& path)
{
    // Creates or empties the file; the result is true only when both open and close succeed.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    return fd >= 0 && ::close(fd) == 0;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void tst_PlaylistImport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Encoded with QFile::encodeName, so paths built from it match the bytes on disk.
    m_root = QFile::encodeName(m_dir->path()).toStdString();
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("sub")));
    // The names cover a subfolder, a space, a multi-byte UTF-8 name and a name that is not UTF-8.
    for (const char* name : {"/a.mp3", "/sub/b.mp3", "/x y.mp3", "/\xC3\xBC.mp3", "/\xE9t\xE9.mp3"})
        QVERIFY(touch(QByteArray::fromStdString(m_root) + name));
}

void tst_PlaylistImport::cleanup()
{
    // QTemporaryDir cannot remove a name that is not UTF-8.
    ::unlink((m_root + "/\xE9t\xE9.mp3").c_str());
}

void tst_PlaylistImport::lines_data()
{
    // {} stands for the playlist's folder.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("skipped");

    // The result for a playlist listing a.mp3 and then sub/b.mp3, both of which exist.
    const QByteArrayList ab{"{}/a.mp3", "{}/sub/b.mp3"};
    // utf8 false is the m3u reading, which keeps bytes as they are; true is the m3u8 reading,
    // which skips lines that are not UTF-8.
    QTest::newRow("LF") << QByteArray("a.mp3\nsub/b.mp3\n") << false << ab << 0 << 0;
    QTest::newRow("CR") << QByteArray("a.mp3\rsub/b.mp3\r") << false << ab << 0 << 0;
    QTest::newRow("CRLF, last line open") << QByteArray("a.mp3\r\nsub/b.mp3") << false << ab << 0 << 0;
    // The BOM, #EXT lines and blank or space-only lines are dropped and not counted as skipped.
    QTest::newRow("BOM, directives, blanks")
        << QByteArray("\xEF\xBB\xBF#EXTM3U\r\n\r\n#EXTINF:123,Artist - A\r\na.mp3\r\n   \r\n#EXTINF:9,B\r\nsub/b.mp3\r\n")
        << true << ab << 0 << 0;
    QTest::newRow("absolute") << QByteArray("{}/sub/b.mp3\n") << false << QByteArrayList{"{}/sub/b.mp3"} << 0 << 0;
    QTest::newRow("dots resolved") << QByteArray("./sub/../a.mp3\n") << false << QByteArrayList{"{}/a.mp3"} << 0 << 0;
    QTest::newRow("file URL") << QByteArray("file://{}/x%20y.mp3\nfile://localhost{}/a.mp3\n") << false
                              << QByteArrayList{"{}/x y.mp3", "{}/a.mp3"} << 0 << 0;
    // A file URL naming a host other than localhost is skipped, not counted as missing.
    QTest::newRow("file URL of another host") << QByteArray("file://server/share/a.mp3\n") << false
                                              << QByteArrayList{} << 0 << 1;
    QTest::newRow("backslashes tried as slashes") << QByteArray("sub\\b.mp3\r\n") << false
                                                  << QByteArrayList{"{}/sub/b.mp3"} << 0 << 0;
    // When no file is found, the entry is kept as written and counted in missing.
    QTest::newRow("drive letter kept when not found") << QByteArray("C:\\Music\\gone.mp3\r\n") << false
                                                      << QByteArrayList{"C:\\Music\\gone.mp3"} << 1 << 0;
    QTest::newRow("missing relative entry resolved") << QByteArray("gone.mp3\n") << false
                                                     << QByteArrayList{"{}/gone.mp3"} << 1 << 0;
    // The two web addresses, in either letter case, and notes.txt make 3 skipped; sub/b.MP3 is
    // accepted but counts as missing, because the file on disk is b.mp3.
    QTest::newRow("web addresses and other files skipped")
        << QByteArray("http://radio.example/a.mp3\nHTTPS://x/y.mp3\nnotes.txt\nsub/b.MP3\n") << false
        << QByteArrayList{"{}/sub/b.MP3"} << 1 << 3;
    QTest::newRow("m3u8 is UTF-8") << QByteArray("\xC3\xBC.mp3\n") << true << QByteArrayList{"{}/\xC3\xBC.mp3"} << 0 << 0;
    QTest::newRow("m3u8 line not UTF-8 skipped") << QByteArray("\xE9t\xE9.mp3\na.mp3\n") << true
                                                 << QByteArrayList{"{}/a.mp3"} << 0 << 1;
    QTest::newRow("m3u bytes kept") << QByteArray("\xE9t\xE9.mp3\n") << false << QByteArrayList{"{}/\xE9t\xE9.mp3"} << 0 << 0;
    QTest::newRow("indented tag lines") << QByteArray("\t\t#EXTINF:12,A\r\n  #EXTM3U\r\na.mp3\r\n") << false
                                        << QByteArrayList{"{}/a.mp3"} << 0 << 0;
    // Percent-escaped control bytes in the first two URLs get them skipped, while the capitalised
    // FILE scheme is still read as a file URL.
    QTest::newRow("escaped control characters skipped")
        << QByteArray("file://{}/a.mp3%00.mp3\nfile:///x%0D/etc/passwd.mp3\nFILE://{}/a.mp3\n") << false
        << QByteArrayList{"{}/a.mp3"} << 0 << 2;
    // The line's byte matches no file as written, yet the result is the UTF-8 name that init
    // created.
    QTest::newRow("1252 bytes found under the UTF-8 name") << QByteArray("\xFC.mp3\n") << false
                                                           << QByteArrayList{"{}/\xC3\xBC.mp3"} << 0 << 0;
    // x%20y.mp3 followed by a space does not exist as written; the file is found once the escape
    // is decoded and the space dropped.
    QTest::newRow("escapes and white space tried off") << QByteArray("x%20y.mp3 \r\n") << false
                                                       << QByteArrayList{"{}/x y.mp3"} << 0 << 0;
    // Missing entries keep their place among the found ones, and a repeated entry is returned each
    // time.
    QTest::newRow("missing folders between found files")
        << QByteArray("gone/x.mp3\nsub/b.mp3\ngone/y.mp3\nsub/b.mp3\n") << false
        << QByteArrayList{"{}/gone/x.mp3", "{}/sub/b.mp3", "{}/gone/y.mp3", "{}/sub/b.mp3"} << 2 << 0;
    QTest::newRow("empty") << QByteArray() << false << QByteArrayList{} << 0 << 0;
}

void tst_PlaylistImport::lines()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, utf8);
    QFETCH(QByteArrayList, expected);
    QFETCH(int, missing);
    QFETCH(int, skipped);

    const QByteArray root = QByteArray::fromStdString(m_root);
    // The placeholder is replaced in both the text and the expected paths, so the rows hold no
    // machine-specific path.
    text.replace("{}", root);
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const ImportedPlaylist result = ReadForeignPlaylist(buffer, m_root, utf8);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QByteArrayList paths;
    for (const std::string& path : result.paths)
        paths << QByteArray::fromStdString(path);
    for (QByteArray& path : expected)
        path.replace("{}", root);
    QCOMPARE(paths, expected);
    QCOMPARE(result.missing, missing);
    QCOMPARE(result.skipped, skipped);
    // Each skipped line here yields one example, because no row skips more than the five examples
    // kept.
    QCOMPARE(result.skippedExamples.size(), skipped);
}

void tst_PlaylistImport::skippedReasonsListFirstFew()
{
    QByteArray text;
    // Eight web addresses plus an image make nine skipped lines, but only the first five examples
    // are kept, in file order, each with its reason.
    for (int i = 0; i < 8; ++i)
        text += "http://radio.example/" + QByteArray::number(i) + ".mp3\n";
    text += "cover.jpg\n";
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const ImportedPlaylist result = ReadForeignPlaylist(buffer, m_root, false);
    QCOMPARE(result.skipped, 9);
    QCOMPARE(result.skippedExamples.size(), 5);
    QCOMPARE(result.skippedExamples.first(), QStringLiteral("http://radio.example/0.mp3 (a web address)"));
    QVERIFY(result.paths.empty());
}

void tst_PlaylistImport::skippedReasonsInWords()
{
    // The 5000-byte line is longer than any path; its example is cut to 200 characters plus an
    // ellipsis, and the invalid byte shows as the replacement character.
    QByteArray text("file://server/a.mp3\nfile:///m/a%00.mp3\n\xE9.mp3\n" + QByteArray(5000, 'x') + "\n");
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const ImportedPlaylist result = ReadForeignPlaylist(buffer, m_root, true);
    QCOMPARE(result.skippedExamples,
             QStringList({"file://server/a.mp3 (a file on another computer)",
                          "file:///m/a%00.mp3 (holds a control character)", "\uFFFD.mp3 (not UTF-8 text)",
                          QString(200, 'x') + "... (longer than any path)"}));
}

void tst_PlaylistImport::largeImportReportsAndStops()
{
    const QString path = m_dir->filePath(QStringLiteral("big.m3u"));
    QByteArray text;
    // Repeats an 18-byte chunk of two entries until it reaches 512 KiB, so progress is reported
    // more than once.
    while (text.size() < 512 * 1024)
        text += "a.mp3\r\nsub/b.mp3\r\n";
    QVERIFY(writeFile(path, text));
    QList<qint64> done;
    ImportControl control;
    control.progress = [&done, &text](qint64 read, qint64 total) {
        QCOMPARE(total, text.size());
        done << read;
    };
    const ImportedPlaylist all = ImportPlaylistFile(QFile::encodeName(path).toStdString(), control);
    // Two entries per 18 bytes gives size / 9; the text ends on a whole chunk, so the division is
    // exact.
    QCOMPARE(all.paths.size(), std::size_t(text.size() / 9));
    QCOMPARE(all.missing, 0);
    QVERIFY(done.size() > 1);
    // The last report equals the total size, so progress reaches the end.
    QCOMPARE(done.back(), text.size());

    // Starts returning true after the fourth report; the import then stops with no paths, sets
    // cancelled and sets an error.
    control.cancelled = [&done] { return done.size() > 3; };
    done.clear();
    const ImportedPlaylist stopped = ImportPlaylistFile(QFile::encodeName(path).toStdString(), control);
    QVERIFY(stopped.cancelled);
    QVERIFY(!stopped.error.isEmpty());
    QVERIFY(stopped.paths.empty());
    QCOMPARE(done.size(), 4);
}

void tst_PlaylistImport::refusedFiles_data()
{
    QTest::addColumn<RefusedFile>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << RefusedFile::Folder << "Is a directory";
    // Folder and absent use the system's message; the other three use the import's own wording.
    QTest::newRow("FIFO") << RefusedFile::Fifo << "it is not a file but a pipe, a device or the like";
    QTest::newRow("huge") << RefusedFile::Huge << "it is too large to be a playlist";
    QTest::newRow("binary") << RefusedFile::Binary << "it holds binary data, not lines of text";
    QTest::newRow("absent") << RefusedFile::Absent << "No such file or directory";
}

void tst_PlaylistImport::refusedFiles()
{
    QFETCH(RefusedFile, kind);
    QFETCH(QString, reason);
    const QString path = m_dir->filePath(QStringLiteral("list.m3u"));
    switch (kind) {
    case RefusedFile::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case RefusedFile::Fifo:
        // Nobody writes to it: a blocking open would never return.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case RefusedFile::Huge: {
        QFile file(path);
        // resize grows the file to 65 MiB without writing data, past the size the import accepts.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(65 * 1024 * 1024));
        break;
    }
    case RefusedFile::Binary:
        // The explicit length 12 keeps the NUL bytes, where the char* constructor would stop at
        // the first one.
        QVERIFY(writeFile(path, QByteArray("a.mp3\n\x00\x01\x02\x89PNG", 12)));
        break;
    case RefusedFile::Absent:
        break;
    }
    // Called with the default control: no progress callback and no cancellation.
    const ImportedPlaylist result = ImportPlaylistFile(QFile::encodeName(path).toStdString());
    QCOMPARE(result.error, reason);
    QVERIFY(result.paths.empty());
}

QTEST_GUILESS_MAIN(tst_PlaylistImport)
#include "tst_playlistimport.moc"
