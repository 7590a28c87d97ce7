/*
 * Opens the main window, the playlist editor and the About box with the application font at 9, 12
 * and 14 points, and fails when CutCaptions returns any name. Each test builds its window and sets
 * the font for the current data row through useFont. Where there are figures, it fills the window
 * with the longest ones it can show before the captions are measured. cleanup puts back the font
 * taken when the test object was built, so each row starts from the same font.
 */
#include "captionsfit.h"
#include "mainwindowfixture.h"

#include "frmabout.h"

#include <QApplication>

// Both windows and the About box with the interface font a desktop may choose: the layout grows
// with it, and every caption shows whole.
class tst_FontSizes final : public QObject {
    Q_OBJECT

private slots:
    void mainWindow_data() { sizes(); }
    void mainWindow();
    void editor_data() { sizes(); }
    void editor();
    void aboutBox_data() { sizes(); }
    void aboutBox();
    void cleanup() { QApplication::setFont(m_font); }

private:
    static void sizes();
    static void useFont();

    // Taken when the test object is constructed, before any row changes the application font, so
    // cleanup can restore it after every row.
    const QFont m_font = QApplication::font();
};

void tst_FontSizes::sizes()
{
    QTest::addColumn<qreal>("points");
    QTest::newRow("9 pt") << qreal(9);
    QTest::newRow("12 pt") << qreal(12);
    QTest::newRow("14 pt") << qreal(14);
}

// Reads the points column of the current data row, so it works only inside a test function fed by
// sizes(). Only the size changes; the rest of the application font stays.
void tst_FontSizes::useFont()
{
    QFETCH(qreal, points);
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    QApplication::setFont(font);
}

void tst_FontSizes::mainWindow()
{
    MainWindowFixture f;
    useFont();
    // Twelve tracks, the first of 4,000,000,000 bytes, so the totals reach days and thousands of
    // megabytes.
    for (int i = 0; i < 12; ++i)
        QVERIFY(WriteMp3(f.music + QStringLiteral("/track %1.mp3").arg(i), i == 0 ? 4'000'000'000 : kTrackBytes));
    frmVarev& w = f.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The longest captions the window shows.
    f.ui->chkSelect->click();
    // chkSelect ticks every track, cmdAdd copies them into the playlist and cmdAddTimes starts the
    // totals pass; the captions are compared only once that pass is over.
    f.ui->cmdAdd->click();
    f.ui->cmdAddTimes->click();
    QTRY_VERIFY(!w.totalsRunning());
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: 2:21:58:10"));
    QTRY_COMPARE(f.ui->lblTimeTotal->text(), QString("Total Time: 2:21:58:10"));
    QCOMPARE(f.ui->lblSize->text(), QString("Total Size: 3,856.66 MB"));
    // An empty list means every caption fits; otherwise the joined names become the failure
    // message.
    const QStringList cut = CutCaptions(&w);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
}

void tst_FontSizes::editor()
{
    MainWindowFixture f;
    useFont();
    QVERIFY(QDir().mkpath(f.listsDir()));
    QByteArray lines;
    for (int i = 0; i < 12; ++i) {
        const QString track = f.music + QStringLiteral("/track %1.mp3").arg(i);
        // One long recording makes the longest figures: days of time, thousands of megabytes.
        QVERIFY(WriteMp3(track, i == 0 ? 4'000'000'000 : kTrackBytes));
        lines += QFile::encodeName(track) + "\r\n";
    }
    // The long name widens the playlist title caption the editor shows.
    QFile playlist(f.listsDir() + "A rather long playlist name.m3u");
    QVERIFY(playlist.open(QIODevice::WriteOnly) && playlist.write(lines) == lines.size());
    playlist.close();
    f.load();
    frmPlaylist* editor = f.edit(0);
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    // Tracks: 12 shows the file was read in full before the totals are awaited.
    QTRY_COMPARE(editor->findChild<QLabel*>("lblTracks")->text(), QStringLiteral("Tracks: 12"));
    QTRY_VERIFY(!editor->totalsRunning());
    QCOMPARE(editor->findChild<QLabel*>("lblTimeTotal2")->text(), QStringLiteral("Playlist Time: 2:21:58:10"));
    QCOMPARE(editor->findChild<QLabel*>("lblSize2")->text(), QStringLiteral("Playlist Size: 3,856.66 MB"));
    const QStringList cut = CutCaptions(editor);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
}

void tst_FontSizes::aboutBox()
{
    useFont();
    FakeShellOpener opener;
    frmAbout box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QStringList cut = CutCaptions(&box);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
}

QTEST_MAIN(tst_FontSizes)

#include "tst_fontsizes.moc"
