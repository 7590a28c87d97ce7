/*
 * Checks that the My Playlists panel of the main window acts on the exact file each entry was
 * listed from. Each test writes playlist files into the fixture's lists folder, loads the window,
 * and drives the panel ("lstPlay") by setting its row and clicking named image buttons. It then
 * checks the files on disk and what the fixture recorded: opener calls, file-dialog requests and
 * messages shown. The cases are two names that differ only in case, an upper-case extension, a
 * file swapped for a FIFO link after listing, a long playlist that loads before the editor shows,
 * and a rescan when the window is activated.
 */
#include "mainwindowfixture.h"

#include "frmplaylist.h"
#include "listbox.h"

#include <QLineEdit>
#include <QPointer>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// My Playlists acts on the file each entry was listed from, whatever other file its name
// could stand for.
class tst_MyPlaylists final : public QObject {
    Q_OBJECT

private slots:
    void caseTwins_data();
    void caseTwins();
    void onlyUpperCaseExtension();
    void editOfWhatBecameAFifo();
    void editOfLongPlaylistShowsWhenIn();
    void newPlaylistsShowAtOnce();
};

namespace {

// True only if the file opens for writing and every byte goes out; a short write counts as
// failure. WriteOnly truncates any file already at the path.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Looked up by object name; callers dereference the result at once, so the main window must hold a
// ListBox called "lstPlay".
ListBox* Panel(frmVarev& w) { return w.findChild<ListBox*>("lstPlay"); }
void Click(frmVarev& w, const char* button) { QTest::mouseClick(w.findChild<ImageButton*>(button), Qt::LeftButton); }
// The editor window has its own ListBox also named "lstPlay", found under the editor rather than
// the main window. Requires w.editor() to be non-null.
QStringList EditorEntries(frmVarev& w) { return w.editor()->findChild<ListBox*>("lstPlay")->Items(); }

} // namespace

// Each row picks one of the twins by its panel row. "proposed" is the name the editor's Save
// dialog must offer: "Mix.M3U" keeps its extension in the offer, while "Mix.m3u" is offered as
// plain "Mix".
void tst_MyPlaylists::caseTwins_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("twin");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("first Mix") << 0 << "Mix.M3U" << "Mix.m3u" << "Mix.M3U";
    QTest::newRow("second Mix") << 1 << "Mix.m3u" << "Mix.M3U" << "Mix";
}

void tst_MyPlaylists::caseTwins()
{
    QFETCH(int, row);
    QFETCH(QString, file);
    QFETCH(QString, twin);
    QFETCH(QString, proposed);
    // Each file names itself in its one entry, so the editor shows which twin was read. For
    // example, Mix.M3U holds "/m/Mix.M3U.mp3".
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    QVERIFY(WriteMp3(f.music + "/a.mp3", 5000));
    const QByteArray content = "/m/" + file.toUtf8() + ".mp3\r\n";
    const QByteArray twinContent = "/m/" + twin.toUtf8() + ".mp3\r\n";
    QVERIFY(WriteFile(f.listsDir() + file, content));
    // Both files can only exist side by side on a file system that tells case apart.
    QVERIFY(WriteFile(f.listsDir() + twin, twinContent));
    frmVarev& w = f.load();
    // Both twins show as "Mix", so only the row tells them apart in every step below.
    QCOMPARE(Panel(w)->Items(), (QStringList{"Mix", "Mix"}));

    Panel(w)->SetListIndex(row);
    QCOMPARE(w.findChild<QLineEdit*>("txtEditPath")->text(), f.listsDir() + file);
    Click(w, "imgPlay");
    // Play must hand exactly one open request to the fixture's opener, and it must name the chosen
    // twin, not the other one.
    QCOMPARE(f.opener.calls.size(), 1);
    QCOMPARE(f.opener.calls.first().target, f.listsDir() + file);

    Click(w, "imgEdit");
    QVERIFY(w.editor());
    QTRY_VERIFY(w.editor()->isVisible());
    QCOMPARE(EditorEntries(w), QStringList{"/m/" + file + ".mp3"});
    // The editor's Save offers the name that leads back to the same file.
    f.dialogs.answers << QStringList{f.listsDir() + file};
    // The queued answer is the file's own path, so Save writes back onto it.
    w.editor()->findChild<ImageButton*>("imgSave")->click();
    QCOMPARE(f.dialogs.requests.size(), 1);
    QCOMPARE(f.dialogs.requests.first().fileName, proposed);
    // Both files are compared byte for byte with what was written, so the save touched neither
    // twin's contents.
    QCOMPARE(ReadAll(f.listsDir() + file), content);
    QCOMPARE(ReadAll(f.listsDir() + twin), twinContent);

    // The row is picked again before Delete; the test does not rely on the selection surviving the
    // editor's Save.
    Panel(w)->SetListIndex(row);
    Click(w, "imgDelete");
    // Lets pending events run before the disk and the panel are checked.
    MainWindowFixture::settle(w);
    QVERIFY(!QFile::exists(f.listsDir() + file));
    QCOMPARE(ReadAll(f.listsDir() + twin), twinContent);
    QCOMPARE(Panel(w)->Items(), QStringList{"Mix"});
    // Delete asked nothing and reported nothing through the fixture's message recorder.
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_MyPlaylists::onlyUpperCaseExtension()
{
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    // A file whose only extension is ".M3U" is still listed, under its base name "Solo".
    QVERIFY(WriteFile(f.listsDir() + "Solo.M3U", "/m/solo.mp3\r\n"));
    frmVarev& w = f.load();
    QCOMPARE(Panel(w)->Items(), QStringList{"Solo"});

    Panel(w)->SetListIndex(0);
    Click(w, "imgEdit");
    QTRY_VERIFY(w.editor() && w.editor()->isVisible());
    QCOMPARE(EditorEntries(w), QStringList{"/m/solo.mp3"});

    Panel(w)->SetListIndex(0);
    Click(w, "imgDelete");
    MainWindowFixture::settle(w);
    QVERIFY(f.messages.shown.isEmpty());
    QVERIFY(!QFile::exists(f.listsDir() + "Solo.M3U"));
    // The panel is empty once its only entry's file is deleted.
    QCOMPARE(Panel(w)->ListCount(), 0);
}

void tst_MyPlaylists::editOfWhatBecameAFifo()
{
#ifdef Q_OS_UNIX
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    QVERIFY(WriteFile(f.listsDir() + "Pipe.m3u", "/m/a.mp3\r\n"));
    frmVarev& w = f.load();
    // Swapped for a link to a FIFO after it was listed.
    QVERIFY(QFile::remove(f.listsDir() + "Pipe.m3u"));
    // mkfifo returns 0 on success. The FIFO lives outside the lists folder and is reached only
    // through the link that now holds the listed name.
    QCOMPARE(mkfifo(QFile::encodeName(f.root.filePath("fifo")).constData(), 0600), 0);
    QVERIFY(QFile::link(f.root.filePath("fifo"), f.listsDir() + "Pipe.m3u"));

    Panel(w)->SetListIndex(0);
    Click(w, "imgEdit");
    // Edit must report the path and the kind of file in one message and open no editor. Nothing
    // writes to the FIFO, so a blocking read here would hang the test.
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown.first().text, "The playlist \"" + f.listsDir()
                                                + "Pipe.m3u\" could not be read.\nIt is not a file but a pipe, a device "
                                                  "or the like.");
    QVERIFY(!w.editor());
#else
    QSKIP("FIFOs are a Unix thing");
#endif
}

void tst_MyPlaylists::newPlaylistsShowAtOnce()
{
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    QVERIFY(WriteFile(f.listsDir() + "Mix.m3u", "/m/a.mp3\r\n"));
    QVERIFY(WriteFile(f.listsDir() + "Other.m3u", "/m/b.mp3\r\n"));
    frmVarev& w = f.load();
    // f.edit(0) opens the editor on the first panel row; the editor shows once its load is done.
    QVERIFY(f.edit(0));
    QTRY_VERIFY(w.editor()->isVisible());

    // Saved from the editor under a name of its own.
    f.dialogs.answers << QStringList{f.listsDir() + "Mix copy.m3u"};
    w.editor()->findChild<ImageButton*>("imgSave")->click();
    QVERIFY(QFile::exists(f.listsDir() + "Mix copy.m3u"));
    // The copy shows in the panel straight after Save, with no activation needed, and sorts ahead
    // of "Mix".
    QCOMPARE(Panel(w)->Items(), (QStringList{"Mix copy", "Mix", "Other"}));

    // Another program added one and took one away while the window was in the background;
    // the entry picked stays picked.
    Panel(w)->SetListIndex(2);
    // Row 2 is "Other" before and after this change, since removing "Mix" and adding "New" leave
    // it third.
    QVERIFY(QFile::remove(f.listsDir() + "Mix.m3u"));
    QVERIFY(WriteFile(f.listsDir() + "New.m3u", "/m/c.mp3\r\n"));
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers the activation at once, so the rescan happens before the next line
    // without real focus.
    QCoreApplication::sendEvent(&w, &activate);
    QCOMPARE(Panel(w)->Items(), (QStringList{"Mix copy", "New", "Other"}));
    QCOMPARE(Panel(w)->ListIndex(), 2);

    // Nothing changed: the panel is left as it is.
    Panel(w)->SetListIndex(0);
    // With no change on disk, a second activation must leave row 0 picked.
    QCoreApplication::sendEvent(&w, &activate);
    QCOMPARE(Panel(w)->ListIndex(), 0);
}

void tst_MyPlaylists::editOfLongPlaylistShowsWhenIn()
{
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    QByteArray bytes;
    // Each line is about 50 bytes, so the file is close to 2 MB.
    for (int i = 0; i < 40000; ++i)
        bytes += "/music/a folder with a long name/track " + QByteArray::number(i) + ".mp3\r\n";
    QVERIFY(WriteFile(f.listsDir() + "Long.m3u", bytes));
    frmVarev& w = f.load();

    Panel(w)->SetListIndex(0);
    Click(w, "imgEdit");
    // QPointer turns null if the editor is destroyed while the test waits.
    QPointer<frmPlaylist> editor = w.editor();
    QVERIFY(editor);
    // Just after the click the editor exists but is still hidden, because its load goes on after
    // Edit returns. It must show within the 60 s timeout.
    QVERIFY(!editor->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(editor->isVisible(), 60000);
    QCOMPARE(editor->findChild<ListBox*>("lstPlay")->ListCount(), 40000);
    QVERIFY(f.messages.shown.isEmpty());
}

QTEST_MAIN(tst_MyPlaylists)
#include "tst_myplaylists.moc"
