/*
 * Drives clsMP3time through small fixture files. Each writes header bytes at some offset into a
 * zero-filled file of a chosen size, sets FileName and calls refresh, then reads the decoded
 * fields back, along with FrameSize, Frames, seconds and FileSize. Data-driven slots pin the
 * fields decoded per header, how the header search treats rejected candidates, half-byte syncs and
 * the 4096-byte edge, how frame counts and seconds are rounded, and when refresh fails. Other
 * slots check several things. Failure and a new FileName reset every field. The file is opened
 * once, and ReadComplete fires once per refresh.
 */
#include "clsMP3time.h"
#include "displayformat.h"
#include "mp3writer.h"

#include <QTemporaryDir>
#include <QTest>

#include <vector>

#ifdef __unix__
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/inotify.h>
#endif

// QTest data columns of std::string need the type registered as a metatype.
Q_DECLARE_METATYPE(std::string)

namespace {

// Analyses a file holding `head` at `offset`, zeros elsewhere.
bool Analyse(clsMP3time& analyser, const QByteArray& head, qint64 size, qsizetype offset = 0)
{
    // The temporary folder and its file are removed when Analyse returns, so every value checked
    // afterwards must already have been read by refresh. A fixture that cannot be written ends the
    // whole test run.
    QTemporaryDir dir;
    const std::string path = WriteTrack(dir, QStringLiteral("t.mp3"), head, size, offset);
    if (path.empty())
        qFatal("cannot write fixture");
    analyser.FileName(path);
    return analyser.refresh();
}

// Everything that only an accepted header sets is still at its reset value.
void VerifyOnlySearchFieldsSet(const clsMP3time& a)
{
    // Covers the texts, the remaining header bits and the derived FrameSize, Frames and seconds.
    // Layer, Version, CRCProtected, BitRate, Frequency and FileSize are left to VerifyAllReset,
    // since a rejected candidate may set them.
    QCOMPARE(a.EmphasisText(), std::string());
    QCOMPARE(a.ChannelModeText(), std::string());
    QCOMPARE(a.LayerText(), std::string());
    QCOMPARE(a.VersionText(), std::string());
    QCOMPARE(a.Emphasis(), 0);
    QCOMPARE(a.ChannelModeExtention(), 0);
    QCOMPARE(a.ChannelMode(), 0);
    QCOMPARE(a.Original(), false);
    QCOMPARE(a.Copyright(), false);
    QCOMPARE(a.PrivateBit(), false);
    QCOMPARE(a.Padding(), false);
    QCOMPARE(a.Frames(), 0);
    QCOMPARE(a.FrameSize(), 0);
    QCOMPARE(a.seconds(), 0);
}

void VerifyAllReset(const clsMP3time& a)
{
    // Adds the fields that the header search and the file size set, so the two functions together
    // check every field.
    VerifyOnlySearchFieldsSet(a);
    QCOMPARE(a.Layer(), 0);
    QCOMPARE(a.Version(), 0);
    QCOMPARE(a.CRCProtected(), false);
    QCOMPARE(a.Frequency(), 0);
    QCOMPARE(a.BitRate(), 0);
    QCOMPARE(a.FileSize(), 0);
}

} // namespace

class TestClsMP3time final : public QObject {
    Q_OBJECT

private slots:
    void exampleTrack();
    void frameSize_data();
    void frameSize();
    void headerFields_data();
    void headerFields();
    void rejectedCandidate_data();
    void rejectedCandidate();
    void versionCodeOneEndsAnalysis();
    void search_data();
    void search();
    void framesRoundHalfToEven_data();
    void framesRoundHalfToEven();
    void bufferBoundary();
    void secondsRoundingToZeroFails();
    void unopenableFile_data();
    void unopenableFile();
    void opensTheFileOnce();
    void readCompleteRaisedOnce();
    void settingFileNameResets();
    void fileOverTwoGigabytes();
    void dateValues();
};

void TestClsMP3time::exampleTrack()
{
    // A fresh analyser starts with every field at its reset value and an empty FileName.
    clsMP3time a;
    VerifyAllReset(a);
    QCOMPARE(a.FileName(), std::string());
    // 4,000,000 bytes over a FrameSize of 417 is about 9592.3, which rounds to the 9592 Frames
    // checked below.
    QVERIFY(Analyse(a, QByteArray::fromHex("FFFB9064"), 4000000));
    QCOMPARE(a.Version(), 3);
    QCOMPARE(a.VersionText(), std::string("MPEG-1.0"));
    QCOMPARE(a.Layer(), 1);
    QCOMPARE(a.LayerText(), std::string("Layer III"));
    QCOMPARE(a.BitRate(), 128000);
    QCOMPARE(a.Frequency(), 44100);
    QCOMPARE(a.ChannelMode(), 1);
    QCOMPARE(a.ChannelModeText(), std::string("Joint Stereo (Stereo)"));
    QCOMPARE(a.ChannelModeExtention(), 2);
    QCOMPARE(a.CRCProtected(), true);
    QCOMPARE(a.Original(), true);
    QCOMPARE(a.Copyright(), false);
    QCOMPARE(a.Padding(), false);
    QCOMPARE(a.PrivateBit(), false);
    QCOMPARE(a.Emphasis(), 0);
    QCOMPARE(a.EmphasisText(), std::string("None"));
    QCOMPARE(a.FrameSize(), 417);
    QCOMPARE(a.Frames(), 9592);
    QCOMPARE(a.seconds(), 249);
    QCOMPARE(a.FileSize(), 4000000);
    // 249 seconds shown as a time of day is 4 minutes and 9 seconds.
    QCOMPARE(FormatTimeOfDay(a.Time(), DisplaySeparators()), std::string("00:04:09"));
}

void TestClsMP3time::frameSize_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("frameSize");
    QTest::addColumn<int>("seconds");

    // 4,000,000-byte files; seconds = round(round(4e6 / FrameSize) / frame rate).
    QTest::newRow("MPEG-1 L3 128k 44100 joint") << QByteArray::fromHex("FFFB9064") << 417 << 249;
    QTest::newRow("MPEG-2 L3 64k 22050 joint") << QByteArray::fromHex("FFF38044") << 208 << 500;
    // Together with the rows below, this row pins a halved FrameSize for MPEG-2 and MPEG-2.5 in
    // joint stereo and mono, but none in stereo or dual channel, and none for MPEG-1 mono: 208
    // against 417.
    QTest::newRow("MPEG-2 L3 64k 22050 stereo") << QByteArray::fromHex("FFF38004") << 417 << 249;
    QTest::newRow("MPEG-2.5 L3 32k 11025 joint") << QByteArray::fromHex("FFE34044") << 104 << 999;
    // The padding bit adds to FrameSize: 38 with it against 34 without, at the same rate.
    QTest::newRow("MPEG-1 L1 32k 44100 padding") << QByteArray::fromHex("FFFF1200") << 38 << 2734;
    QTest::newRow("MPEG-1 L2 128k 48000 stereo") << QByteArray::fromHex("FFFD8400") << 384 << 250;
    QTest::newRow("MPEG-1 L1 32k 44100 no padding") << QByteArray::fromHex("FFFF1000") << 34 << 3056;
    QTest::newRow("MPEG-2.5 dual channel never halved") << QByteArray::fromHex("FFE34084") << 417 << 249;
    QTest::newRow("MPEG-2 mono halved once") << QByteArray::fromHex("FFF380C4") << 208 << 500;
    QTest::newRow("MPEG-2.5 mono halved once") << QByteArray::fromHex("FFE340C4") << 208 << 500;
    QTest::newRow("MPEG-1 mono not halved") << QByteArray::fromHex("FFFB90C4") << 417 << 249;
    QTest::newRow("MPEG-1 L3 128k 32000") << QByteArray::fromHex("FFFB9844") << 576 << 250;
    QTest::newRow("MPEG-2 L1 16000 joint halved") << QByteArray::fromHex("FFF71840") << 48 << 2998;
}

void TestClsMP3time::frameSize()
{
    QFETCH(QByteArray, header);
    QFETCH(int, frameSize);
    QFETCH(int, seconds);
    clsMP3time a;
    QVERIFY(Analyse(a, header, 4000000));
    QCOMPARE(a.FrameSize(), frameSize);
    QCOMPARE(a.seconds(), seconds);
}

void TestClsMP3time::headerFields_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("bitRate");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<bool>("crc");
    QTest::addColumn<bool>("padding");
    QTest::addColumn<bool>("privateBit");
    QTest::addColumn<bool>("copyright");
    QTest::addColumn<bool>("original");
    QTest::addColumn<std::string>("channelModeText");
    QTest::addColumn<std::string>("emphasisText");

    QTest::newRow("with CRC (bit 0)") << QByteArray::fromHex("FFFA9064") << 128000 << 44100 << false
                                      << false << false << false << true
                                      << std::string("Joint Stereo (Stereo)") << std::string("None");
    QTest::newRow("private, no padding") << QByteArray::fromHex("FFFB9101") << 128000 << 44100 << true
                                         << false << true << false << false << std::string("Stereo")
                                         << std::string("50/15 ms");
    QTest::newRow("padding, not private") << QByteArray::fromHex("FFFB9282") << 128000 << 44100 << true
                                          << true << false << false << false
                                          << std::string("Dual Channel (Stereo)") << std::string("reserved");
    QTest::newRow("copyright, mono") << QByteArray::fromHex("FFFB94CB") << 128000 << 48000 << true << false
                                     << false << true << false << std::string("Single Channel (Mono)")
                                     << std::string("CIT J.17");
    // These rows reach edge indexes of the bit-rate tables (1, 9, 14) across versions and layers,
    // and the lowest rate, 8000 Hz, for MPEG-2.5.
    QTest::newRow("MPEG-2 L3 index 9") << QByteArray::fromHex("FFF39000") << 80000 << 22050 << true << false
                                       << false << false << false << std::string("Stereo")
                                       << std::string("None");
    QTest::newRow("MPEG-1 L3 index 14") << QByteArray::fromHex("FFFBE800") << 320000 << 32000 << true
                                        << false << false << false << false << std::string("Stereo")
                                        << std::string("None");
    QTest::newRow("MPEG-1 L1 index 14") << QByteArray::fromHex("FFFFE000") << 448000 << 44100 << true
                                        << false << false << false << false << std::string("Stereo")
                                        << std::string("None");
    QTest::newRow("MPEG-2 L1 index 14") << QByteArray::fromHex("FFF7E000") << 256000 << 22050 << true
                                        << false << false << false << false << std::string("Stereo")
                                        << std::string("None");
    QTest::newRow("MPEG-1 L2 index 1") << QByteArray::fromHex("FFFD1000") << 32000 << 44100 << true
                                       << false << false << false << false << std::string("Stereo")
                                       << std::string("None");
    QTest::newRow("MPEG-2.5 L2 index 1, 8000 Hz") << QByteArray::fromHex("FFE51800") << 8000 << 8000
                                                  << true << false << false << false << false
                                                  << std::string("Stereo") << std::string("None");
}

void TestClsMP3time::headerFields()
{
    QFETCH(QByteArray, header);
    QFETCH(int, bitRate);
    QFETCH(int, frequency);
    QFETCH(bool, crc);
    QFETCH(bool, padding);
    QFETCH(bool, privateBit);
    QFETCH(bool, copyright);
    QFETCH(bool, original);
    QFETCH(std::string, channelModeText);
    QFETCH(std::string, emphasisText);
    clsMP3time a;
    QVERIFY(Analyse(a, header, 4000000));
    QCOMPARE(a.BitRate(), bitRate);
    QCOMPARE(a.Frequency(), frequency);
    QCOMPARE(a.CRCProtected(), crc);
    QCOMPARE(a.Padding(), padding);
    QCOMPARE(a.PrivateBit(), privateBit);
    QCOMPARE(a.Copyright(), copyright);
    QCOMPARE(a.Original(), original);
    QCOMPARE(a.ChannelModeText(), channelModeText);
    QCOMPARE(a.EmphasisText(), emphasisText);
}

void TestClsMP3time::rejectedCandidate_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("layer");
    QTest::addColumn<bool>("crc");
    QTest::addColumn<int>("bitRate");
    QTest::addColumn<int>("frequency");

    // A rejected candidate leaves behind what the search had decoded from it: version, layer, CRC
    // bit, bit rate and frequency. VerifyOnlySearchFieldsSet then checks that nothing else was
    // set. With no candidate at all, these also stay zero.
    QTest::newRow("no candidate") << QByteArray("ID3") << 0 << 0 << false << 0 << 0;
    // Bit-rate indexes 0 and 15 both leave BitRate at 0 but keep the frequency already decoded.
    QTest::newRow("free format") << QByteArray::fromHex("FFFB0064") << 3 << 1 << true << 0 << 44100;
    QTest::newRow("bit-rate index 15") << QByteArray::fromHex("FFFBF064") << 3 << 1 << true << 0 << 44100;
    QTest::newRow("sample-rate index 3") << QByteArray::fromHex("FFFB9C64") << 3 << 1 << true << 128000
                                         << 99999;
    QTest::newRow("layer code 0") << QByteArray::fromHex("FFF99064") << 3 << 0 << true << 0 << 44100;
    // A half-byte sync at byte 0 can be rejected as well, here for layer code 0.
    QTest::newRow("half-byte, layer code 0") << QByteArray::fromHex("0FFE906400") << 2 << 0 << false << 0
                                             << 24000;
    // The valid header at 4 lies inside the five bytes skipped after the rejected one.
    QTest::newRow("skip passes a header at +4") << QByteArray::fromHex("FFFB0064FFFB9064") << 3 << 1 << true
                                                << 0 << 44100;
    QTest::newRow("half-byte skip passes +4") << QByteArray::fromHex("0FFE9064FFFB9064") << 2 << 0 << false
                                              << 0 << 24000;
    // With two rejections in a row, the fields come from the second, later candidate.
    QTest::newRow("last of two rejected") << QByteArray::fromHex("FFFB006400FFF59C00") << 2 << 2 << true
                                          << 80000 << 99999;
}

void TestClsMP3time::rejectedCandidate()
{
    QFETCH(QByteArray, head);
    QFETCH(int, version);
    QFETCH(int, layer);
    QFETCH(bool, crc);
    QFETCH(int, bitRate);
    QFETCH(int, frequency);
    clsMP3time a;
    // refresh fails in every row, yet FileSize still holds the fixture's 100000 bytes.
    QVERIFY(!Analyse(a, head, 100000));
    QCOMPARE(a.FileSize(), 100000);
    QCOMPARE(a.Version(), version);
    QCOMPARE(a.Layer(), layer);
    QCOMPARE(a.CRCProtected(), crc);
    QCOMPARE(a.BitRate(), bitRate);
    QCOMPARE(a.Frequency(), frequency);
    VerifyOnlySearchFieldsSet(a);
}

void TestClsMP3time::versionCodeOneEndsAnalysis()
{
    clsMP3time a;
    // A good header follows; the search must not reach it.
    QVERIFY(!Analyse(a, QByteArray::fromHex("FFEB966D00FFFB9064"), 100000));
    // Fields decoded from the stopping header keep their values, while Frequency, every text and
    // the derived counts stay at reset.
    QCOMPARE(a.FileSize(), 100000);
    QCOMPARE(a.Version(), 1);
    QCOMPARE(a.VersionText(), std::string());
    QCOMPARE(a.Layer(), 1);
    QCOMPARE(a.LayerText(), std::string("Layer III"));
    QCOMPARE(a.CRCProtected(), true);
    QCOMPARE(a.BitRate(), 128000);
    QCOMPARE(a.Frequency(), 0);
    QCOMPARE(a.Padding(), true);
    QCOMPARE(a.PrivateBit(), false);
    QCOMPARE(a.ChannelMode(), 1);
    QCOMPARE(a.ChannelModeExtention(), 2);
    QCOMPARE(a.Copyright(), true);
    QCOMPARE(a.Original(), true);
    QCOMPARE(a.Emphasis(), 1);
    QCOMPARE(a.ChannelModeText(), std::string());
    QCOMPARE(a.EmphasisText(), std::string());
    QCOMPARE(a.FrameSize(), 0);
    QCOMPARE(a.Frames(), 0);
    QCOMPARE(a.seconds(), 0);
}

void TestClsMP3time::search_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("bitRate");

    // In the half-byte rows the header bytes after the sync are taken whole, as the row names say,
    // not shifted by four bits.
    QTest::newRow("whole-byte at 0") << QByteArray::fromHex("FFFB9064") << 0 << true << 128000;
    QTest::newRow("half-byte at 0 takes FB 90 64") << QByteArray::fromHex("0FFFFB9064") << 0 << true << 128000;
    QTest::newRow("half-byte takes whole bytes") << QByteArray::fromHex("3FFEFB5064") << 0 << true << 64000;
    QTest::newRow("header after a rejected one") << QByteArray::fromHex("FFFB006400FFFBA064") << 0 << true
                                                 << 160000;
    QTest::newRow("after half-byte rejection") << QByteArray::fromHex("0FFE906400FFFB9064") << 0 << true
                                               << 128000;
    // The search does not skip over an ID3 tag: a sync found inside the tag's bytes is taken as
    // the header, giving 192000.
    QTest::newRow("false sync inside a tag") << QByteArray("ID3\x03\x00\x00\x00\x00\x7F\x7F" "abc\xFF\xFB\xB0\x64", 17)
                                             << 0 << true << 192000;
    // The following rows pin the edge. A four-byte header at 4092 ends on byte 4095 and is found.
    // At 4093, only three bytes fit before 4096, the file is zeros beyond, and refresh fails. The
    // half-byte form needs five bytes, so 4091 works and 4092 fails. A sync in the last two bytes
    // fails too.
    QTest::newRow("whole-byte at 4092") << QByteArray::fromHex("FFFB9064") << 4092 << true << 128000;
    QTest::newRow("whole-byte at 4093") << QByteArray::fromHex("FFFB90") << 4093 << false << 0;
    QTest::newRow("half-byte at 4091") << QByteArray::fromHex("0FFFFB9064") << 4091 << true << 128000;
    QTest::newRow("half-byte at 4092") << QByteArray::fromHex("0FFFFB90") << 4092 << false << 0;
    QTest::newRow("sync in the last two bytes") << QByteArray::fromHex("FFFB") << 4094 << false << 0;
    // Offsets 15 and 63 place the sync across 16- and 64-byte boundaries; 4070 lies near the end
    // of the first 4096 bytes.
    QTest::newRow("sync across bytes 15 and 16") << QByteArray::fromHex("FFFB9064") << 15 << true << 128000;
    QTest::newRow("sync across bytes 63 and 64") << QByteArray::fromHex("FFFB9064") << 63 << true << 128000;
    QTest::newRow("half-byte across 63 and 64") << QByteArray::fromHex("0FFFFB9064") << 63 << true << 128000;
    QTest::newRow("mid-buffer past the fast scan") << QByteArray::fromHex("FFFB9064") << 4070 << true << 128000;
}

void TestClsMP3time::search()
{
    QFETCH(QByteArray, head);
    QFETCH(int, offset);
    QFETCH(bool, success);
    QFETCH(int, bitRate);
    clsMP3time a;
    // FileSize is set whether or not a header was found.
    QCOMPARE(Analyse(a, head, 4000000, offset), success);
    QCOMPARE(a.BitRate(), bitRate);
    QCOMPARE(a.FileSize(), 4000000);
}

void TestClsMP3time::framesRoundHalfToEven_data()
{
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<int>("frames");

    // MPEG-1 Layer II 128k 48000 Hz: FrameSize 384, so 192 extra bytes make an exact half.
    QTest::newRow("100.5 to 100") << qint64(384 * 100 + 192) << 100;
    // 38,592 / 384 = 100.5 rounds to 100 and 38,976 / 384 = 101.5 to 102, each to its even
    // neighbour, while 38,591 / 384 ≈ 100.49 rounds down.
    QTest::newRow("101.5 to 102") << qint64(384 * 101 + 192) << 102;
    QTest::newRow("100.49 to 100") << qint64(384 * 100 + 191) << 100;
}

void TestClsMP3time::framesRoundHalfToEven()
{
    QFETCH(qint64, fileSize);
    QFETCH(int, frames);
    clsMP3time a;
    QVERIFY(Analyse(a, QByteArray::fromHex("FFFD8400"), fileSize));
    QCOMPARE(a.Frames(), frames);
    // About a hundred frames at this rate give 2 seconds in every row.
    QCOMPARE(a.seconds(), 2);
}

void TestClsMP3time::bufferBoundary()
{
    // MPEG-2.5 Layer III 8k 8000 Hz joint: FrameSize 36, so 4096 bytes make 4 seconds.
    const QByteArray header = QByteArray::fromHex("FFE31840");
    clsMP3time a;
    // 4096 / 36 ≈ 113.8 rounds to 114 Frames.
    QVERIFY(Analyse(a, header, 4096));
    QCOMPARE(a.FileSize(), 4096);
    QCOMPARE(a.FrameSize(), 36);
    QCOMPARE(a.Frames(), 114);
    QCOMPARE(a.seconds(), 4);

    // One byte short of 4096, refresh fails and every field, FileSize included, is back at its
    // reset value, though the same header gave 4 seconds at 4096 bytes.
    QVERIFY(!Analyse(a, header, 4095));
    VerifyAllReset(a);
}

void TestClsMP3time::secondsRoundingToZeroFails()
{
    clsMP3time a;
    // 4096 / 417 ≈ 9.8 gives 10 Frames, which round to 0 seconds. refresh then fails, yet the
    // header fields and texts keep their values, unlike the 4095-byte case.
    QVERIFY(!Analyse(a, QByteArray::fromHex("FFFB9064"), 4096));
    QCOMPARE(a.FileSize(), 4096);
    QCOMPARE(a.FrameSize(), 417);
    QCOMPARE(a.Frames(), 10);
    QCOMPARE(a.seconds(), 0);
    QCOMPARE(a.BitRate(), 128000);
    QCOMPARE(a.ChannelModeText(), std::string("Joint Stereo (Stereo)"));
    QCOMPARE(a.EmphasisText(), std::string("None"));
    QCOMPARE(a.VersionText(), std::string("MPEG-1.0"));
}

void TestClsMP3time::unopenableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << QStringLiteral("missing.mp3");
    QTest::newRow("folder") << QStringLiteral("folder.mp3");
    // The empty row passes an empty path, not the temporary folder's path.
    QTest::newRow("empty name") << QString();
    // Opens, but no byte comes: nothing writes to it.
    QTest::newRow("unreadable") << QStringLiteral("fifo.mp3");
}

void TestClsMP3time::unopenableFile()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.mp3")));
#ifdef __unix__
    // Where mkfifo is not called, the fifo row names a missing file and fails the way the missing
    // row does.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.mp3"))).constData(), 0600), 0);
#endif
    const std::string path = name.isEmpty() ? std::string() : QFile::encodeName(dir.filePath(name)).toStdString();
    clsMP3time a;
    // Each failure leaves every field reset and keeps the FileName that was set.
    a.FileName(path);
    QVERIFY(!a.refresh());
    VerifyAllReset(a);
    QCOMPARE(a.FileName(), path);
}

void TestClsMP3time::opensTheFileOnce()
{
#ifdef __linux__
    QTemporaryDir dir;
    const std::string good = WriteTrack(dir, QStringLiteral("good.mp3"), QByteArray::fromHex("FFFB9064"), 100000);
    // IN_NONBLOCK makes read return at once when no event is left, which ends the loop instead of
    // blocking.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    // Closes are watched too: two identical events in a row would merge into one.
    QVERIFY(::inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_OPEN | IN_CLOSE_NOWRITE) >= 0);
    clsMP3time a;
    a.FileName(good);
    QVERIFY(a.refresh());
    alignas(inotify_event) char events[4096];
    int opens = 0;
    // Events vary in length: each is a fixed inotify_event followed by len bytes of name, so the
    // cursor steps by both.
    for (ssize_t got; (got = ::read(watch, events, sizeof events)) > 0;) {
        for (char* at = events; at < events + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            opens += (event->mask & IN_OPEN) != 0 ? 1 : 0;
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    // A network share pays for every open; one tells both that the file is there and what it holds.
    QCOMPARE(opens, 1);
#else
    QSKIP("counts opens through inotify");
#endif
}

void TestClsMP3time::readCompleteRaisedOnce()
{
    QTemporaryDir dir;
    const std::string good = WriteTrack(dir, QStringLiteral("good.mp3"), QByteArray::fromHex("FFFB9064"), 100000);
    std::vector<bool> raised;
    clsMP3time a;
    // ReadComplete receives refresh's result: once for a failed refresh and once for each refresh
    // of a good file.
    a.ReadComplete = [&](bool success) { raised.push_back(success); };
    a.FileName(QFile::encodeName(dir.filePath(QStringLiteral("missing.mp3"))).toStdString());
    QVERIFY(!a.refresh());
    QCOMPARE(raised, std::vector<bool>{false});
    a.FileName(good);
    QVERIFY(a.refresh());
    // A repeated refresh of the same file raises it again, not only the first time.
    QVERIFY(a.refresh());
    QCOMPARE(raised, (std::vector<bool>{false, true, true}));
}

void TestClsMP3time::settingFileNameResets()
{
    clsMP3time a;
    QVERIFY(Analyse(a, QByteArray::fromHex("FFFB9064"), 4000000));
    const std::string name = a.FileName();
    // Setting FileName, even to the name already set, resets every field.
    a.FileName(name);
    QCOMPARE(a.FileName(), name);
    VerifyAllReset(a);
}

void TestClsMP3time::fileOverTwoGigabytes()
{
    clsMP3time a;
    // 3 GiB is 3,221,225,472 bytes, beyond a 32-bit signed size; divided by 417 it is about
    // 7,724,761.3, giving 7724761 Frames.
    const qint64 size = 3LL * 1024 * 1024 * 1024;
    // WriteTrack leaves the file sparse beyond its first 4096 bytes, so the size costs little
    // disk.
    QVERIFY(Analyse(a, QByteArray::fromHex("FFFB9064"), size));
    QCOMPARE(a.FileSize(), size);
    QCOMPARE(a.Frames(), 7724761);
    QCOMPARE(a.seconds(), 200643);
}

void TestClsMP3time::dateValues()
{
    const clsMP3time a;
    // ConvertSeconds gives a fraction of a day: 86400 seconds is one day, compared exactly with
    // its floating-point result.
    QVERIFY(a.ConvertSeconds(86400) == 1.0000000000000022);
    QVERIFY(a.ConvertSeconds(0) == 0);
    // A time of day drops whole days, so one day shows as midnight; 3661 seconds is 1 hour, 1
    // minute and 1 second.
    QCOMPARE(FormatTimeOfDay(a.ConvertSeconds(86400), DisplaySeparators()), std::string("00:00:00"));
    QCOMPARE(FormatTimeOfDay(a.ConvertSeconds(3661), DisplaySeparators()), std::string("01:01:01"));
    // Time is 0 on an analyser that was never refreshed.
    QVERIFY(a.Time() == 0);
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestClsMP3time)
#include "tst_clsmp3time.moc"
