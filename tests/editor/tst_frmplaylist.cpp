/*
 * Drives the playlist editor, frmPlaylist, through its buttons, keys, context menu, drag and drop
 * and window activation. It checks lstPlay's entries, the three total labels, the file a save
 * writes, and the requests recorded by the fake file dialogs and message boxes. init builds a
 * fresh EditorFixture for every test and cleanup drops it, so no window or file outlives a test.
 * Dialog and message answers are queued before the click that asks for them, and an empty queue
 * means Cancel. Totals come from a pass that can end later than the click, which is why they are
 * compared with retries.
 */
#include "contextmenu.h"
#include "dragdrop.h"
#include "editorfixture.h"
#include "fakeshell.h"
#include "frmplaylist.h"
#include "imagebutton.h"
#include "keyboardpath.h"
#include "listbox.h"
#include "listscroll.h"
#include "playlistmodel.h"

#include <QDir>
#include <QFile>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A fixed marker instead of an empty array, so that an unreadable file cannot pass for a saved
// empty playlist.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Puts CRLF after every entry, the last included, in the local 8-bit encoding. This is both the
// form loaded here and the form a save is expected to write.
QByteArray lines(const QStringList& entries)
{
    QByteArray bytes;
    for (const QString& entry : entries)
        bytes += entry.toLocal8Bit() + "\r\n";
    return bytes;
}

bool writeRaw(const QString& path, const QByteArray& bytes)
{
    return EditorFixture::WriteBytes(path, bytes);
}

} // namespace

using EditorChange = std::function<void(EditorFixture&)>;
// Registered so that a lambda changing the editor can be a data column of passInterrupted.
Q_DECLARE_METATYPE(EditorChange)

class tst_frmPlaylist final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAndControls_data();
    void windowAndControls();
    void loadKeepsLinesAsRead();
    void missingPlaylistFile();
    void failedReloadKeepsEditor();
    void reloadShowsNewPlaylist();
    void emptyListShowsZeroTotals();
    void moves_data();
    void moves();
    void removeWithoutSelectionRecomputes();
    void removeLastEntryShowsZeroTotals();
    void add_data();
    void add();
    void addCancelledAddsNothing();
    void saveUnderProposedName();
    void saveElsewhereWritesCopy();
    void saveEmptiedList();
    void saveCancelledWritesNothing();
    void failedSaveIsReported();
    void closeDeletesWindow();
    void passInterrupted_data();
    void passInterrupted();
    void focusAloneSelectsNothing();
    void longPathScrollsIntoView();
    void linesThatAreNotUtf8SurviveASave();
    void missingFilesMarkedOnActivation();
    void undoAndRedoEachChange();
    void saveStartsNewHistory();
    void dragAndDrop();
    void droppedPlaylistAddsItsEntries();
    void locateFromMenuIsOneUndoStep();
    void removeMissingFromMenu();
    void changedOnDiskIsReadAgain();
    void changedOnDiskAskedBeforeSave_data();
    void changedOnDiskAskedBeforeSave();

private:
    // m_editor is null when any step of the open fails, so a QVERIFY on the result stops the test
    // before m_editor is used.
    frmPlaylist* openEditor(const QByteArray& fileBytes, const QString& name = QStringLiteral("Mix"))
    {
        return m_editor = m_f->open(fileBytes, name);
    }
    QString track(const QString& name) const { return m_f->track(name); }
    QStringList entries() const { return m_f->entries(); }
    ListBox* lstPlay() const { return m_f->controls.lstPlay; }
    const EditorFixture::Controls& controls() const { return m_f->controls; }
    void verifyTotals(const QString& time, const QString& size, int tracks);

    // Recreated by init for each test. Its destructor deletes the editor that is still open.
    std::unique_ptr<EditorFixture> m_f;
    // Set by openEditor, for the tests that follow the window's lifetime.
    QPointer<frmPlaylist> m_editor;
};

void tst_frmPlaylist::init()
{
    m_f = std::make_unique<EditorFixture>();
    QVERIFY(m_f->root.isValid());
}

void tst_frmPlaylist::cleanup()
{
    // Resetting deletes the editor and the temporary folders before the next init runs.
    m_f.reset();
}

// Each label is retried on its own until it matches or times out, since the labels change only
// when a totals pass ends.
void tst_frmPlaylist::verifyTotals(const QString& time, const QString& size, int tracks)
{
    QTRY_COMPARE(controls().lblTimeTotal2->text(), "Playlist Time: " + time);
    QTRY_COMPARE(controls().lblSize2->text(), "Playlist Size: " + size);
    QTRY_COMPARE(controls().lblTracks->text(), "Tracks: " + QString::number(tracks));
}

void tst_frmPlaylist::windowAndControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("imgSave") << "imgSave" << "Save changes";
    QTest::newRow("cmdDown") << "cmdDown" << "Move down";
    QTest::newRow("imgAdd") << "imgAdd" << "Add Titles to Playlist";
    QTest::newRow("cmdRemove") << "cmdRemove" << "Remove from Playlist";
    QTest::newRow("cmdUp") << "cmdUp" << "Move up";
    QTest::newRow("cmdClose") << "cmdClose" << "Close Editor";
}

void tst_frmPlaylist::windowAndControls()
{
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    QVERIFY(openEditor(lines({track("a.mp3")})));
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));

    QCOMPARE(m_editor->windowTitle(), QStringLiteral("Edit Playlist"));
    // A fixed 464 by 373 window: minimum and maximum sizes are equal, and there is no maximise
    // button.
    QCOMPARE(m_editor->size(), QSize(464, 373));
    QCOMPARE(m_editor->minimumSize(), m_editor->maximumSize());
    QVERIFY(!(m_editor->windowFlags() & Qt::WindowMaximizeButtonHint));
    // closeDeletesWindow relies on this attribute.
    QVERIFY(m_editor->testAttribute(Qt::WA_DeleteOnClose));

    auto* button = m_editor->findChild<ImageButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->toolTip(), toolTip);
    // Every button must lie wholly inside the window.
    QVERIFY(m_editor->rect().contains(button->geometry()));

    // The hidden text boxes lie below the client area.
    for (const char* hidden : {"txtDir", "txtPlaylistName", "txtPath"}) {
        auto* box = m_editor->findChild<QLineEdit*>(hidden);
        QVERIFY2(box, hidden);
        QVERIFY2(box->y() >= m_editor->height(), hidden);
    }
    QCOMPARE(controls().txtPlaylistName->text(), QStringLiteral("Mix"));
    QCOMPARE(controls().lblPlaylistName->text(), QStringLiteral("Playlist Title: Mix"));
    // The horizontal extent is wider than the list, so long paths can be scrolled to.
    QVERIFY(lstPlay()->horizontalExtent() > lstPlay()->width());
}

void tst_frmPlaylist::loadKeepsLinesAsRead()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    // Blank lines, a line feed without carriage return, no line end after the last line.
    const QByteArray file = a.toLocal8Bit() + "\r\n\r\n\r\n" + b.toLocal8Bit() + "\nx\r\n" + a.toLocal8Bit();
    QVERIFY(openEditor(file));

    // Blank lines stay as empty entries, and a lone LF does not split a line, so b and x stay one
    // entry. The last line is kept even without a line end.
    QCOMPARE(entries(), (QStringList{a, "", "", b + "\nx", a}));
    // txtDir keeps the trailing slash that LoadPlaylist was given, and txtPath is the full file
    // path.
    QCOMPARE(controls().txtDir->text(), m_f->listsDir);
    QCOMPARE(controls().txtPath->text(), m_f->listsDir + "Mix.m3u");
    // The "b\nx" entry names no file and adds nothing, yet every entry counts as a track.
    verifyTotals("0:00:08:18", "7.63 MB", 5);
}

void tst_frmPlaylist::missingPlaylistFile()
{
    m_editor = m_f->create();
    const QString path = m_f->listsDir + "Gone.m3u";
    // A missing file makes LoadPlaylist return false and warn once, naming the path, with nothing
    // loaded.
    QVERIFY(!m_editor->LoadPlaylist(m_f->listsDir, path, "Gone"));
    QCOMPARE(m_f->messages.shown.size(), 1);
    QVERIFY(m_f->messages.shown.first().text.contains(path));
    QCOMPARE(m_f->messages.shown.first().icon, QMessageBox::Warning);
    QVERIFY(entries().isEmpty());
}

void tst_frmPlaylist::failedReloadKeepsEditor()
{
    const QString a = track("a.mp3");
    QVERIFY(openEditor(lines({a})));
    // A folder where the file was: it opens as nothing readable.
    QVERIFY(QDir(m_f->listsDir).mkdir("Folder.m3u"));
    // A failed load leaves the entries and the path of the playlist already open.
    QVERIFY(!m_editor->LoadPlaylist(m_f->listsDir, m_f->listsDir + "Folder.m3u", "Folder"));
    QCOMPARE(m_f->messages.shown.size(), 1);
    QVERIFY(m_f->messages.shown.first().text.contains(m_f->listsDir + "Folder.m3u"));
    QCOMPARE(entries(), QStringList{a});
    QCOMPARE(controls().txtPath->text(), m_f->listsDir + "Mix.m3u");
}

void tst_frmPlaylist::reloadShowsNewPlaylist()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    QVERIFY(openEditor(lines({a})));
    QVERIFY(writeRaw(m_f->listsDir + "Other.m3u", lines({b, a})));

    // A successful load replaces the entries, the path and the title together.
    QVERIFY(m_editor->LoadPlaylist(m_f->listsDir, m_f->listsDir + "Other.m3u", "Other"));
    QCOMPARE(entries(), (QStringList{b, a}));
    QCOMPARE(controls().txtPath->text(), m_f->listsDir + "Other.m3u");
    QCOMPARE(controls().lblPlaylistName->text(), QStringLiteral("Playlist Title: Other"));
    verifyTotals("0:00:08:18", "7.63 MB", 2);
}

void tst_frmPlaylist::emptyListShowsZeroTotals()
{
    QVERIFY(openEditor(QByteArray()));
    QVERIFY(entries().isEmpty());
    // With no entries, every total is zero. The size keeps the format's bare decimal point: "0.
    // MB".
    verifyTotals("0:00:00:00", "0. MB", 0);
}

void tst_frmPlaylist::moves_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("selectedAfter");

    // selectedAfter follows the moved entry. At the edges, or with nothing selected, the order and
    // the index stay.
    QTest::newRow("up: second") << 1 << true << "bac" << 0;
    QTest::newRow("up: first stays") << 0 << true << "abc" << 0;
    QTest::newRow("up: last") << 2 << true << "acb" << 1;
    QTest::newRow("up: nothing selected") << -1 << true << "abc" << -1;
    QTest::newRow("down: first") << 0 << false << "bac" << 1;
    QTest::newRow("down: second-to-last") << 1 << false << "acb" << 2;
    QTest::newRow("down: last stays") << 2 << false << "abc" << 2;
    QTest::newRow("down: nothing selected") << -1 << false << "abc" << -1;
}

void tst_frmPlaylist::moves()
{
    QFETCH(int, selected);
    QFETCH(bool, up);
    QFETCH(QString, order);
    QFETCH(int, selectedAfter);

    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    // c names no file, so moves are checked over a missing entry too.
    const QString c = m_f->root.filePath("Music/missing.mp3");
    const QMap<QChar, QString> byLetter{{u'a', a}, {u'b', b}, {u'c', c}};
    QVERIFY(openEditor(lines({a, b, c})));
    QVERIFY(lstPlay()->SetListIndex(selected));
    // Moves leave the totals alone, even stale ones.
    controls().lblTracks->setText("unchanged");

    (up ? controls().cmdUp : controls().cmdDown)->click();
    QStringList expected;
    for (const QChar letter : order)
        expected << byLetter.value(letter);
    QCOMPARE(entries(), expected);
    // The selection moves with the entry.
    QCOMPARE(lstPlay()->ListIndex(), selectedAfter);
    QCOMPARE(controls().lblTracks->text(), QStringLiteral("unchanged"));
}

void tst_frmPlaylist::removeWithoutSelectionRecomputes()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    QVERIFY(openEditor(lines({a, b})));
    verifyTotals("0:00:08:18", "7.63 MB", 2);
    // b is deleted after its totals are shown. Remove with nothing selected removes no entry, yet
    // it starts a new pass, which now finds only a. The track count stays 2, since every entry
    // counts.
    QVERIFY(QFile::remove(b));
    QVERIFY(lstPlay()->SetListIndex(-1));

    controls().cmdRemove->click();
    QCOMPARE(entries(), (QStringList{a, b}));
    verifyTotals("0:00:04:09", "3.81 MB", 2);
}

void tst_frmPlaylist::removeLastEntryShowsZeroTotals()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    QVERIFY(openEditor(lines({a, b})));
    QVERIFY(lstPlay()->SetListIndex(0));
    controls().cmdRemove->click();
    QCOMPARE(entries(), QStringList{b});
    // After a remove, nothing is selected.
    QCOMPARE(lstPlay()->ListIndex(), -1);
    verifyTotals("0:00:04:09", "3.81 MB", 1);

    QVERIFY(lstPlay()->SetListIndex(0));
    controls().cmdRemove->click();
    QVERIFY(entries().isEmpty());
    verifyTotals("0:00:00:00", "0. MB", 0);
}

void tst_frmPlaylist::add_data()
{
    // Answers are the dialog's chosen files; "<music>" stands for the fixture's music folder.
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("added");

    // Each row lists the dialog's answer and the entries expected after a.
    QTest::newRow("one file") << QStringList{"<music>/b.mp3"} << QStringList{"<music>/b.mp3"};
    QTest::newRow("three files in one folder, in the order returned")
        << QStringList{"<music>/c.mp3", "<music>/a.mp3", "<music>/b.mp3"}
        << QStringList{"<music>/c.mp3", "<music>/a.mp3", "<music>/b.mp3"};
    // These paths name no files, yet they are added all the same.
    QTest::newRow("files in the root folder")
        << QStringList{"/x.mp3", "/y.mp3"} << QStringList{"/x.mp3", "/y.mp3"};
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("<music>/a title long enough to pass any old limit %1.mp3").arg(i);
    // 40 long names, far longer together than 260 characters: the answer is taken whole, not cut
    // at a path-length limit.
    QTest::newRow("a selection far longer than 260 characters") << many << many;
    QTest::newRow("a track already in the list is added again")
        << QStringList{"<music>/a.mp3"} << QStringList{"<music>/a.mp3"};
}

void tst_frmPlaylist::add()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, added);

    const QString music = m_f->root.filePath("Music");
    const QString a = track("a.mp3");
    track("b.mp3");
    track("c.mp3");
    // The loaded blank lines go with the next Add.
    QVERIFY(openEditor(lines({"", a, ""})));
    // The placeholder is replaced in both columns, so that expected and chosen paths match the
    // real folder.
    chosen.replaceInStrings("<music>", music);
    added.replaceInStrings("<music>", music);
    m_f->dialogs.answers << chosen;

    controls().imgAdd->click();
    QCOMPARE(m_f->dialogs.requests.size(), 1);
    const FileDialogRequest& request = m_f->dialogs.requests.first();
    QCOMPARE(request.kind, FileDialogRequest::Open);
    QCOMPARE(request.title, QStringLiteral("Select Titles to Add"));
    QCOMPARE(request.filter, QStringLiteral("MP3 Files (*.mp3)"));
    QVERIFY(request.multiSelect);

    // The blank lines are gone, and the chosen files follow a in the order the dialog returned
    // them.
    QCOMPARE(entries(), QStringList{a} + added);
    // Files of the music folder are real tracks; the root ones do not exist.
    int playing = 1;
    for (const QString& path : added)
        playing += QFile::exists(path) ? 1 : 0;
    // Indexed by the number of existing files. playing starts at 1 for a, so one music-folder file
    // gives index 2, 0:00:08:18. The root and long-name rows name no files and stay at 1. Index 0
    // is never used.
    const QStringList times{"", "0:00:04:09", "0:00:08:18", "0:00:12:27", "0:00:16:36"};
    const QStringList sizes{"", "3.81 MB", "7.63 MB", "11.44 MB", "15.26 MB"};
    // The track count includes the entries whose files do not exist.
    verifyTotals(times.at(playing), sizes.at(playing), int(added.size()) + 1);
}

void tst_frmPlaylist::addCancelledAddsNothing()
{
    const QString a = track("a.mp3");
    QVERIFY(openEditor(lines({a, ""})));
    controls().imgAdd->click();   // no answer queued: Cancel
    QCOMPARE(m_f->dialogs.requests.size(), 1);
    // Cancel keeps even the blank line, which a completed Add would take away.
    QCOMPARE(entries(), (QStringList{a, ""}));
}

void tst_frmPlaylist::saveUnderProposedName()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    // The blank lines are dropped from both the list and the file before writing.
    QVERIFY(openEditor(lines({a, "", "", b, ""})));
    const QString own = m_f->listsDir + "Mix.m3u";
    m_f->dialogs.answers << QStringList{own};

    controls().imgSave->click();
    QCOMPARE(m_f->dialogs.requests.size(), 1);
    const FileDialogRequest& request = m_f->dialogs.requests.first();
    QCOMPARE(request.kind, FileDialogRequest::Save);
    QCOMPARE(request.title, QStringLiteral("Save Playlist As..."));
    // The save dialog opens in the lists folder with the playlist's own name. It asks before
    // overwriting and supplies the m3u extension.
    QCOMPARE(request.initDir, m_f->listsDir);
    QCOMPARE(request.fileName, QStringLiteral("Mix"));
    QVERIFY(request.overwritePrompt);
    QCOMPARE(request.defaultExt, QStringLiteral("m3u"));
    QCOMPARE(request.filter, QStringLiteral("MP3 Playlist (*.m3u)"));

    QCOMPARE(entries(), (QStringList{a, b}));
    QCOMPARE(contents(own), lines({a, b}));
    // Saving under its own name writes only Mix.m3u; no second file appears.
    QCOMPARE(QDir(m_f->listsDir).entryList(QDir::Files), QStringList{"Mix.m3u"});
    QVERIFY(m_f->messages.shown.isEmpty());
    QCOMPARE(controls().lblTracks->text(), QStringLiteral("Tracks: 2"));
    QCOMPARE(controls().lblPlaylistName->text(), QStringLiteral("Playlist Title: Mix"));
}

void tst_frmPlaylist::saveElsewhereWritesCopy()
{
    const QString a = track("a.mp3");
    QVERIFY(openEditor(lines({a})));
    QVERIFY(writeRaw(m_f->listsDir + "Party.m3u", "old\r\n"));
    const QString elsewhere = m_f->root.filePath("Music/Party.m3u");
    m_f->dialogs.answers << QStringList{elsewhere};

    controls().imgSave->click();
    // A save outside the lists folder writes there, and also over the same-named file in the lists
    // folder, replacing Party.m3u's old line. Mix.m3u keeps the same entries.
    QCOMPARE(contents(elsewhere), lines({a}));
    QCOMPARE(contents(m_f->listsDir + "Party.m3u"), lines({a}));
    QCOMPARE(contents(m_f->listsDir + "Mix.m3u"), lines({a}));
    QVERIFY(m_f->messages.shown.isEmpty());
}

void tst_frmPlaylist::saveEmptiedList()
{
    const QString a = track("a.mp3");
    QVERIFY(openEditor(lines({a, ""})));
    QVERIFY(lstPlay()->SetListIndex(0));
    // Removing a leaves only a blank line, which the save drops, so the file written is empty.
    controls().cmdRemove->click();
    const QString own = m_f->listsDir + "Mix.m3u";
    m_f->dialogs.answers << QStringList{own};

    controls().imgSave->click();
    QVERIFY(entries().isEmpty());
    QVERIFY(QFile::exists(own));
    QCOMPARE(contents(own), QByteArray());
    QCOMPARE(controls().lblTracks->text(), QStringLiteral("Tracks: 0"));
}

void tst_frmPlaylist::saveCancelledWritesNothing()
{
    const QString a = track("a.mp3");
    const QByteArray file = lines({a, ""});
    QVERIFY(openEditor(file));
    controls().imgSave->click();
    QCOMPARE(m_f->dialogs.requests.size(), 1);
    // A cancelled save leaves the file byte for byte as it was, blank line included.
    QCOMPARE(contents(m_f->listsDir + "Mix.m3u"), file);
    QVERIFY(m_f->messages.shown.isEmpty());
}

void tst_frmPlaylist::failedSaveIsReported()
{
    const QString a = track("a.mp3");
    QVERIFY(openEditor(lines({a})));
    // The folder Gone does not exist, so the write fails. The one warning names the path, and the
    // entries stay.
    const QString nowhere = m_f->root.filePath("Gone/Mix.m3u");
    m_f->dialogs.answers << QStringList{nowhere};

    controls().imgSave->click();
    QCOMPARE(m_f->messages.shown.size(), 1);
    QVERIFY(m_f->messages.shown.first().text.contains(nowhere));
    QCOMPARE(m_f->messages.shown.first().icon, QMessageBox::Warning);
    QCOMPARE(entries(), QStringList{a});
}

void tst_frmPlaylist::closeDeletesWindow()
{
    QVERIFY(openEditor(lines({track("a.mp3")})));
    m_editor->show();
    controls().cmdClose->click();
    // close only posts a deferred delete. Sending those events now lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_editor.isNull());
}

void tst_frmPlaylist::passInterrupted_data()
{
    // The change, and the time, size and track count it leaves; an empty time: the window is gone.
    QTest::addColumn<EditorChange>("change");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("tracks");
    // Removing the third entry in mid-pass must end in the totals of a and b alone: two tracks,
    // 0:00:08:18.
    QTest::newRow("Remove") << EditorChange([](EditorFixture& f) {
        f.controls.lstPlay->SetListIndex(2);
        f.controls.cmdRemove->click();
    }) << "0:00:08:18" << "7.63 MB" << 2;
    // Add appends a, the queued answer, giving four found tracks: 4 × 249 seconds = 0:00:16:36.
    QTest::newRow("Add") << EditorChange([](EditorFixture& f) { f.controls.imgAdd->click(); }) << "0:00:16:36"
                         << "15.26 MB" << 4;
    // A second pass started over the first must still end in the three-track totals, 0:00:12:27.
    QTest::newRow("another pass") << EditorChange([](EditorFixture& f) { f.editor->UpdatePlaylistTotals(); })
                                  << "0:00:12:27" << "11.44 MB" << 3;
    // Closing in mid-pass must still delete the window while its reads are under way.
    QTest::newRow("window closed") << EditorChange([](EditorFixture& f) { f.editor->close(); }) << QString() << QString()
                                   << 0;
}

void tst_frmPlaylist::passInterrupted()
{
    QFETCH(EditorChange, change);
    QFETCH(QString, time);
    QFETCH(QString, size);
    QFETCH(int, tracks);
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    const QString c = track("c.mp3");
    QVERIFY(openEditor(lines({a, b, c})));
    // The answer is queued for every row; only the Add row consumes it.
    m_f->dialogs.answers << QStringList{a};

    // The change comes while the pass runs: its reads are under way, its sums not yet shown.
    m_editor->UpdatePlaylistTotals();
    QVERIFY(m_editor->totalsRunning());
    change(*m_f);

    // An empty time marks the row that closes the window.
    if (time.isEmpty()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_editor.isNull());
        return;
    }
    verifyTotals(time, size, tracks);
}

void tst_frmPlaylist::focusAloneSelectsNothing()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    QVERIFY(openEditor(lines({a, b})));
    m_editor->show();
    QApplication::setActiveWindow(m_editor);
    // The window must be active before focus can land on the list.
    QVERIFY(QTest::qWaitForWindowActive(m_editor));
    lstPlay()->setFocus();
    QTRY_VERIFY(lstPlay()->hasFocus());
    // Focus alone leaves the index at -1, so the three buttons that act on a selection change
    // nothing.
    QCOMPARE(lstPlay()->ListIndex(), -1);
    for (ImageButton* button : {controls().cmdDown, controls().cmdUp, controls().cmdRemove})
        button->click();
    QCOMPARE(entries(), (QStringList{a, b}));
    verifyTotals("0:00:08:18", "7.63 MB", 2);
}

void tst_frmPlaylist::longPathScrollsIntoView()
{
    // Twelve repeated folder names make a path more than twice as wide as the list in its own
    // font.
    const QString deep = m_f->root.filePath(QString("a rather deep folder/").repeated(12) + "the track.mp3");
    QVERIFY(openEditor(lines({track("a.mp3"), deep})));
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));
    QVERIFY(lstPlay()->fontMetrics().horizontalAdvance(deep) > 2 * lstPlay()->width());
    QVERIFY(WholeEntryScrollsIntoView(*lstPlay(), 1));
}

void tst_frmPlaylist::linesThatAreNotUtf8SurviveASave()
{
    // A track whose name is not UTF-8, and a line in another 8-bit encoding naming no file.
    const QByteArray bad = QFile::encodeName(m_f->root.filePath("Music")) + "/bad\xff\xfename.mp3";
    QVERIFY(WriteMp3AtBytes(bad, kTrackBytes));
    const QByteArray file = bad + "\r\n/m/Caf\xe9.mp3\r\n";
    QVERIFY(openEditor(file));
    // The bad track decodes the way decodeName does it, and the 8-bit line shows U+FFFD in place
    // of its byte.
    QCOMPARE(entries(), (QStringList{QFile::decodeName(bad), QStringLiteral("/m/Caf\uFFFD.mp3")}));
    // Only the bad-name track is found: one track's time, yet two entries.
    verifyTotals("0:00:04:09", "3.81 MB", 2);

    m_f->dialogs.answers << QStringList{m_f->listsDir + "Mix.m3u"};
    controls().imgSave->click();
    // The saved file equals the loaded bytes exactly, so both lines kept their original bytes
    // behind the text shown.
    QCOMPARE(contents(m_f->listsDir + "Mix.m3u"), file);
}

void tst_frmPlaylist::missingFilesMarkedOnActivation()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    const QString never = m_f->root.filePath("Music/never.mp3");
    QVERIFY(openEditor(lines({a, never, b})));
    // Each row's missing flag is read through the model's custom role.
    const auto missing = [this](int row) {
        return lstPlay()->model()->index(row, 0).data(PlaylistModel::MissingRole).toBool();
    };
    const auto tip = [this](int row) { return lstPlay()->model()->index(row, 0).data(Qt::ToolTipRole).toString(); };
    QVERIFY(!missing(0));
    QVERIFY(missing(1));
    QVERIFY(!missing(2));
    // A missing entry's tooltip names its full path.
    QCOMPARE(tip(1), "The file " + never + " does not exist.");
    QTRY_COMPARE(controls().lblTimeTotal2->text(), QString("Playlist Time: 0:00:08:18"));
    // Activation is delivered straight through sendEvent, with the window never shown.
    QEvent activate(QEvent::WindowActivate);
    // Nothing came or went: the totals shown stand.
    QCoreApplication::sendEvent(m_editor, &activate);
    // No file came or went, so this activation starts no pass.
    QVERIFY(!m_editor->totalsRunning());

    // With b deleted, the next activation marks it missing and counts only a.
    QVERIFY(QFile::remove(b));
    QCoreApplication::sendEvent(m_editor, &activate);
    // Counted again, over the file that is left.
    QTRY_COMPARE(controls().lblTimeTotal2->text(), QString("Playlist Time: 0:00:04:09"));
    QVERIFY(!missing(0));
    QVERIFY(missing(2));
    QCOMPARE(tip(2), "The file " + b + " does not exist.");
    // Missing entries are marked but stay in the list.
    QCOMPARE(entries(), QStringList({a, never, b}));
}

void tst_frmPlaylist::undoAndRedoEachChange()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    const QString c = track("c.mp3");
    QVERIFY(openEditor(lines({a, "", b})));
    // Key clicks reach the list only in an active window.
    QVERIFY(ActivateWindow(m_editor));
    const auto undo = [this] { QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier); };
    // Ctrl+Shift+Z redoes.
    const auto redo = [this] { QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); };

    // Each step, the list it leaves and its time and track count.
    struct Step {
        QStringList entries;
        QString time;
        int tracks;
    };
    const QList<Step> steps = {
        {{a, "", b}, "0:00:08:18", 3},
        {{a, b, c}, "0:00:12:27", 3},   // Add c, which takes the blank line away
        {{a, c, b}, "0:00:12:27", 3},   // Up on c
        {{a, b, c}, "0:00:12:27", 3},   // Down on c
        {{b, c}, "0:00:08:18", 2},      // Remove a
    };
    const auto verifyStep = [&](int i) {
        QCOMPARE(entries(), steps[i].entries);
        QTRY_COMPARE(controls().lblTimeTotal2->text(), "Playlist Time: " + steps[i].time);
        QTRY_COMPARE(controls().lblTracks->text(), "Tracks: " + QString::number(steps[i].tracks));
    };
    // The answer for the Add that leads to step 1.
    m_f->dialogs.answers << QStringList{c};
    controls().imgAdd->click();
    verifyStep(1);
    // After the add, c is at row 2. Up moves it to row 1, and Down on the still-selected c moves
    // it back.
    lstPlay()->SetListIndex(2);
    controls().cmdUp->click();
    verifyStep(2);
    controls().cmdDown->click();
    verifyStep(3);
    // Row 0 is a, so the remove leaves b and c.
    lstPlay()->SetListIndex(0);
    controls().cmdRemove->click();
    verifyStep(4);

    // Focus on the list, so that the undo and redo keys reach it.
    lstPlay()->setFocus();
    // Undo walks from step 4 back to step 0. Each step's time must come back too, so every undo
    // starts a new pass.
    for (int i = 3; i >= 0; --i) {
        undo();
        verifyStep(i);
    }
    undo();   // back at the load: nothing more to undo
    verifyStep(0);
    // Redo replays the same steps forward, again with their totals.
    for (int i = 1; i <= 4; ++i) {
        redo();
        verifyStep(i);
    }
}

void tst_frmPlaylist::saveStartsNewHistory()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    QVERIFY(openEditor(lines({a, "", b, ""})));
    QVERIFY(ActivateWindow(m_editor));
    lstPlay()->setFocus();

    // A cancelled save still cleans up the blank lines, and that can be undone.
    controls().imgSave->click();
    QCOMPARE(entries(), (QStringList{a, b}));
    // One undo brings back both blank lines, and the track count returns to 4.
    QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entries(), (QStringList{a, "", b, ""}));
    QTRY_COMPARE(controls().lblTracks->text(), QStringLiteral("Tracks: 4"));
    QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(entries(), (QStringList{a, b}));
    QTRY_COMPARE(controls().lblTracks->text(), QStringLiteral("Tracks: 2"));

    // Removing a and then saving starts a fresh history.
    lstPlay()->SetListIndex(0);
    controls().cmdRemove->click();
    m_f->dialogs.answers << QStringList{m_f->listsDir + "Mix.m3u"};
    controls().imgSave->click();
    QCOMPARE(contents(m_f->listsDir + "Mix.m3u"), lines({b}));
    // Undo after the save changes nothing: the remove made before it is out of reach, and the file
    // is untouched.
    QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entries(), QStringList{b});
    QCOMPARE(contents(m_f->listsDir + "Mix.m3u"), lines({b}));
}

void tst_frmPlaylist::dragAndDrop()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    const QString album = m_f->root.filePath("Album");
    QVERIFY(QDir().mkpath(album));
    QVERIFY(WriteMp3(album + "/2.mp3", kTrackBytes));
    QVERIFY(WriteMp3(album + "/1.mp3", kTrackBytes));
    // Used later for the drop that must be refused.
    QVERIFY(writeRaw(album + "/cover.txt", "x"));
    QVERIFY(openEditor(lines({a, "", b})));
    QVERIFY(ActivateWindow(m_editor));

    // The first entry dragged below the last: the line shows there, and the drop is the view's
    // moveRow (an offscreen drag has no source, so the test makes that call as QListView does).
    const auto drag = EntryDrag(lstPlay(), 0);
    // Answered as a move at the lower edge of entry 2, the last one.
    DragAnswers answers = DragOnto(lstPlay(), *drag, EntryEdge(lstPlay(), 2, true), Qt::MoveAction);
    QVERIFY(answers.entered);
    QVERIFY(answers.moved);
    // Row 0 moved before row 3, the end, leaves "", b, a, with a still selected at row 2.
    QVERIFY(lstPlay()->model()->moveRow({}, 0, {}, 3));
    QCOMPARE(entries(), (QStringList{"", b, a}));
    QCOMPARE(lstPlay()->ListIndex(), 2);

    // Put where the line is, above the second entry: a track already there comes again, the
    // blank line goes, as with Add.
    answers = DragOnto(lstPlay(), *FileDrop({a, album}), EntryEdge(lstPlay(), 1, false), Qt::CopyAction);
    QVERIFY(answers.entered);
    QVERIFY(answers.dropped);
    // The folder is gone through away from the window's thread, so its tracks come a moment later.
    QTRY_COMPARE(entries(), (QStringList{a, album + "/1.mp3", album + "/2.mp3", b, a}));
    // Five found tracks: 5 × 249 seconds = 1245 seconds = 0:00:20:45.
    verifyTotals("0:00:20:45", "19.07 MB", 5);

    // A text file is refused and changes nothing.
    answers = DragOnto(lstPlay(), *FileDrop({album + "/cover.txt"}), EntryEdge(lstPlay(), 0, false), Qt::CopyAction);
    // Refused already on entering, so no drop follows.
    QVERIFY(!answers.entered);
    QVERIFY(!answers.dropped);
    QCOMPARE(entries().size(), 5);

    // Below the last entry, or on the empty space under it, appends.
    answers = DragOnto(lstPlay(), *FileDrop({b}), lstPlay()->viewport()->rect().bottomLeft() + QPoint(4, -2),
                       Qt::CopyAction);
    // A drop on the empty space appends at the end.
    QVERIFY(answers.dropped);
    QCOMPARE(entries(), (QStringList{a, album + "/1.mp3", album + "/2.mp3", b, a, b}));

    lstPlay()->setFocus();
    // Two undos take back the append and the folder drop. The refused text file left no step to
    // undo.
    QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entries(), (QStringList{"", b, a}));
    // The blank line counts as a track, but only b and a are found: 0:00:08:18, with 3 tracks.
    verifyTotals("0:00:08:18", "7.63 MB", 3);
    // A third undo takes back the move.
    QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entries(), (QStringList{a, "", b}));
}

void tst_frmPlaylist::droppedPlaylistAddsItsEntries()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    QVERIFY(openEditor(lines({a})));
    QVERIFY(ActivateWindow(m_editor));
    const QString mix = m_f->music + "/mix.m3u8";
    // A playlist with an #EXTM3U header and names relative to its own folder.
    QVERIFY(writeRaw(mix, "#EXTM3U\nb.mp3\na.mp3\ngone.mp3\n"));

    // Dropped above the one entry, all three come, the track already there too; the one not
    // found stays as written, greyed.
    DragAnswers answers = DragOnto(lstPlay(), *FileDrop({mix}), EntryEdge(lstPlay(), 0, false), Qt::CopyAction);
    QVERIFY(answers.dropped);
    // Names resolve against the playlist's folder. gone.mp3 is kept as a full path even though it
    // does not exist.
    QTRY_COMPARE(entries(), (QStringList{b, a, m_f->music + "/gone.mp3", a}));
    QVERIFY(lstPlay()->model()->index(2, 0).data(PlaylistModel::MissingRole).toBool());
    // One summary message: added, named in the playlist, and not found.
    QTRY_COMPARE(m_f->messages.shown.size(), 1);
    QCOMPARE(m_f->messages.shown[0].text,
             "Tracks added: 3.\nTracks named in mix.m3u8: 3.\nNot found, shown greyed: 1.");
    // Three found tracks, 3 × 249 seconds = 0:00:12:27, over four entries.
    verifyTotals("0:00:12:27", "11.44 MB", 4);

    // A file that is no playlist is refused with a message, and nothing is added.
    const QString garbage = m_f->music + "/garbage.m3u";
    // 500 bytes of control characters and invalid bytes.
    QVERIFY(writeRaw(garbage, QByteArray("\x00\x01\x02\xFF\xFE", 5).repeated(100)));
    answers = DragOnto(lstPlay(), *FileDrop({garbage}), EntryEdge(lstPlay(), 0, false), Qt::CopyAction);
    QVERIFY(answers.dropped);
    QTRY_COMPARE(m_f->messages.shown.size(), 2);
    QVERIFY2(m_f->messages.shown[1].text.startsWith("The playlist garbage.m3u cannot be taken in: "),
             qPrintable(m_f->messages.shown[1].text));
    // The refused playlist added nothing.
    QCOMPARE(entries().size(), 4);

    lstPlay()->setFocus();
    // One undo takes back the whole playlist drop, not one entry at a time.
    QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entries(), QStringList{a});
}

void tst_frmPlaylist::locateFromMenuIsOneUndoStep()
{
    const QString a = track("a.mp3");
    const QString gone = m_f->root.filePath("Old/b.mp3");
    const QString found = track("b.mp3");
    QVERIFY(openEditor(lines({a, gone})));
    QVERIFY(ActivateWindow(m_editor));
    verifyTotals("0:00:04:09", "3.81 MB", 2);

    m_f->dialogs.answers << QStringList{found};
    // Locate on the missing row 1 replaces its path with the file the dialog returns.
    QVERIFY(PickFromContextMenu(lstPlay(), 1, "&Locate..."));
    QCOMPARE(entries(), (QStringList{a, found}));
    verifyTotals("0:00:08:18", "7.63 MB", 2);

    // The menu took the activation; it goes back to the window as the menu closes on a screen.
    QVERIFY(ActivateWindow(m_editor));
    lstPlay()->setFocus();
    // One undo restores the old path together with its totals.
    QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entries(), (QStringList{a, gone}));
    verifyTotals("0:00:04:09", "3.81 MB", 2);
}

void tst_frmPlaylist::removeMissingFromMenu()
{
    const QString a = track("a.mp3");
    const QString gone = m_f->root.filePath("Old/b.mp3");
    QVERIFY(openEditor(lines({gone, a, a, gone})));
    QVERIFY(ActivateWindow(m_editor));
    // Picked on row 1, an existing entry, the command still removes every missing entry.
    QVERIFY(PickFromContextMenu(lstPlay(), 1, "&Remove Missing Entries"));
    // The editor keeps its doubles; only the greyed entries go, both at once.
    QCOMPARE(entries(), (QStringList{a, a}));
    QCOMPARE(m_f->messages.shown.size(), 1);
    // The message gives the count and lists each removed path on its own indented line, doubles
    // included.
    QCOMPARE(m_f->messages.shown[0].text,
             "Entries removed, their files are missing: 2\n    " + gone + "\n    " + gone);
    QVERIFY(ActivateWindow(m_editor));
    lstPlay()->setFocus();
    QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier);
    // One undo brings both removed entries back to their places.
    QCOMPARE(entries(), (QStringList{gone, a, a, gone}));
}

void tst_frmPlaylist::changedOnDiskIsReadAgain()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    QVERIFY(openEditor(lines({a})));
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(m_editor, &activate);
    QCOMPARE(entries(), QStringList{a});

    // Another program (or the main window) saves over the playlist while the editor holds no changes.
    QVERIFY(writeRaw(m_f->listsDir + "Mix.m3u", lines({b, a})));
    QCoreApplication::sendEvent(m_editor, &activate);
    // With no unsaved changes, the newer file is read over the entries without asking.
    QCOMPARE(entries(), (QStringList{b, a}));
    verifyTotals("0:00:08:18", "7.63 MB", 2);
    QVERIFY(m_f->messages.shown.isEmpty());

    // Gone from disk: the entries stay, to be saved again.
    QVERIFY(QFile::remove(m_f->listsDir + "Mix.m3u"));
    QCoreApplication::sendEvent(m_editor, &activate);
    QCOMPARE(entries(), (QStringList{b, a}));
    QVERIFY(m_f->messages.shown.isEmpty());
}

void tst_frmPlaylist::changedOnDiskAskedBeforeSave_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes replaces the newer file") << QMessageBox::Yes << true;
    QTest::newRow("No keeps it") << QMessageBox::No << false;
}

void tst_frmPlaylist::changedOnDiskAskedBeforeSave()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, replaced);
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    const QString c = track("c.mp3");
    const QString own = m_f->listsDir + "Mix.m3u";
    QVERIFY(openEditor(lines({a, b})));
    QVERIFY(lstPlay()->SetListIndex(0));
    controls().cmdRemove->click();
    // The file changes on disk after the editor's own remove, so the editor now holds unsaved
    // changes.
    QVERIFY(writeRaw(own, lines({c, a, b})));
    // Unsaved changes are not read over.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(m_editor, &activate);
    QCOMPARE(entries(), QStringList{b});
    QVERIFY(m_f->messages.shown.isEmpty());

    m_f->dialogs.answers << QStringList{own};
    // The dialog answer picks the file, and the message answer replies to the Yes/No question.
    m_f->messages.answers << answer;
    controls().imgSave->click();
    QCOMPARE(m_f->messages.shown.size(), 1);
    QVERIFY(m_f->messages.shown.first().text.contains(own));
    QVERIFY(m_f->messages.shown.first().text.contains("changed"));
    QCOMPARE(m_f->messages.shown.first().buttons, QMessageBox::Yes | QMessageBox::No);
    // Yes writes the one entry over the file, and No leaves the file as it was on disk. Either way
    // the entries stay.
    QCOMPARE(contents(own), replaced ? lines({b}) : lines({c, a, b}));
    QCOMPARE(entries(), QStringList{b});
    // Saving to another name overwrites nothing newer: no question.
    m_f->dialogs.answers << QStringList{m_f->listsDir + "Other.m3u"};
    // Saving to Other.m3u asks nothing, so the message count stays at 1.
    controls().imgSave->click();
    QCOMPARE(m_f->messages.shown.size(), 1);
    QCOMPARE(contents(m_f->listsDir + "Other.m3u"), lines({b}));
}

QTEST_MAIN(tst_frmPlaylist)
#include "tst_frmplaylist.moc"
