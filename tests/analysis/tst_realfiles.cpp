/*
 * Checks clsMP3time against encoder-written fixture streams that are copied into a temporary
 * folder first. One data-driven slot compares every decoded header field for four files of
 * different MPEG versions, sample rates and channel modes. The other checks which header is chosen
 * when a tag holds bytes that look like a frame header. Each check sets FileName, calls refresh,
 * then reads the getters.
 */
#include "clsMP3time.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// QTest columns and QFETCH can hold std::string only once it is registered as a metatype.
Q_DECLARE_METATYPE(std::string)

// Streams written by a real encoder (see fixtures/README.txt).
class TestRealFiles final : public QObject {
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void falseSyncInTag();
};

// In these rows the numeric Version() is 3, 2 and 0 for MPEG-1, MPEG-2 and MPEG-2.5, and every
// file is Layer III.
void TestRealFiles::decodes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("version");
    QTest::addColumn<std::string>("versionText");
    QTest::addColumn<std::string>("layerText");
    QTest::addColumn<int>("bitRate");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<std::string>("channelModeText");
    QTest::addColumn<int>("frameSize");
    QTest::addColumn<int>("seconds");

    QTest::newRow("MPEG-1 44100 joint, Info frame") << QStringLiteral("mpeg1_l3_32k_44100_joint.mp3") << 3
        << std::string("MPEG-1.0") << std::string("Layer III") << 32000 << 44100
        << std::string("Joint Stereo (Stereo)") << 104 << 2;
    QTest::newRow("MPEG-1 48000 mono") << QStringLiteral("mpeg1_l3_32k_48000_mono.mp3") << 3
        << std::string("MPEG-1.0") << std::string("Layer III") << 32000 << 48000
        << std::string("Single Channel (Mono)") << 96 << 2;
    QTest::newRow("MPEG-2 22050 stereo") << QStringLiteral("mpeg2_l3_24k_22050_stereo.mp3") << 2
        << std::string("MPEG-2.0") << std::string("Layer III") << 24000 << 22050
        << std::string("Stereo") << 156 << 1;
    QTest::newRow("MPEG-2.5 11025 joint") << QStringLiteral("mpeg25_l3_8k_11025_joint.mp3") << 0
        << std::string("MPEG-2.5") << std::string("Layer III") << 8000 << 11025
        << std::string("Joint Stereo (Stereo)") << 26 << 5;
}

void TestRealFiles::decodes()
{
    QFETCH(QString, file);
    QFETCH(int, version);
    QFETCH(std::string, versionText);
    QFETCH(std::string, layerText);
    QFETCH(int, bitRate);
    QFETCH(int, frequency);
    QFETCH(std::string, channelModeText);
    QFETCH(int, frameSize);
    QFETCH(int, seconds);

    QTemporaryDir dir;
    // Working on a copy in a fresh temporary folder leaves the fixture untouched, and FileSize is
    // then checked against the copy's own size.
    const QString copy = dir.filePath(file);
    QVERIFY(QFile::copy(QDir(QStringLiteral(DUVORODE_FIXTURES)).filePath(file), copy));
    clsMP3time a;
    a.FileName(QFile::encodeName(copy).toStdString());
    QVERIFY(a.refresh());
    QCOMPARE(a.Version(), version);
    QCOMPARE(a.VersionText(), versionText);
    // Layer() returns 1 for these Layer III files, which the text check that follows confirms.
    QCOMPARE(a.Layer(), 1);
    QCOMPARE(a.LayerText(), layerText);
    QCOMPARE(a.BitRate(), bitRate);
    QCOMPARE(a.Frequency(), frequency);
    QCOMPARE(a.ChannelModeText(), channelModeText);
    QCOMPARE(a.FrameSize(), frameSize);
    QCOMPARE(a.seconds(), seconds);
    QCOMPARE(a.FileSize(), QFileInfo(copy).size());
    // LAME marks its streams as originals and writes them without CRC.
    QVERIFY(a.Original());
    QVERIFY(a.CRCProtected());
    QCOMPARE(a.EmphasisText(), std::string("None"));
}

void TestRealFiles::falseSyncInTag()
{
    // The tag's UTF-16 byte-order mark FF FE followed by "T" reads as an MPEG-1 Layer I header
    // at byte 78, long before the real first frame at byte 144; the first candidate that passes wins.
    const QString name = QStringLiteral("id3v2_mpeg1_l3_32k_44100_joint.mp3");
    QTemporaryDir dir;
    const QString copy = dir.filePath(name);
    QVERIFY(QFile::copy(QDir(QStringLiteral(DUVORODE_FIXTURES)).filePath(name), copy));
    clsMP3time a;
    a.FileName(QFile::encodeName(copy).toStdString());
    QVERIFY(a.refresh());
    QCOMPARE(a.VersionText(), std::string("MPEG-1.0"));
    QCOMPARE(a.LayerText(), std::string("Layer I"));
    QCOMPARE(a.BitRate(), 160000);
    QCOMPARE(a.Frequency(), 48000);
    QCOMPARE(a.CRCProtected(), false);
    QCOMPARE(a.FrameSize(), 160);
    QCOMPARE(a.Frames(), 52);
    QCOMPARE(a.seconds(), 1);
    QCOMPARE(a.FileSize(), 8294);
}

QTEST_GUILESS_MAIN(TestRealFiles)
#include "tst_realfiles.moc"
