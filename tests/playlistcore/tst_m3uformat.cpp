/*
 * Checks M3uFormat's reading and writing of playlists made by other players. Reads run on a
 * QBuffer or a Trickle device with M3uReadOptions whose isFile answers from a fixed set of paths.
 * Which spelling of an entry is returned, and how many count as missing, therefore depends only on
 * each row's files. Results are compared as byte paths and skip reasons, and writes byte for byte;
 * writtenEntriesReadBack feeds the writer's output back to the reader. The last test reads
 * playlist files from the fixtures folder.
 */
#include "listsformat.h"
#include "m3uformat.h"
#include "trickle.h"

#include <QBuffer>
#include <QTest>

#include <cstring>
#include <set>

using Reason = M3uSkipped::Reason;
// QTest can use an enum as a column type only once QMetaType knows it.
Q_DECLARE_METATYPE(Reason)
Q_DECLARE_METATYPE(M3uEncoding)
Q_DECLARE_METATYPE(M3uLineEnd)

// The reader and writer of other players' playlists, on buffers, with a made-up file system.
class tst_M3uFormat final : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void unicodeSaves_data();
    void unicodeSaves();
    void notText_data();
    void notText();
    void longLines();
    void piecesGiveTheSameEntries();
    void progressAndCancel();
    void write_data();
    void write();
    void writeRefusesWhatNoLineHolds();
    void writtenEntriesReadBack();
    void realPlayersOutput_data();
    void realPlayersOutput();
};

namespace {

// Relative entries are resolved against this folder, so a.mp3 becomes /f/a.mp3.
const std::string kFolder = "/f";

// isFile is true only for exact byte matches in files; the shared_ptr keeps the set alive inside
// the stored lambda after Options returns, and copies of the options share it.
M3uReadOptions Options(const QByteArrayList& files, M3uEncoding encoding = M3uEncoding::OwnBytes)
{
    M3uReadOptions options;
    options.folder = kFolder;
    options.encoding = encoding;
    auto present = std::make_shared<std::set<std::string>>();
    for (const QByteArray& file : files)
        present->insert(file.toStdString());
    options.isFile = [present](const std::string& path) { return present->count(path) > 0; };
    return options;
}

// bytes is taken by value because QBuffer points at a non-const QByteArray; both live until read
// returns.
M3uReadResult Read(QByteArray bytes, const M3uReadOptions& options)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return M3uFormat::read(buffer, options);
}

QByteArrayList Paths(const M3uReadResult& result)
{
    QByteArrayList paths;
    for (const std::string& path : result.paths)
        paths << QByteArray::fromStdString(path);
    return paths;
}

QList<Reason> Reasons(const M3uReadResult& result)
{
    QList<Reason> reasons;
    for (const M3uSkipped& skipped : result.skipped)
        reasons << skipped.reason;
    return reasons;
}

// Writes a byte order mark, then each UTF-16 unit high byte first or low byte first; a character
// outside the BMP is already two units in a QString, so it comes out as a surrogate pair.
QByteArray Utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

} // namespace

void tst_M3uFormat::read_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<M3uEncoding>("encoding");
    QTest::addColumn<QByteArrayList>("files");
    QTest::addColumn<QByteArrayList>("paths");
    QTest::addColumn<int>("missing");
    // missing counts returned paths that isFile didn't find; skipped gives the reason for each
    // refused line, in order.
    QTest::addColumn<QList<Reason>>("skipped");

    const auto bytes = M3uEncoding::OwnBytes;
    const auto utf8 = M3uEncoding::Utf8;
    const QByteArrayList a{"/f/a.mp3"};
    const QList<Reason> none;

    // #EXT lines and other lines starting with # are passed over, leaving a.mp3 as the only entry.
    QTest::newRow("tags and comments") << QByteArray("#EXTM3U\r\n#EXTINF:123,Artist - A\r\n# a note\r\na.mp3\r\n")
                                       << bytes << a << a << 0 << none;
    // Spaces and tabs before # still make a tag or comment line.
    QTest::newRow("indented tag lines") << QByteArray("  #EXTM3U\n\t\t#EXTINF:5,A\n \t#EXTINF:6,B\na.mp3\n") << bytes << a
                                        << a << 0 << none;
    // CR alone, LF alone and CR LF each end one line, and empty lines give nothing: three entries,
    // none present, so missing is 3.
    QTest::newRow("LF, CR and CR LF end lines") << QByteArray("a.mp3\rb.mp3\nc.mp3\r\n\r\n\n") << bytes << QByteArrayList{}
                                                << QByteArrayList{"/f/a.mp3", "/f/b.mp3", "/f/c.mp3"} << 3 << none;

    // Percent escapes must never put a control character into a path.
    QTest::newRow("file URL with NUL") << QByteArray("file:///home/user/secret.txt%00.mp3\n") << bytes << QByteArrayList{}
                                       << QByteArrayList{} << 0 << QList<Reason>{Reason::ControlCharacter};
    QTest::newRow("file URL with CR") << QByteArray("file:///x%0D/etc/passwd.mp3\n") << bytes << QByteArrayList{}
                                      << QByteArrayList{} << 0 << QList<Reason>{Reason::ControlCharacter};
    QTest::newRow("file URL with LF, ESC, DEL")
        << QByteArray("file:///m/a%0Ab.mp3\nfile:///m/%1b[2J.mp3\nfile:///m/%7F.mp3\n") << bytes << QByteArrayList{}
        << QByteArrayList{} << 0 << QList<Reason>(3, Reason::ControlCharacter);
    // A tab written in the line is refused too, even though isFile would find the file.
    QTest::newRow("tab inside a path") << QByteArray("a\tb.mp3\n") << bytes << QByteArrayList{"/f/a\tb.mp3"}
                                       << QByteArrayList{} << 0 << QList<Reason>{Reason::ControlCharacter};
    // A relative entry whose escape would decode to a control character keeps the escape as
    // written and is counted missing.
    QTest::newRow("relative NUL escape stays as written")
        << QByteArray("secret.txt%00.mp3\n") << bytes << QByteArrayList{} << QByteArrayList{"/f/secret.txt%00.mp3"} << 1
        << none;

    // Schemes: checked on what follows file:, in any letter case.
    QTest::newRow("web address behind file:") << QByteArray("file:http:\\\\h\\a.mp3\nfile:HTTP%3A//h/a.mp3\n") << bytes
                                              << QByteArrayList{} << QByteArrayList{} << 0
                                              << QList<Reason>(2, Reason::WebAddress);
    // All three are WebAddress: the scheme is found after leading spaces and in any letter case.
    QTest::newRow("web addresses in any case, indented")
        << QByteArray("HTTPS://x/y.mp3\n  http://radio/a.mp3\nRtsp://s/a.mp3\n") << bytes << QByteArrayList{}
        << QByteArrayList{} << 0 << QList<Reason>(3, Reason::WebAddress);
    // Without file:, an escaped colon does not make a scheme; the entry stays a relative name,
    // with its // folded to one /.
    QTest::newRow("escaped scheme in a relative entry stays a name")
        << QByteArray("http%3A//h/a.mp3\n") << bytes << QByteArrayList{} << QByteArrayList{"/f/http%3A/h/a.mp3"} << 1
        << none;
    // localhost, in any case, counts as this computer, so both URLs give /f/a.mp3.
    QTest::newRow("FILE: in capitals") << QByteArray("FILE:///f/a.mp3\nFile://LocalHost/f/a.mp3\n") << bytes << a
                                       << QByteArrayList{"/f/a.mp3", "/f/a.mp3"} << 0 << none;
    // Any other host gives OtherComputer and no path.
    QTest::newRow("file URL of another host") << QByteArray("file://server/share/a.mp3\n") << bytes << QByteArrayList{}
                                              << QByteArrayList{} << 0 << QList<Reason>{Reason::OtherComputer};
    // %20 is decoded in file URLs, and file: followed by a single slash is accepted.
    QTest::newRow("file URL decoded") << QByteArray("file:///f/x%20y.mp3\nfile:/f/a.mp3\n") << bytes
                                      << QByteArrayList{"/f/x y.mp3", "/f/a.mp3"}
                                      << QByteArrayList{"/f/x y.mp3", "/f/a.mp3"} << 0 << none;

    // Windows paths.
    QTest::newRow("file URL of a drive: no slash before the letter")
        << QByteArray("file:///D:/Music/x%20y.mp3\nfile://C:/Music/z.mp3\n") << bytes << QByteArrayList{}
        << QByteArrayList{"D:/Music/x y.mp3", "C:/Music/z.mp3"} << 2 << none;
    // Drive and share paths are neither resolved against /f nor changed, and both count as
    // missing.
    QTest::newRow("drive and share paths kept as written")
        << QByteArray("C:\\Music\\gone.mp3\r\n\\\\server\\share\\a.mp3\r\n") << bytes << QByteArrayList{}
        << QByteArrayList{"C:\\Music\\gone.mp3", "\\\\server\\share\\a.mp3"} << 2 << none;
    QTest::newRow("relative backslashes found with slashes")
        << QByteArray("sub\\b.mp3\r\n") << bytes << QByteArrayList{"/f/sub/b.mp3"} << QByteArrayList{"/f/sub/b.mp3"} << 0
        << none;
    // Backslashes in a relative entry become slashes whether or not the file exists.
    QTest::newRow("relative backslashes, missing, read as slashes")
        << QByteArray("sub\\b.mp3\r\n") << bytes << QByteArrayList{} << QByteArrayList{"/f/sub/b.mp3"} << 1 << none;

    // Windows-1252 bytes in a .m3u.
    QTest::newRow("1252 bytes found under their UTF-8 name")
        << QByteArray("\xE6\xF8\xE5.mp3\nR\xF6yksopp\\Melody.mp3\n") << bytes
        << QByteArrayList{"/f/\xC3\xA6\xC3\xB8\xC3\xA5.mp3", "/f/R\xC3\xB6yksopp/Melody.mp3"}
        << QByteArrayList{"/f/\xC3\xA6\xC3\xB8\xC3\xA5.mp3", "/f/R\xC3\xB6yksopp/Melody.mp3"} << 0 << none;
    // When both spellings exist, the bytes as written win over the converted name.
    QTest::newRow("1252 bytes kept where a file has them")
        << QByteArray("\xE6\xF8\xE5.mp3\n") << bytes << QByteArrayList{"/f/\xE6\xF8\xE5.mp3", "/f/\xC3\xA6\xC3\xB8\xC3\xA5.mp3"}
        << QByteArrayList{"/f/\xE6\xF8\xE5.mp3"} << 0 << none;
    // Found under neither name, the path is returned converted to UTF-8 text.
    QTest::newRow("1252 bytes missing: shown as their text")
        << QByteArray("Caf\xE9 \x80.mp3\n") << bytes << QByteArrayList{} << QByteArrayList{"/f/Caf\xC3\xA9 \xE2\x82\xAC.mp3"}
        << 1 << none;
    // With Utf8 encoding, a line that is not valid UTF-8 is skipped and reading goes on.
    QTest::newRow("m3u8 line that is not UTF-8 skipped") << QByteArray("\xE9t\xE9.mp3\na.mp3\n") << utf8 << a << a << 0
                                                         << QList<Reason>{Reason::NotUtf8};

    // Percent escapes without a scheme.
    QTest::newRow("escaped relative entry decoded")
        << QByteArray("Hans%20Zimmer/Time.mp3\n") << bytes << QByteArrayList{"/f/Hans Zimmer/Time.mp3"}
        << QByteArrayList{"/f/Hans Zimmer/Time.mp3"} << 0 << none;
    // As with code-page bytes, a file with the name as written is preferred to the decoded one.
    QTest::newRow("escaped name kept where a file has it")
        << QByteArray("Hans%20Zimmer/Time.mp3\n") << bytes
        << QByteArrayList{"/f/Hans%20Zimmer/Time.mp3", "/f/Hans Zimmer/Time.mp3"}
        << QByteArrayList{"/f/Hans%20Zimmer/Time.mp3"} << 0 << none;
    // Absolute entries keep their escapes: /m/100%.mp3 exists, yet /m/100%25.mp3 is returned and
    // counted missing.
    QTest::newRow("absolute entry not decoded") << QByteArray("/m/100%25.mp3\n") << bytes << QByteArrayList{"/m/100%.mp3"}
                                                << QByteArrayList{"/m/100%25.mp3"} << 1 << none;

    // White space around a name.
    QTest::newRow("white space after .mp3") << QByteArray("a.mp3  \t\r\n  a.mp3\r\n") << bytes << a
                                            << QByteArrayList{"/f/a.mp3", "/f/a.mp3"} << 0 << none;
    // A leading space is kept only where a file has it; the row above shows it dropped otherwise.
    QTest::newRow("white space kept where a file has it") << QByteArray(" a.mp3\n") << bytes
                                                          << QByteArrayList{"/f/ a.mp3", "/f/a.mp3"}
                                                          << QByteArrayList{"/f/ a.mp3"} << 0 << none;
    // Only names ending in .mp3, after trailing spaces are cut, are taken; notes.txt is refused
    // although it exists.
    QTest::newRow("not an MP3 file") << QByteArray("notes.txt\ncover.jpg \na.mp3.bak\n") << bytes << QByteArrayList{"/f/notes.txt"}
                                     << QByteArrayList{} << 0 << QList<Reason>(3, Reason::NotMp3);
    // . and .. are resolved and // folded as written, so both lines give /f/a.mp3.
    QTest::newRow("dots resolved") << QByteArray("./sub/../a.mp3\n/f//a.mp3\n") << bytes << a
                                   << QByteArrayList{"/f/a.mp3", "/f/a.mp3"} << 0 << none;
    QTest::newRow("empty") << QByteArray() << bytes << QByteArrayList{} << QByteArrayList{} << 0 << none;
}

void tst_M3uFormat::read()
{
    QFETCH(QByteArray, text);
    QFETCH(M3uEncoding, encoding);
    QFETCH(QByteArrayList, files);
    QFETCH(QByteArrayList, paths);
    QFETCH(int, missing);
    QFETCH(QList<Reason>, skipped);

    const M3uReadResult result = Read(text, Options(files, encoding));
    // ok() must hold before results are checked, and skippedCount must equal the number of reasons
    // listed.
    QVERIFY(result.ok());
    QCOMPARE(Paths(result), paths);
    QCOMPARE(result.missing, missing);
    QCOMPARE(Reasons(result), skipped);
    QCOMPARE(result.skippedCount, skipped.size());
}

void tst_M3uFormat::unicodeSaves_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Beyond ASCII the text holds several characters, one outside the BMP, so surrogate pairs are
    // read as well.
    const QString text = QStringLiteral("#EXTM3U\r\n#EXTINF:1,\u00fc\r\n\u00fc.mp3\r\n\u266b \u00e9t\u00e9 \U0001F3B5.mp3\r\n");
    QTest::newRow("UTF-16 LE") << Utf16(text, false);
    QTest::newRow("UTF-16 BE") << Utf16(text, true);
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

void tst_M3uFormat::unicodeSaves()
{
    QFETCH(QByteArray, bytes);
    // Expected paths are UTF-8 bytes whatever encoding the file uses.
    const QByteArrayList paths{"/f/\xC3\xBC.mp3", "/f/\xE2\x99\xAB \xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xB5.mp3"};
    // Each Trickle step, 1, 3 and 1 << 20, must give the same paths; Options(paths) makes every
    // path present, so missing stays 0.
    for (const qint64 step : {qint64(1), qint64(3), qint64(1) << 20}) {
        Trickle device(bytes, step);
        // The encoding option is OwnBytes, yet the UTF-8 and UTF-16 rows must decode, so the byte
        // order mark decides how the text is read.
        const M3uReadResult result = M3uFormat::read(device, Options(paths));
        QVERIFY(result.ok());
        QCOMPARE(Paths(result), paths);
        QCOMPARE(result.missing, 0);
    }
}

void tst_M3uFormat::notText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The explicit length 19 keeps the bytes after the NUL: 12 for the two lines, 3 control bytes
    // and 4 more.
    QTest::newRow("NUL after good lines") << QByteArray("a.mp3\nb.mp3\n\x00\x01\x02\x89PNG", 19);
    // Lengths are given explicitly wherever the bytes hold NULs.
    QTest::newRow("UTF-16 without its mark") << QByteArray("a\0.\0m\0p\0" "3\0", 10);
    QTest::newRow("UTF-16 cut in a character") << Utf16(QStringLiteral("a.mp3\n"), false) + 'x';
    QTest::newRow("UTF-16 with a lone surrogate") << Utf16(QStringLiteral("a.mp3\n"), false) + QByteArray("\x00\xDC\n\x00", 4);
}

void tst_M3uFormat::notText()
{
    QFETCH(QByteArray, bytes);
    const M3uReadResult result = Read(bytes, Options({"/f/a.mp3", "/f/b.mp3"}));
    // Bytes that aren't text fail the whole read, even after lines that were fine.
    QCOMPARE(result.error, M3uReadResult::Error::NotText);
    QVERIFY(result.paths.empty());
}

void tst_M3uFormat::longLines()
{
    // Passed over without being held: a tag line of any length is still a tag line.
    const QByteArray huge(kLongestPlaylistLine + 10, 'x');
    const QByteArray text = "#EXTINF:1," + huge + "\r\n" + huge + ".mp3\r\na.mp3\r\n";
    const M3uReadResult result = Read(text, Options({"/f/a.mp3"}));
    QVERIFY(result.ok());
    QCOMPARE(Paths(result), QByteArrayList{"/f/a.mp3"});
    QCOMPARE(Reasons(result), QList<Reason>{Reason::TooLong});
    QCOMPARE(result.skipped.front().line, 2);
    // Only a short part of the overlong line is kept in the skip record.
    QVERIFY(result.skipped.front().text.size() < 1000);
}

void tst_M3uFormat::piecesGiveTheSameEntries()
{
    // After a UTF-8 mark, each entry has leading spaces, a backslash, a code-page byte, %20 and a
    // trailing space, and ends with CR, plus LF when i isn't a multiple of 3.
    QByteArray text = "\xEF\xBB\xBF#EXTM3U\r\n";
    for (int i = 0; i < 50; ++i)
        text += "#EXTINF:1,x\r\n  Sub\\" + QByteArray::number(i) + " Caf\xE9%20.mp3 \r" + (i % 3 ? "\n" : "");
    // Only entry 7 exists, under the name with the byte converted, %20 decoded and spaces cut, so
    // 49 of 50 are missing.
    const M3uReadOptions options = Options({"/f/Sub/7 Caf\xC3\xA9 .mp3"});
    const M3uReadResult whole = Read(text, options);
    QCOMPARE(whole.paths.size(), 50u);
    QCOMPARE(whole.missing, 49);
    // Reads in pieces of 1, 2, 7 and 64 must give exactly the paths of the whole read.
    for (const qint64 step : {1, 2, 7, 64}) {
        Trickle device(text, step);
        const M3uReadResult pieces = M3uFormat::read(device, options);
        QCOMPARE(Paths(pieces), Paths(whole));
    }
}

void tst_M3uFormat::progressAndCancel()
{
    QByteArray text;
    // The loop adds 7-byte lines until 300 KiB (307200 bytes) is reached: 43886 lines, 307202
    // bytes, so text.size() / 7 is the entry count.
    while (text.size() < 300 * 1024)
        text += "a.mp3\r\n";
    M3uReadOptions options = Options({"/f/a.mp3"});
    QList<qint64> seen;
    options.progress = [&seen](qint64 done) { seen << done; };
    const M3uReadResult all = Read(text, options);
    QCOMPARE(all.paths.size(), std::size_t(text.size() / 7));
    // Progress comes at least 4 times, never goes back, and ends at the full byte count.
    QVERIFY(seen.size() >= 4);
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QCOMPARE(seen.back(), text.size());

    int asked = 0;
    // cancelled answers true on its second call; the read must stop with Cancelled, return no
    // paths and not ask again.
    options.cancelled = [&asked] { return ++asked == 2; };
    const M3uReadResult stopped = Read(text, options);
    QCOMPARE(stopped.error, M3uReadResult::Error::Cancelled);
    QVERIFY(stopped.paths.empty());
    QCOMPARE(asked, 2);
}

void tst_M3uFormat::write_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<M3uLineEnd>("lineEnd");
    QTest::addColumn<M3uEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");

    // One name with a code-page byte, one already valid UTF-8.
    const QByteArrayList names{"01 - a.mp3", "Caf\xE9.mp3", "\xC3\xBC.mp3"};
    // OwnBytes writes every byte as given, with CR LF after each line, the last included.
    QTest::newRow("CR LF, own bytes") << names << M3uLineEnd::CrLf << M3uEncoding::OwnBytes
                                      << QByteArray("01 - a.mp3\r\nCaf\xE9.mp3\r\n\xC3\xBC.mp3\r\n");
    // Utf8 converts the name that is not UTF-8 and leaves the valid one alone.
    QTest::newRow("LF, UTF-8: 1252 bytes decoded") << names << M3uLineEnd::Lf << M3uEncoding::Utf8
                                                   << QByteArray("01 - a.mp3\nCaf\xC3\xA9.mp3\n\xC3\xBC.mp3\n");
    // ./ goes before a relative line starting with # or a space, which a reader would take as a
    // comment or trim; an absolute path and a # further in are left.
    QTest::newRow("a name read as a comment or trimmed gets ./")
        << QByteArrayList{"#1 Hit.mp3", " lead.mp3", "/m/#x.mp3", "a #b.mp3"} << M3uLineEnd::CrLf << M3uEncoding::OwnBytes
        << QByteArray("./#1 Hit.mp3\r\n./ lead.mp3\r\n/m/#x.mp3\r\na #b.mp3\r\n");
    // An empty list writes nothing, not even a header.
    QTest::newRow("nothing") << QByteArrayList{} << M3uLineEnd::CrLf << M3uEncoding::Utf8 << QByteArray();
}

void tst_M3uFormat::write()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(M3uLineEnd, lineEnd);
    QFETCH(M3uEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    // The braces give the line end, then the encoding.
    QVERIFY(M3uFormat::write(buffer, lines, {lineEnd, encoding}).ok());
    QCOMPARE(buffer.data(), bytes);
}

void tst_M3uFormat::writeRefusesWhatNoLineHolds()
{
    // An empty entry, or one holding CR or LF, can't be stored as one playlist line.
    for (const QByteArray& bad : {QByteArray(), QByteArray("a\rb.mp3"), QByteArray("a\nb.mp3")}) {
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        // {} keeps the default write options.
        const M3uFormat::WriteStatus status = M3uFormat::write(buffer, {"a.mp3", bad}, {});
        QCOMPARE(status.error, M3uFormat::WriteError::UnwritableLine);
        // line is the bad entry's index counted from 0, and the good first entry is not written
        // either, so the check comes before any output.
        QCOMPARE(status.line, 1);
        QVERIFY(buffer.data().isEmpty());
    }
}

void tst_M3uFormat::writtenEntriesReadBack()
{
    // What the reader gives, written and read again, is what it gave.
    const QByteArray text = "a.mp3\n\xE6.mp3\nfile:///D:/M/x%25y.mp3\nsub\\c.mp3\n  b.mp3 \nHans%20Z/T.mp3\n\\\\s\\h\\d.mp3\n";
    // Run once with nothing present and once with three entries present, so both found and missing
    // spellings go round.
    for (const bool found : {false, true}) {
        const M3uReadOptions options = Options(found ? QByteArrayList{"/f/a.mp3", "/f/\xE6.mp3", "/f/b.mp3"} : QByteArrayList{});
        const M3uReadResult first = Read(text, options);
        // All seven entries come back as paths, present or not.
        QCOMPARE(first.paths.size(), 7u);
        for (const M3uLineEnd lineEnd : {M3uLineEnd::CrLf, M3uLineEnd::Lf}) {
            QBuffer buffer;
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            // The reader's own paths, already resolved, are written back unchanged with OwnBytes.
            QVERIFY(M3uFormat::write(buffer, Paths(first), {lineEnd, M3uEncoding::OwnBytes}).ok());
            const M3uReadResult again = Read(buffer.data(), options);
            QCOMPARE(Paths(again), Paths(first));
            QCOMPARE(again.missing, first.missing);
        }
    }
}

void tst_M3uFormat::realPlayersOutput_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<M3uEncoding>("encoding");
    QTest::addColumn<QByteArrayList>("paths");
    QTest::addColumn<int>("skipped");

    // Options(paths) makes every expected path present, so missing must be 0.
    const QByteArrayList music{"/f/Artist/Album/01 First.mp3", "/f/Artist/Album/02 Second.mp3", "/f/R\xC3\xB6yksopp/Melody.mp3"};
    QTest::newRow("extended, CR LF, Windows paths") << "windows-extended.m3u" << M3uEncoding::OwnBytes << music << 1;
    QTest::newRow("Unicode save (UTF-16 LE)") << "unicode-save.m3u" << M3uEncoding::OwnBytes << music << 0;
    QTest::newRow("file URLs, UTF-8 with BOM") << "file-urls.m3u8" << M3uEncoding::Utf8 << music << 1;
    QTest::newRow("escaped relative, indented tags, LF") << "escaped-relative.m3u8" << M3uEncoding::Utf8 << music << 0;
}

void tst_M3uFormat::realPlayersOutput()
{
    QFETCH(QString, fixture);
    QFETCH(M3uEncoding, encoding);
    QFETCH(QByteArrayList, paths);
    QFETCH(int, skipped);
    // DUVORODE_FIXTURES is a string literal macro joined to /playlists/ to reach the fixture
    // files.
    QFile file(QStringLiteral(DUVORODE_FIXTURES "/playlists/") + fixture);
    // The file name is printed if it can't be opened.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    M3uReadOptions options = Options(paths, encoding);
    const M3uReadResult result = M3uFormat::read(file, options);
    QVERIFY(result.ok());
    QCOMPARE(Paths(result), paths);
    QCOMPARE(result.missing, 0);
    // Only refused lines are counted; tags and comments are not.
    QCOMPARE(result.skippedCount, skipped);
}

QTEST_GUILESS_MAIN(tst_M3uFormat)
#include "tst_m3uformat.moc"
