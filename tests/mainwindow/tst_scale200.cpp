/*
 * Runs the main window, the playlist editor and the About box under a Qt scale factor of 2 and
 * checks two things on each: every picture is drawn at the screen's device pixels, and no visible
 * caption is cut off. main sets the scale factor before the QApplication exists, and initTestCase
 * confirms that it took effect. Each test slot brings its window into a state that shows its
 * longest texts, then passes the window to verifySharp and verifyCaptionsFit.
 */
#include "mainwindowfixture.h"

#include "frmabout.h"
#include "keyboardpath.h"
#include "windowsetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

// Both windows and the About box on a display scaled to 200 %: pictures drawn for the screen's
// own pixels, and every caption whole.
class tst_Scale200 final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindow();
    void editor();
    void aboutBox();

private:
    static void verifySharp(QWidget* window);
    static void verifyCaptionsFit(QWidget* window);
};

namespace {

// How many 2 × 2 blocks of device pixels hold more than one colour. A picture drawn at the logical
// size and then enlarged has none: every logical pixel becomes a uniform block.
int MixedBlocks(const QImage& image)
{
    // Blocks are taken in steps of 2, so an odd last row or column is never looked at. For
    // example, a 5 × 4 image is checked as four blocks at x 0 and 2, y 0 and 2, and column 4 is
    // ignored.
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb first = image.pixel(x, y);
            if (image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first || image.pixel(x + 1, y + 1) != first)
                ++mixed;
        }
    }
    return mixed;
}

} // namespace

void tst_Scale200::initTestCase()
{
    // Stops the run at once if QT_SCALE_FACTOR set in main had no effect, since every later check
    // assumes a ratio of exactly 2.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void tst_Scale200::verifySharp(QWidget* window)
{
    // grab renders the button at the window's device pixel ratio. More than 20 mixed blocks is
    // taken to mean the image holds detail finer than one logical pixel, so it was drawn at device
    // resolution rather than enlarged.
    for (ImageButton* button : window->findChildren<ImageButton*>()) {
        const QPixmap shot = button->grab();
        QCOMPARE(shot.devicePixelRatio(), 2.0);
        QVERIFY2(MixedBlocks(shot.toImage()) > 20, qPrintable(button->objectName()));
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QPixmap picture = label->pixmap();
        // Only labels that carry a pixmap and are visible within this window are judged, so hidden
        // placeholder pictures do not fail the test.
        if (picture.isNull() || !label->isVisibleTo(window))
            continue;
        QVERIFY2(picture.devicePixelRatio() == 2.0, qPrintable(label->objectName()));
        QVERIFY2(MixedBlocks(picture.toImage()) > 20, qPrintable(label->objectName()));
    }
}

void tst_Scale200::verifyCaptionsFit(QWidget* window)
{
    QStringList clipped;
    // Names of clipped controls are gathered over the whole window, so one failure reports all of
    // them together.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Controls that are hidden, or whose geometry does not lie inside the window's rectangle,
        // are skipped.
        if (!control->isVisibleTo(window) || !window->rect().contains(control->geometry()))
            continue;
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        if (label && !label->text().isEmpty()) {
            // A word-wrapped label may grow downward, so only the height it needs at its current
            // width counts. Any other label must fit its sizeHint in both directions.
            const QSize needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
            if (needed.width() > label->width() || needed.height() > label->height())
                clipped << label->objectName();
        } else if (button && !button->text().isEmpty() && button->sizeHint().width() > button->width()) {
            clipped << button->objectName();
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable("clipped: " + clipped.join(", ")));
}

void tst_Scale200::mainWindow()
{
    MainWindowFixture f;
    QVERIFY(WriteMp3(f.music + "/a.mp3", kTrackBytes));
    frmVarev& w = f.load();
    QVERIFY(ActivateWindow(&w));
    QCOMPARE(w.devicePixelRatio(), 2.0);
    // The longest captions the window shows.
    w.findChild<QAbstractButton*>("chkSelect")->click();
    w.findChild<QAbstractButton*>("cmdAdd")->click();
    w.findChild<QAbstractButton*>("cmdAddTimes")->click();
    // The totals are computed while the window stays live, so the test waits for that work to end
    // before reading the labels.
    QTRY_VERIFY(!w.totalsRunning());
    // Waits until the total label shows its final value, so captions are measured at their full
    // length.
    QTRY_VERIFY(w.findChild<QLabel*>("lblTimeTotal2")->text().endsWith("0:00:04:09"));
    verifySharp(&w);
    verifyCaptionsFit(&w);
}

void tst_Scale200::editor()
{
    MainWindowFixture f;
    QVERIFY(QDir().mkpath(f.listsDir()));
    QVERIFY(WriteMp3(f.music + "/a.mp3", kTrackBytes));
    // The long file name makes the editor's captions as wide as they get. The playlist holds a
    // single CRLF-terminated entry.
    QFile playlist(f.listsDir() + "A rather long playlist name.m3u");
    QVERIFY(playlist.open(QIODevice::WriteOnly));
    playlist.write((f.music + "/a.mp3\r\n").toLocal8Bit());
    playlist.close();
    frmVarev& w = f.load();
    auto* saved = w.findChild<QAbstractItemView*>("lstPlay");
    // Selecting the saved playlist and clicking imgEdit is how the editor window frmPlaylist gets
    // opened.
    SelectRow(saved, 0);
    w.findChild<QAbstractButton*>("imgEdit")->click();
    auto* editor = w.findChild<QWidget*>("frmPlaylist");
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    // The track count appears once the editor has loaded the list, and only then are pictures and
    // captions checked.
    QTRY_COMPARE(editor->findChild<QLabel*>("lblTracks")->text(), QStringLiteral("Tracks: 1"));
    verifySharp(editor);
    verifyCaptionsFit(editor);
}

void tst_Scale200::aboutBox()
{
    FakeShellOpener opener;
    frmAbout box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    verifySharp(&box);
    verifyCaptionsFit(&box);
}

int main(int argc, char* argv[])
{
    // This must be set before the QApplication is constructed, because Qt reads QT_SCALE_FACTOR
    // when the application starts.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    SetInterfaceFont();
    tst_Scale200 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scale200.moc"
