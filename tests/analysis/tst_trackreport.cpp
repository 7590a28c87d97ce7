/*
 * Checks the text report for single tracks and the running totals over a list of paths, using
 * tracks that WriteTrack writes with a given head and total size. TrackStatsText analyses a path
 * and formats the report, and TrackStatsReport formats a clsMP3time that has already been
 * refreshed. SerialTotals yields one running total per path.
 */
#include "clsMP3time.h"
#include "mp3writer.h"
#include "serialtotals.h"
#include "trackreport.h"

#include <QTemporaryDir>
#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(std::string)

class TestTrackReport final : public QObject {
    Q_OBJECT

private slots:
    void exampleReport();
    void reportWithSeparatorsAndWrap();
    void failureText_data();
    void failureText();
    void totalsPass();
};

void TestTrackReport::exampleReport()
{
    QTemporaryDir dir;
    const std::string path = WriteTrack(dir, QStringLiteral("song.mp3"), QByteArray::fromHex("FFFB9064"), 4000000);
    QVERIFY(!path.empty());
    const std::string expected =
        "Results:\r\n"
        "song.mp3\r\n"
        "Filesize: 3,906 Kb\r\n"
        "Length: 249 seconds (00:04:09)\r\n"
        "Version: MPEG-1.0 Layer III\r\n"
        "Encoding: 128kb 9592 frames\r\n"
        "Audio: 44100hz Joint Stereo (Stereo)\r\n"
        "Padding: False\r\n"
        "Private: False\r\n"
        "CRC Protection: True\r\n"
        "Copyrighted: False\r\n"
        "Original: True\r\n"
        "Emphasis: None\r\n";
    // Every line ends in "\r\n", the last included; the default separators give "," between
    // thousands and ":" in the time.
    QCOMPARE(TrackStatsText(path, "song.mp3", DisplaySeparators()), expected);
}

void TestTrackReport::reportWithSeparatorsAndWrap()
{
    // 2,000,000,000 bytes of MPEG-2.5 Layer III 8k 8000 Hz joint stereo (FrameSize 36): more
    // than a day of seconds, so the time of day wraps while the seconds do not.
    QTemporaryDir dir;
    const std::string path = WriteTrack(dir, QStringLiteral("long.mp3"), QByteArray::fromHex("FFE31A4B"), 2000000000);
    clsMP3time a;
    a.FileName(path);
    QVERIFY(a.refresh());
    // 1998401 seconds is 23 days plus 11201 seconds, and 11201 seconds is 3 h 6 min 41 s, which
    // the report shows as 03.06.41 with "." as the time separator.
    QCOMPARE(a.seconds(), 1998401);
    DisplaySeparators sep;
    sep.group = ".";
    sep.decimal = ",";
    sep.time = ".";
    // 2000000000 / 1024 = 1953125 Kb exactly, grouped with "."; 2000000000 / 36 is about
    // 55555555.6, shown as 55555556 frames.
    const std::string expected =
        "Results:\r\n"
        "long.mp3\r\n"
        "Filesize: 1.953.125 Kb\r\n"
        "Length: 1998401 seconds (03.06.41)\r\n"
        "Version: MPEG-2.5 Layer III\r\n"
        "Encoding: 8kb 55555556 frames\r\n"
        "Audio: 8000hz Joint Stereo (Stereo)\r\n"
        "Padding: True\r\n"
        "Private: False\r\n"
        "CRC Protection: True\r\n"
        "Copyrighted: True\r\n"
        "Original: False\r\n"
        "Emphasis: CIT J.17\r\n";
    // TrackStatsReport takes the object refreshed above rather than a path, so the analysis runs
    // only once here.
    QCOMPARE(TrackStatsReport(a, "long.mp3", sep), expected);
}

void TestTrackReport::failureText_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("size");

    QTest::newRow("shorter than 4096") << QByteArray::fromHex("FFFB9064") << qint64(4095);
    QTest::newRow("no header") << QByteArray("ID3") << qint64(100000);
    QTest::newRow("under half a second") << QByteArray::fromHex("FFFB9064") << qint64(4096);
    QTest::newRow("missing file") << QByteArray() << qint64(-1);
}

void TestTrackReport::failureText()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QTemporaryDir dir;
    // A negative size selects a path in the temporary folder that is never written.
    const std::string path = size < 0 ? QFile::encodeName(dir.filePath(QStringLiteral("gone.mp3"))).toStdString()
                                      : WriteTrack(dir, QStringLiteral("t.mp3"), head, size);
    // All four rows give the same plain text, with no "Results:" header and no line ending.
    QCOMPARE(TrackStatsText(path, "t.mp3", DisplaySeparators()), std::string("Data Not Available"));
}

void TestTrackReport::totalsPass()
{
    QTemporaryDir dir;
    const std::vector<std::string> paths = {
        WriteTrack(dir, QStringLiteral("a.mp3"), QByteArray::fromHex("FFFB9064"), 4000000),
        WriteTrack(dir, QStringLiteral("short.mp3"), QByteArray::fromHex("FFFB9064"), 100),
        QFile::encodeName(dir.filePath(QStringLiteral("missing.mp3"))).toStdString(),
        WriteTrack(dir, QStringLiteral("noise.mp3"), QByteArray("no sync"), 5000),
        WriteTrack(dir, QStringLiteral("b.mp3"), QByteArray::fromHex("FFFD8400"), 38592),
    };
    std::vector<double> seconds;
    std::vector<double> bytes;
    // SerialTotals gives one running total per path, in the order of paths.
    for (const RunningTotals& t : SerialTotals(paths)) {
        seconds.push_back(t.seconds);
        bytes.push_back(t.bytes);
    }
    // Failed files still add what the analyser reports: nothing, or their length when readable.
    QCOMPARE(seconds, (std::vector<double>{249, 249, 249, 249, 251}));
    // noise.mp3 adds its 5000 bytes but no seconds: 4000000 + 5000 = 4005000. b.mp3 then adds 2
    // seconds and 38592 bytes, giving 251 and 4043592.
    QCOMPARE(bytes, (std::vector<double>{4000000, 4000000, 4000000, 4005000, 4043592}));
}

QTEST_GUILESS_MAIN(TestTrackReport)
#include "tst_trackreport.moc"
