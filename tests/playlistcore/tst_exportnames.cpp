/*
 * Checks how copied tracks are named for FAT, exFAT and NTFS devices. SafeFileName cleans one
 * name, FileNameText turns a file name's bytes into text, and ExportFileNames gives one name for
 * each path of a list, in order. nameText ties them together by requiring that a copy's name
 * equals SafeFileName of FileNameText's result.
 */
#include "exportnames.h"

#include <QTest>

// Names for copies on FAT, exFAT and NTFS devices.
class tst_ExportNames final : public QObject {
    Q_OBJECT

private slots:
    void safeName_data();
    void safeName();
    void folderNames_data();
    void folderNames();
    void nameText_data();
    void nameText();
};

void tst_ExportNames::safeName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");

    QTest::newRow("plain") << "Song.mp3" << "Song.mp3";
    QTest::newRow("forbidden characters") << "a<b>c:d\"e/f\\g|h?i*.mp3" << "a_b_c_d_e_f_g_h_i_.mp3";
    QTest::newRow("control characters") << QStringLiteral("a\tb\x01\x7F.mp3") << "a_b__.mp3";
    // Dots and spaces are dropped from the end until another character is last.
    QTest::newRow("trailing dots and spaces") << "Track. . ." << "Track";
    // When nothing remains, _ is used so the name is never empty.
    QTest::newRow("only dots") << "..." << "_";
    QTest::newRow("reserved") << "con" << "con_";
    QTest::newRow("reserved with extension") << "CON.mp3" << "CON_.mp3";
    // Reserved names are checked on the part before the first dot, in any case, and _ goes right
    // after that part.
    QTest::newRow("reserved before second dot") << "aux.live.mp3" << "aux_.live.mp3";
    QTest::newRow("reserved COM9 and LPT1") << "com9.mp3" << "com9_.mp3";
    // COM0 is not matched, while COM9 in the row above is.
    QTest::newRow("COM0 is allowed") << "COM0.mp3" << "COM0.mp3";
    // The whole part before the dot must equal the reserved name; Connie only begins with con.
    QTest::newRow("reserved name inside a longer one") << "Connie.mp3" << "Connie.mp3";
    // Playlist readers take a line that begins with "#", after any spaces, for a comment.
    QTest::newRow("leading #") << "#1 Hit.mp3" << "_1 Hit.mp3";
    // Leading spaces are dropped along with the # turning into _.
    QTest::newRow("spaces before #") << "  #1 Hit.mp3" << "_1 Hit.mp3";
    QTest::newRow("# inside") << "No #1.mp3" << "No #1.mp3";
    // 248 units leave room for the ".XXXXXX" of the temporary name within FAT's 255.
    QTest::newRow("long name keeps .mp3") << QString(300, QLatin1Char('x')) + ".mp3"
                                          << QString(244, QLatin1Char('x')) + ".mp3";
    // 130 pairs of UTF-16 units: the cut must not split one.
    QTest::newRow("long name of surrogate pairs")
        << QString(QStringLiteral("\U0001F3B5")).repeated(130) + ".MP3"
        << QString(QStringLiteral("\U0001F3B5")).repeated(122) + ".MP3";
    // The cut keeps 248 units: 248 y here, 244 x plus the 4 of .mp3 above, and 122 pairs (244
    // units) plus .MP3 for the 130 pairs (260 units).
    QTest::newRow("long name without .mp3") << QString(300, QLatin1Char('y')) << QString(248, QLatin1Char('y'));
}

void tst_ExportNames::safeName()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    QCOMPARE(SafeFileName(name), safe);
}

void tst_ExportNames::folderNames_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<QStringList>("names");

    // Names are compared ignoring case; each keeps its own case, and (n) counts from 2 and goes
    // before the extension.
    QTest::newRow("clashes ignoring case")
        << QStringList{"/a/Song.mp3", "/b/song.MP3", "/c/SONG.mp3", "/d/Other.mp3"} << false
        << QStringList{"Song.mp3", "song (2).MP3", "SONG (3).mp3", "Other.mp3"};
    // The clash appears after cleaning: a?b.mp3 becomes a_b.mp3, the name the next track has too.
    QTest::newRow("clash made by cleaning") << QStringList{"/a/a?b.mp3", "/b/a_b.mp3"} << false
                                            << QStringList{"a_b.mp3", "a_b (2).mp3"};
    // The same path twice gets the same name, so one copy serves both entries.
    QTest::newRow("same file twice, one copy") << QStringList{"/a/x.mp3", "/a/x.mp3"} << false
                                               << QStringList{"x.mp3", "x.mp3"};
    // Numbers already make names unique, so no (2) is added, and "03 - con" is not a reserved
    // name.
    QTest::newRow("numbered") << QStringList{"/a/x.mp3", "/b/x.mp3", "/a/con.mp3"} << true
                              << QStringList{"01 - x.mp3", "02 - x.mp3", "03 - con.mp3"};
    QStringList hundred;
    for (int i = 0; i < 100; ++i)
        hundred << QStringLiteral("/m/t%1.mp3").arg(i);
    // With 100 tracks the number is padded to three digits: 001 - t0.mp3 up to 100 - t99.mp3.
    const QStringList named = [] {
        QStringList names;
        for (int i = 0; i < 100; ++i)
            names << QStringLiteral("%1 - t%2.mp3").arg(i + 1, 3, 10, QLatin1Char('0')).arg(i);
        return names;
    }();
    QTest::newRow("three digits from 100 on") << hundred << true << named;
    // Without numbers, a leading # is cleaned as in SafeFileName.
    QTest::newRow("unnumbered #1") << QStringList{"/a/#1 Hit.mp3"} << false << QStringList{"_1 Hit.mp3"};
}

void tst_ExportNames::folderNames()
{
    QFETCH(QStringList, paths);
    QFETCH(bool, numbered);
    QFETCH(QStringList, names);
    std::vector<std::string> bytes;
    for (const QString& path : paths)
        bytes.push_back(path.toStdString());
    // ExportFileNames takes each path as bytes and returns one name for each, in list order.
    const std::vector<QString> got = ExportFileNames(bytes, numbered);
    QCOMPARE(QStringList(got.begin(), got.end()), names);
}

void tst_ExportNames::nameText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << QByteArray("Cr\xC3\xA8me.mp3") << QStringLiteral("Cr\u00E8me.mp3");
    QTest::newRow("Windows-1252") << QByteArray("Cr\xE8me br\xFBl\xE9" "e.mp3") << QStringLiteral("Cr\u00E8me br\u00FBl\u00E9" "e.mp3");
    // Bytes that are not UTF-8 are read as Windows-1252, including its characters beyond Latin-1.
    QTest::newRow("Windows-1252 beyond Latin-1") << QByteArray("\x93Hi\x94 \x80 \x9F.mp3")
                                                 << QStringLiteral("\u201CHi\u201D \u20AC \u0178.mp3");
    // A single byte that UTF-8 never starts with decides for the whole name.
    QTest::newRow("mixed") << QByteArray("\xC3\xA9-\xE9.mp3") << QStringLiteral("\u00C3\u00A9-\u00E9.mp3");
}

void tst_ExportNames::nameText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(FileNameText(bytes.toStdString()), text);
    // The copy is named from that text.
    const std::vector<QString> names = ExportFileNames({"/m/" + bytes.toStdString()}, false);
    QCOMPARE(names.front(), SafeFileName(text));
}

QTEST_GUILESS_MAIN(tst_ExportNames)
#include "tst_exportnames.moc"
