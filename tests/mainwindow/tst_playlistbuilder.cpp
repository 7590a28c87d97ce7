/*
 * Tests the playlist built in the main window. List1 is the track list, whose rows are ticked with
 * SetSelected. cmdAdd, drops and menu actions append to two row-aligned lists: List2 holds file
 * names and List3 holds full paths, so both must always change together. The time and size
 * captions (lblTimeTotal2, lblSize2) come from a counting pass that can finish after the call
 * returns, hence the QTRY checks. Each change is one undo step (Ctrl+Z, with Ctrl+Shift+Z to
 * redo), and Save writes CRLF lines through the fixture's dialog answers.
 */
#include "mainwindowfixture.h"

#include "contextmenu.h"
#include "filelistbox.h"
#include "dragdrop.h"
#include "folderlist.h"
#include "keyboardpath.h"
#include "listbox.h"
#include "playlistmodel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// The playlist being built in the main window, and saving it.
class tst_PlaylistBuilder final : public QObject {
    Q_OBJECT

private slots:
    void addTicked();
    void addSamePathTwiceKeepsOne();
    void sameNameFromTwoFoldersStaysAligned();
    void addNothingTicked();
    void namesDifferingInCaseAreTwoEntries();
    void moves();
    void removeAndClear();
    void removeDuringPassEndsWithFinalTotals();
    void saveEmptyPlaylist();
    void saveIntoListsFolder();
    void saveElsewhereWritesCopy();
    void saveIntoListsFolderWithOtherCase();
    void saveCancelled();
    void failedSaveKeepsPreviousFile();
    void namesThatAreNotUtf8KeepTheirBytes();
    void deletedTrackIsMarked();
    void undoAndRedoEachChange();
    void saveStartsNewHistory();
    void dragEntryToNewPlace_data();
    void dragEntryToNewPlace();
    void dropTracksAndFolder();
    void dropGoesWhereTheLineIs();
    void droppedFolderStandsForItsTracks();
    void dragFromTrackList_data();
    void dragFromTrackList();
    void dropRefused_data();
    void dropRefused();
    void droppedPlaylistAddsItsEntries();
    void locateFromMenuIsOneUndoStep();
    void repairIntoAnotherEntryRemovesTheDouble();
    void removeMissingFromMenu();

private:
    // Ticks the given rows and clicks Add. The rows stay ticked afterwards, so later Adds include
    // them unless the test unticks them.
    static void tickAndAdd(MainWindowFixture& f, const QList<int>& rows);
};

void tst_PlaylistBuilder::tickAndAdd(MainWindowFixture& f, const QList<int>& rows)
{
    for (int row : rows)
        f.ui->List1->SetSelected(row, true);
    // Rows ticked earlier, before this call, are added as well.
    f.ui->cmdAdd->click();
}

// QVERIFY inside this void helper returns only from the helper on failure, though the test is
// still marked failed. Sizes default to kTrackBytes, which the captions below count as 249 s per
// track.
static void addTracks(MainWindowFixture& f, const QStringList& names, qint64 size = kTrackBytes)
{
    for (const QString& name : names)
        QVERIFY(WriteMp3(f.music + "/" + name, size));
}

void tst_PlaylistBuilder::addTicked()
{
    MainWindowFixture f;
    // Written out of order; the track list sorts them, so rows 0, 1 and 2 are a, b and c.
    addTracks(f, {"c.mp3", "a.mp3", "b.mp3"});
    f.load();
    f.ui->List1->SetListIndex(1);
    // Ticking order does not matter: entries come in track-list order, a then c.
    tickAndAdd(f, {2, 0});
    QCOMPARE(f.ui->List2->Items(), QStringList({"a.mp3", "c.mp3"}));
    QCOMPARE(f.ui->List3->Items(), QStringList({f.music + "/a.mp3", f.music + "/c.mp3"}));
    QVERIFY(f.ui->List1->Selected(0));
    // The current row set before Add stays where it was.
    QCOMPARE(f.ui->File1->ListIndex(), 1);
    // Two tracks of 249 s make 498 s, shown as 0:00:08:18.
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: 0:00:08:18"));
    QTRY_COMPARE(f.ui->lblSize2->text(), QString("Playlist Size: 7.63 MB"));

    // Later additions go after the entries already there, in the track list's order.
    f.ui->List1->SetSelected(0, false);
    f.ui->List1->SetSelected(2, false);
    tickAndAdd(f, {1});
    // b is appended after the entries already there.
    QCOMPARE(f.ui->List2->Items(), QStringList({"a.mp3", "c.mp3", "b.mp3"}));
}

void tst_PlaylistBuilder::addSamePathTwiceKeepsOne()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3", "b.mp3"});
    f.load();
    tickAndAdd(f, {0, 1});
    // A second Add with the same rows still ticked brings nothing new, and the time stays at two
    // tracks.
    f.ui->cmdAdd->click();
    QCOMPARE(f.ui->List2->Items(), QStringList({"a.mp3", "b.mp3"}));
    QCOMPARE(f.ui->List3->ListCount(), 2);
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: 0:00:08:18"));
}

void tst_PlaylistBuilder::sameNameFromTwoFoldersStaysAligned()
{
    MainWindowFixture f;
    addTracks(f, {"song.mp3"});
    const QString other = f.root.filePath("other");
    QDir().mkpath(other);
    QVERIFY(WriteMp3(other + "/song.mp3", kTrackBytes));
    QVERIFY(WriteMp3(other + "/z.mp3", kTrackBytes));
    frmVarev& w = f.load();
    tickAndAdd(f, {0});
    // settle lets the track list refill from the new folder before rows are ticked; there song.mp3
    // is row 0 and z.mp3 is row 1.
    QVERIFY(f.ui->Dir1->SetPath(other));
    MainWindowFixture::settle(w);
    tickAndAdd(f, {0, 1});
    QCOMPARE(f.ui->List2->Items(), QStringList({"song.mp3", "song.mp3", "z.mp3"}));
    // Equal names stay two entries, with each full path on the same row as its name.
    QCOMPARE(f.ui->List3->Items(), QStringList({f.music + "/song.mp3", other + "/song.mp3", other + "/z.mp3"}));

    // A drive root gives a single separator.
    QVERIFY(f.ui->Dir1->SetPath("/"));
    MainWindowFixture::settle(w);
    QCOMPARE(f.ui->File1->Path(), QString("/"));
}

void tst_PlaylistBuilder::addNothingTicked()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3"});
    f.load();
    // "stale" proves the captions are rewritten even when Add adds nothing.
    f.ui->lblTimeTotal2->setText("stale");
    f.ui->cmdAdd->click();
    QCOMPARE(f.ui->List2->ListCount(), 0);
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: "));
    QTRY_COMPARE(f.ui->lblSize2->text(), QString("Playlist Size: "));

    tickAndAdd(f, {0});
    f.ui->List1->SetSelected(0, false);
    f.ui->lblTimeTotal2->setText("stale");
    // Nothing ticked on a one-entry playlist still recounts: 249 s shows as 0:00:04:09.
    f.ui->cmdAdd->click();
    QCOMPARE(f.ui->List2->ListCount(), 1);
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: 0:00:04:09"));
}

void tst_PlaylistBuilder::namesDifferingInCaseAreTwoEntries()
{
    MainWindowFixture f;
    // The two names can only both exist on a file system that tells case apart.
    addTracks(f, {"Song.mp3", "song.mp3"});
    f.load();
    tickAndAdd(f, {0, 1});
    QCOMPARE(f.ui->List2->Items(), QStringList({"Song.mp3", "song.mp3"}));
    QCOMPARE(f.ui->List3->ListCount(), 2);
}

void tst_PlaylistBuilder::moves()
{
    MainWindowFixture f;
    // Ten-byte tracks are enough, since no time is checked here.
    addTracks(f, {"a.mp3", "b.mp3", "c.mp3"}, 10);
    f.load();
    tickAndAdd(f, {0, 1, 2});
    // Names joined, then "|" and the current row, where -1 means no selection.
    auto order = [&] { return f.ui->List2->Items().join(',') + "|" + QString::number(f.ui->List2->ListIndex()); };
    // True when each path ends in "/" plus the name on the same row, and both lists have the same
    // current row.
    auto aligned = [&] {
        for (int i = 0; i < f.ui->List2->ListCount(); ++i) {
            if (!f.ui->List3->List(i).endsWith("/" + f.ui->List2->List(i)))
                return false;
        }
        return f.ui->List3->ListIndex() == f.ui->List2->ListIndex();
    };

    f.ui->cmdUp->click();   // nothing selected
    f.ui->cmdDown->click();
    QCOMPARE(order(), QString("a.mp3,b.mp3,c.mp3|-1"));
    f.ui->List2->SetListIndex(0);
    // Up on the first row changes nothing and keeps it selected.
    f.ui->cmdUp->click();
    QCOMPARE(order(), QString("a.mp3,b.mp3,c.mp3|0"));
    f.ui->List2->SetListIndex(1);
    f.ui->cmdUp->click();
    // The selection follows the moved entry up to row 0.
    QCOMPARE(order(), QString("b.mp3,a.mp3,c.mp3|0"));
    QVERIFY(aligned());
    f.ui->List2->SetListIndex(1);
    f.ui->cmdDown->click();
    // a goes from row 1 to the end, and the selection follows it to row 2.
    QCOMPARE(order(), QString("b.mp3,c.mp3,a.mp3|2"));
    QVERIFY(aligned());
    f.ui->cmdDown->click();
    // Down on the last row is a no-op.
    QCOMPARE(order(), QString("b.mp3,c.mp3,a.mp3|2"));
    QVERIFY(aligned());
}

void tst_PlaylistBuilder::removeAndClear()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3", "b.mp3"});
    f.load();
    tickAndAdd(f, {0, 1});

    f.ui->lblTimeTotal2->setText("stale");
    f.ui->cmdRemove->click();   // nothing selected: the totals still run
    QCOMPARE(f.ui->List2->ListCount(), 2);
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: 0:00:08:18"));

    f.ui->List2->SetListIndex(0);
    f.ui->cmdRemove->click();
    QCOMPARE(f.ui->List2->Items(), QStringList{"b.mp3"});
    QCOMPARE(f.ui->List3->Items(), QStringList{f.music + "/b.mp3"});
    // Removing clears the selection in both lists.
    QCOMPARE(f.ui->List2->ListIndex(), -1);
    QCOMPARE(f.ui->List3->ListIndex(), -1);
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: 0:00:04:09"));

    f.ui->List2->SetListIndex(0);
    f.ui->cmdRemove->click();
    QCOMPARE(f.ui->List2->ListCount(), 0);
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: "));
    QTRY_COMPARE(f.ui->lblSize2->text(), QString("Playlist Size: "));

    // Row 0 is still ticked from the first Add, so a comes back alone; Clear then empties both
    // lists.
    tickAndAdd(f, {0});
    f.ui->cmdClear->click();
    QCOMPARE(f.ui->List2->ListCount(), 0);
    QCOMPARE(f.ui->List3->ListCount(), 0);
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: "));
}

void tst_PlaylistBuilder::removeDuringPassEndsWithFinalTotals()
{
    MainWindowFixture f;
    QStringList names;
    for (int i = 0; i < 30; ++i)
        names << QString("t%1.mp3").arg(i, 2, 10, QChar('0'));
    addTracks(f, names);
    frmVarev& w = f.load();
    for (int i = 0; i < 30; ++i)
        f.ui->List1->SetSelected(i, true);
    // While the Add's pass runs, remove the last entry and then clear everything but a new add.
    QTimer::singleShot(0, &w, [&] {
        f.ui->List2->SetListIndex(29);
        f.ui->cmdRemove->click();
    });
    f.ui->cmdAdd->click();
    // The removal inside the pass leaves 29 entries, and the time must reflect all 29, not a count
    // the pass had reached.
    QTRY_COMPARE(f.ui->List2->ListCount(), 29);
    QCOMPARE(f.ui->List3->ListCount(), 29);
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: 0:02:00:21"));   // 29 × 249 s

    QTimer::singleShot(0, &w, [&] { f.ui->cmdClear->click(); });
    // Remove with nothing selected starts a new pass, and the Clear queued before it runs inside
    // that pass; the caption must end empty, not hold that pass's total.
    f.ui->cmdRemove->click();
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: "));
}

void tst_PlaylistBuilder::saveEmptyPlaylist()
{
    MainWindowFixture f;
    f.load();
    f.ui->cmdSave->click();
    QCOMPARE(f.messages.shown.size(), 1);
    // The trailing spaces are part of the expected text. No file dialog is opened for an empty
    // playlist.
    QCOMPARE(f.messages.shown.first().text, QString("There are no tracks in the Playlist     "));
    QCOMPARE(f.messages.shown.first().title, QString("No Files"));
    QCOMPARE(f.messages.shown.first().icon, QMessageBox::Information);
    QCOMPARE(f.messages.shown.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(f.dialogs.requests.isEmpty());
}

void tst_PlaylistBuilder::saveIntoListsFolder()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3", "b.mp3"}, 10);
    frmVarev& w = f.load();
    tickAndAdd(f, {0, 1});
    // A selection made before Save is cleared by it, as checked below.
    f.ui->List2->SetListIndex(1);
    f.dialogs.answers << QStringList{f.listsDir() + "My Play List.m3u"};
    f.ui->cmdSave->click();

    QCOMPARE(f.dialogs.requests.size(), 1);
    const FileDialogRequest& r = f.dialogs.requests.first();
    QCOMPARE(r.kind, FileDialogRequest::Save);
    QCOMPARE(r.title, QString("Save Playlist As..."));
    QCOMPARE(r.initDir, f.listsDir());
    QCOMPARE(r.fileName, QString("My Play List"));
    QCOMPARE(r.filter, QString("MP3 Playlist (*.m3u)"));
    QCOMPARE(r.defaultExt, QString("m3u"));
    // All seven request fields are checked, including the overwrite prompt.
    QVERIFY(r.overwritePrompt);
    QCOMPARE(ReadAll(f.listsDir() + "My Play List.m3u"),
             QFile::encodeName(f.music + "/a.mp3\r\n" + f.music + "/b.mp3\r\n"));
    QCOMPARE(QDir(f.listsDir()).entryList(QDir::Files), QStringList{"My Play List.m3u"});
    QCOMPARE(f.ui->lstPlay->Items(), QStringList{"My Play List"});
    QCOMPARE(f.ui->List2->ListIndex(), -1);
    QCOMPARE(f.ui->List3->ListIndex(), -1);
    QCOMPARE(f.ui->List2->ListCount(), 2);
    QVERIFY(f.messages.shown.isEmpty());
    // After a successful save, updates are enabled again on the window and both browsers, and no
    // override cursor is left set.
    QVERIFY(w.updatesEnabled() && f.ui->File1->updatesEnabled() && f.ui->Dir1->updatesEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_PlaylistBuilder::saveElsewhereWritesCopy()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3"}, 10);
    f.load();
    tickAndAdd(f, {0});
    // A three-byte file already holds the name in the lists folder.
    QVERIFY(WriteMp3(f.listsDir() + "Mix.m3u", 3));   // replaced without a question
    const QString chosen = f.root.filePath("Mix.m3u");
    f.dialogs.answers << QStringList{chosen};
    f.ui->cmdSave->click();
    const QByteArray expected = QFile::encodeName(f.music + "/a.mp3\r\n");
    QCOMPARE(ReadAll(chosen), expected);
    // A save outside the lists folder writes the chosen file and a second copy under the same name
    // in the lists folder, replacing the old one.
    QCOMPARE(ReadAll(f.listsDir() + "Mix.m3u"), expected);
    QCOMPARE(f.ui->lstPlay->Items(), QStringList{"Mix"});
}

void tst_PlaylistBuilder::saveIntoListsFolderWithOtherCase()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3"}, 10);
    f.load();
    tickAndAdd(f, {0});
    // A path that differs only in how it is written still counts as elsewhere: written twice.
    const QString chosen = f.documents + "/./Duvorode Lists/Twice.m3u";
    f.dialogs.answers << QStringList{chosen};
    f.ui->cmdSave->click();
    QCOMPARE(ReadAll(f.listsDir() + "Twice.m3u"), QFile::encodeName(f.music + "/a.mp3\r\n"));
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_PlaylistBuilder::saveCancelled()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3"}, 10);
    f.load();
    tickAndAdd(f, {0});
    f.ui->List2->SetListIndex(0);
    // No answer is queued for the dialog, so Save writes nothing.
    f.ui->cmdSave->click();
    QCOMPARE(f.dialogs.requests.size(), 1);
    QVERIFY(QDir(f.listsDir()).entryList(QDir::Files).isEmpty());
    QCOMPARE(f.ui->List2->Items(), QStringList{"a.mp3"});
    // Even with no save, the selection is cleared while the entries stay.
    QCOMPARE(f.ui->List2->ListIndex(), -1);
}

void tst_PlaylistBuilder::failedSaveKeepsPreviousFile()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3"}, 10);
    f.load();
    tickAndAdd(f, {0});
    // The copy cannot be written: a folder stands where the lists folder's file would go.
    const QString chosen = f.root.filePath("Keep.m3u");
    // An empty file already at the chosen path.
    QVERIFY(WriteMp3(chosen, 0));
    // A folder named like the lists copy blocks that second write.
    QDir().mkpath(f.listsDir() + "Keep.m3u");
    f.dialogs.answers << QStringList{chosen};
    f.ui->cmdSave->click();
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown.first().text.contains(f.listsDir() + "Keep.m3u"));
    QVERIFY(f.messages.shown.first().text.contains("was saved to \"" + chosen + "\""));
    // The chosen file was written in full, and the message names both the failed copy and where
    // the playlist did go.
    QCOMPARE(ReadAll(chosen), QFile::encodeName(f.music + "/a.mp3\r\n"));
    QCOMPARE(f.ui->List2->Items(), QStringList{"a.mp3"});

    // The chosen file itself cannot be replaced: what was there stays whole.
    const QString blocked = f.root.filePath("notafolder");
    // blocked is a plain file, so "blocked/x.m3u" has a file where its folder should be and cannot
    // be written.
    QVERIFY(WriteMp3(blocked, 0));
    f.dialogs.answers << QStringList{blocked + "/x.m3u"};
    f.ui->cmdSave->click();
    QCOMPARE(f.messages.shown.size(), 2);
    QVERIFY(f.messages.shown.last().text.contains(blocked + "/x.m3u"));
    // The failed save leaves the file that blocked it as it was.
    QVERIFY(QFileInfo(blocked).isFile());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_PlaylistBuilder::namesThatAreNotUtf8KeepTheirBytes()
{
    MainWindowFixture f;
    // A name copied from an old 8-bit disk: not valid UTF-8.
    const QByteArray bad = QFile::encodeName(f.music) + "/bad\xff\xfename.mp3";
    QVERIFY(WriteMp3AtBytes(bad, kTrackBytes));
    addTracks(f, {"good.mp3"});
    f.load();
    // Each invalid byte shows as U+FFFD in the track list, but the entry still reaches the file on
    // disk.
    QCOMPARE(f.ui->List1->Items(), QStringList({QStringLiteral("bad\uFFFD\uFFFDname.mp3"), "good.mp3"}));
    QCOMPARE(f.ui->File1->ListCount(), 2);
    // cmdAddTimes counts the track list: both tracks, 498 s, including the one with the odd name.
    f.ui->cmdAddTimes->click();
    QTRY_COMPARE(f.ui->lblTimeTotal->text(), QString("Total Time: 0:00:08:18"));

    tickAndAdd(f, {0, 1});
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: 0:00:08:18"));
    QCOMPARE(f.ui->List2->ListCount(), 2);
    f.dialogs.answers << QStringList{f.listsDir() + "Old disk.m3u"};
    f.ui->cmdSave->click();
    // The saved line carries the raw bytes of the name, not the U+FFFD text shown.
    QCOMPARE(ReadAll(f.listsDir() + "Old disk.m3u"), bad + "\r\n" + QFile::encodeName(f.music) + "/good.mp3\r\n");
}

void tst_PlaylistBuilder::deletedTrackIsMarked()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3", "b.mp3"});
    frmVarev& w = f.load();
    tickAndAdd(f, {0, 1});
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: 0:00:08:18"));
    QAbstractItemModel* shown = f.ui->List2->model();
    // MissingRole on the playlist's shown model flags entries whose file is gone.
    const auto missing = [shown](int row) { return shown->index(row, 0).data(PlaylistModel::MissingRole).toBool(); };
    QVERIFY(!missing(0));
    QVERIFY(!missing(1));
    QEvent activate(QEvent::WindowActivate);
    // Nothing came or went: the totals shown stand.
    QCoreApplication::sendEvent(&w, &activate);
    // An activation that finds nothing changed starts no new count.
    QVERIFY(!w.totalsRunning());

    QVERIFY(QFile::remove(f.music + "/a.mp3"));
    QCoreApplication::sendEvent(&w, &activate);
    // Counted again, over the file that is left.
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: 0:00:04:09"));
    QVERIFY(missing(0));
    // The missing entry gets a tooltip naming its path; entries still present get none.
    QCOMPARE(shown->index(0, 0).data(Qt::ToolTipRole).toString(), "The file " + f.music + "/a.mp3 does not exist.");
    QVERIFY(!missing(1));
    QVERIFY(shown->index(1, 0).data(Qt::ToolTipRole).toString().isEmpty());
    // Shown, not removed: it stays in the list and in the paths saved.
    QCOMPARE(f.ui->List2->Items(), QStringList({"a.mp3", "b.mp3"}));
    QCOMPARE(f.ui->List3->Items(), QStringList({f.music + "/a.mp3", f.music + "/b.mp3"}));
}

// Names and paths of the playlist side by side, and its time caption.
static QString playlistState(MainWindowFixture& f, const QString& folder)
{
    // Strips the folder and "/" so rows under it read as bare names, while other paths stay full.
    // An empty playlist gives "|".
    QStringList paths = f.ui->List3->Items();
    paths.replaceInStrings(folder + "/", QString());
    return f.ui->List2->Items().join(',') + "|" + paths.join(',');
}

void tst_PlaylistBuilder::undoAndRedoEachChange()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3", "b.mp3", "c.mp3"});
    frmVarev& w = f.load();
    QVERIFY(ActivateWindow(&w));
    auto* playlist = f.ui->List2;
    auto* time = f.ui->lblTimeTotal2;
    // -2 means leave the selection alone, since -1 is a real value that clears it.
    const auto press = [&](const char* button, int select = -2) {
        if (select > -2)
            playlist->SetListIndex(select);
        w.findChild<ImageButton*>(button)->click();
    };

    // Each step and the playlist and time it leaves.
    const QList<std::pair<QString, QString>> steps = {
        {"", "Playlist Time: "},
        {"a.mp3,b.mp3|a.mp3,b.mp3", "Playlist Time: 0:00:08:18"},               // Add a, b
        {"a.mp3,b.mp3,c.mp3|a.mp3,b.mp3,c.mp3", "Playlist Time: 0:00:12:27"},   // Add a, b again and c
        {"a.mp3,c.mp3,b.mp3|a.mp3,c.mp3,b.mp3", "Playlist Time: 0:00:12:27"},   // Up on c
        {"a.mp3,b.mp3,c.mp3|a.mp3,b.mp3,c.mp3", "Playlist Time: 0:00:12:27"},   // Down on c
        {"b.mp3,c.mp3|b.mp3,c.mp3", "Playlist Time: 0:00:08:18"},               // Remove a
        {"|", "Playlist Time: "},                                               // Clear
    };
    const auto verifyStep = [&](int i) {
        // Step 0's empty text stands for an empty playlist, shown as "|".
        QCOMPARE(playlistState(f, f.music), steps[i].first == "" ? QString("|") : steps[i].first);
        QTRY_COMPARE(time->text(), steps[i].second);
    };
    tickAndAdd(f, {0, 1});
    verifyStep(1);
    // Rows 0 and 1 are still ticked, so a and b are skipped as already there and only c is added:
    // 3 × 249 = 747 s, 0:00:12:27.
    tickAndAdd(f, {2});
    verifyStep(2);
    // Up on row 2 (c) gives a, c, b; Down on row 1 (c) puts it back; Remove on row 0 takes a.
    press("cmdUp", 2);
    verifyStep(3);
    press("cmdDown", 1);
    verifyStep(4);
    press("cmdRemove", 0);
    verifyStep(5);
    press("cmdClear");
    verifyStep(6);

    playlist->setFocus();
    // Six undos walk back through the steps from 5 down to 0.
    for (int i = 5; i >= 0; --i) {
        QTest::keyClick(playlist, Qt::Key_Z, Qt::ControlModifier);
        verifyStep(i);
    }
    // Nothing before the first Add to undo.
    QTest::keyClick(playlist, Qt::Key_Z, Qt::ControlModifier);
    verifyStep(0);
    // Redo replays all six steps in order.
    for (int i = 1; i <= 6; ++i) {
        QTest::keyClick(playlist, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        verifyStep(i);
    }
    // An undone move puts the selection back on the entry moved.
    for (int i = 6; i > 3; --i)
        QTest::keyClick(playlist, Qt::Key_Z, Qt::ControlModifier);
    verifyStep(3);
    // After undoing back to step 3, the Down is undone and c, the entry it moved, is selected
    // again at row 1 in both lists.
    QCOMPARE(playlist->ListIndex(), 1);
    QCOMPARE(f.ui->List3->ListIndex(), 1);
}

void tst_PlaylistBuilder::saveStartsNewHistory()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3", "b.mp3"});
    frmVarev& w = f.load();
    QVERIFY(ActivateWindow(&w));
    tickAndAdd(f, {0});
    f.dialogs.answers << QStringList{f.listsDir() + "Mix.m3u"};
    f.ui->cmdSave->click();
    QVERIFY(QFile::exists(f.listsDir() + "Mix.m3u"));
    // Row 0 is still ticked, so this Add brings only b.
    tickAndAdd(f, {1});
    QCOMPARE(f.ui->List2->Items(), QStringList({"a.mp3", "b.mp3"}));

    auto* playlist = f.ui->List2;
    playlist->setFocus();
    QTest::keyClick(playlist, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(playlist->Items(), QStringList({"a.mp3"}));
    // The Add before the save is no longer undone, and the file is untouched.
    QTest::keyClick(playlist, Qt::Key_Z, Qt::ControlModifier);
    // The Add made before the save is no longer in the undo history.
    QCOMPARE(playlist->Items(), QStringList({"a.mp3"}));
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: 0:00:04:09"));
    // The file still holds only a, so undo never rewrites the saved file.
    QCOMPARE(ReadAll(f.listsDir() + "Mix.m3u"), (f.music + "/a.mp3\r\n").toUtf8());
}

// The target row is "onto", plus one when "below" is set. Row 0 below row 2 gives 3, so a moves to
// the end. Row 1 above row 2 gives 2, which is where it already sits, so nothing changes.
void tst_PlaylistBuilder::dragEntryToNewPlace_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("onto");
    QTest::addColumn<bool>("below");
    QTest::addColumn<QString>("after");
    QTest::newRow("first below the last") << 0 << 2 << true << "b.mp3,c.mp3,a.mp3|b.mp3,c.mp3,a.mp3";
    QTest::newRow("last above the first") << 2 << 0 << false << "c.mp3,a.mp3,b.mp3|c.mp3,a.mp3,b.mp3";
    QTest::newRow("first above the last") << 0 << 2 << false << "b.mp3,a.mp3,c.mp3|b.mp3,a.mp3,c.mp3";
    QTest::newRow("onto its own place") << 1 << 2 << false << "a.mp3,b.mp3,c.mp3|a.mp3,b.mp3,c.mp3";
}

void tst_PlaylistBuilder::dragEntryToNewPlace()
{
    QFETCH(int, from);
    QFETCH(int, onto);
    QFETCH(bool, below);
    QFETCH(QString, after);
    MainWindowFixture f;
    addTracks(f, {"a.mp3", "b.mp3", "c.mp3"});
    frmVarev& w = f.load();
    tickAndAdd(f, {0, 1, 2});
    QVERIFY(ActivateWindow(&w));
    auto* playlist = f.ui->List2;
    auto* time = f.ui->lblTimeTotal2;
    QTRY_COMPARE(time->text(), QString("Playlist Time: 0:00:12:27"));
    playlist->SetListIndex(from);

    // EntryDrag builds the drag for row "from"; DragOnto sends it over the given point and reports
    // whether the enter, move and drop were accepted.
    const auto drag = EntryDrag(playlist, from);
    const DragAnswers answers = DragOnto(playlist, *drag, EntryEdge(playlist, onto, below), Qt::MoveAction);
    QVERIFY(answers.entered);
    QVERIFY(answers.moved);
    // The drop is the view's moveRow before the row under the line; an offscreen drag has no
    // source, so the test makes that call as QListView does.
    const bool changed = after != "a.mp3,b.mp3,c.mp3|a.mp3,b.mp3,c.mp3";
    // moveRow returns false when the target leaves the order unchanged.
    QCOMPARE(playlist->model()->moveRow({}, from, {}, onto + (below ? 1 : 0)), changed);
    QCOMPARE(playlistState(f, f.music), after);
    if (!changed)
        return;
    // "abc"[from] gives the letter of the moved track, so this checks the selection followed that
    // track. For example, row 0 below row 2 leaves a at row 2.
    QCOMPARE(playlist->ListIndex(), playlist->Items().indexOf(QStringLiteral("abc")[from] + QString(".mp3")));
    QCOMPARE(f.ui->List3->ListIndex(), playlist->ListIndex());

    playlist->setFocus();
    QTest::keyClick(playlist, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(playlistState(f, f.music), "a.mp3,b.mp3,c.mp3|a.mp3,b.mp3,c.mp3");
    // Undo restores the order and puts the selection back on the moved entry's old row.
    QCOMPARE(playlist->ListIndex(), from);
    QTRY_COMPARE(time->text(), QString("Playlist Time: 0:00:12:27"));
    QTest::keyClick(playlist, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(playlistState(f, f.music), after);
}

void tst_PlaylistBuilder::dropTracksAndFolder()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3", "b.mp3"});
    const QString album = f.root.filePath("album");
    QVERIFY(QDir().mkpath(album));
    QVERIFY(WriteMp3(album + "/y.mp3", kTrackBytes));
    QVERIFY(WriteMp3(album + "/x.mp3", kTrackBytes));
    // A text file inside the folder is left out of the drop.
    QVERIFY(WriteMp3(album + "/notes.txt", 10));
    QVERIFY(WriteMp3(f.root.filePath("single.mp3"), kTrackBytes));
    frmVarev& w = f.load();
    tickAndAdd(f, {0});
    QVERIFY(ActivateWindow(&w));
    auto* playlist = f.ui->List2;

    // The track already in the playlist is dropped again, as Add drops it. A file manager that
    // offers a move is told the files were copied, so it deletes nothing.
    const auto files = FileDrop({f.root.filePath("single.mp3"), f.music + "/a.mp3", album});
    const DragAnswers answers = DragOnto(playlist, *files, playlist->viewport()->rect().center(),
                                         Qt::CopyAction | Qt::MoveAction);
    QVERIFY(answers.entered);
    QVERIFY(answers.moved);
    QVERIFY(answers.dropped);
    QCOMPARE(answers.action, Qt::CopyAction);
    QVERIFY(QFile::exists(f.root.filePath("single.mp3")));
    // The folder is gone through away from the window's thread, so its tracks come a moment later.
    QTRY_COMPARE(playlist->Items(), QStringList({"a.mp3", "single.mp3", "x.mp3", "y.mp3"}));
    QCOMPARE(f.ui->List3->Items(),
             QStringList({f.music + "/a.mp3", f.root.filePath("single.mp3"), album + "/x.mp3", album + "/y.mp3"}));
    auto* time = f.ui->lblTimeTotal2;
    // Four tracks: 4 × 249 = 996 s, shown as 0:00:16:36.
    QTRY_COMPARE(time->text(), QString("Playlist Time: 0:00:16:36"));

    playlist->setFocus();
    QTest::keyClick(playlist, Qt::Key_Z, Qt::ControlModifier);
    // The whole drop, folder tracks included, is undone in one step.
    QCOMPARE(playlist->Items(), QStringList({"a.mp3"}));
    QTRY_COMPARE(time->text(), QString("Playlist Time: 0:00:04:09"));
}

void tst_PlaylistBuilder::dropGoesWhereTheLineIs()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3", "b.mp3", "c.mp3"});
    QVERIFY(WriteMp3(f.root.filePath("single.mp3"), kTrackBytes));
    frmVarev& w = f.load();
    tickAndAdd(f, {0, 1});
    QVERIFY(ActivateWindow(&w));
    auto* playlist = f.ui->List2;

    // Above the second entry; b is there already further down, so that later b goes.
    const auto files = FileDrop({f.root.filePath("single.mp3"), f.music + "/b.mp3", f.music + "/c.mp3"});
    QVERIFY(DragOnto(playlist, *files, EntryEdge(playlist, 1, false), Qt::CopyAction).dropped);
    // The three go in above the old b at row 1, and the old b, now further down, is dropped as the
    // double.
    QCOMPARE(playlistState(f, f.music), QString("a.mp3,single.mp3,b.mp3,c.mp3|a.mp3,") + f.root.filePath("single.mp3")
                                            + ",b.mp3,c.mp3");
    // Above the first entry a track already in the list keeps its first place, the earlier one.
    QVERIFY(DragOnto(playlist, *FileDrop({f.music + "/c.mp3"}), EntryEdge(playlist, 0, false), Qt::CopyAction).dropped);
    // c goes to the front, and the older c lower in the list is removed.
    QCOMPARE(playlist->Items(), QStringList({"c.mp3", "a.mp3", "single.mp3", "b.mp3"}));
}

// The drop is refused as a whole if any file is not an MP3 or not there, even when a good track
// comes with it.
void tst_PlaylistBuilder::dropRefused_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("a text file") << QStringList{"notes.txt"};
    QTest::newRow("a track with a text file") << QStringList{"single.mp3", "notes.txt"};
    QTest::newRow("a track that is not there") << QStringList{"gone.mp3"};
}

void tst_PlaylistBuilder::dropRefused()
{
    QFETCH(QStringList, names);
    MainWindowFixture f;
    addTracks(f, {"a.mp3"});
    QVERIFY(WriteMp3(f.root.filePath("single.mp3"), kTrackBytes));
    QVERIFY(WriteMp3(f.root.filePath("notes.txt"), 10));
    frmVarev& w = f.load();
    tickAndAdd(f, {0});
    QVERIFY(ActivateWindow(&w));
    auto* playlist = f.ui->List2;

    QStringList paths;
    for (const QString& name : names)
        paths << f.root.filePath(name);
    const DragAnswers answers = DragOnto(playlist, *FileDrop(paths), playlist->viewport()->rect().center(), Qt::CopyAction);
    // The drag is refused from its first enter event, so neither move nor drop follows.
    QVERIFY(!answers.entered);
    QVERIFY(!answers.moved);
    QVERIFY(!answers.dropped);
    QCOMPARE(playlist->Items(), QStringList({"a.mp3"}));
}

void tst_PlaylistBuilder::droppedPlaylistAddsItsEntries()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3", "b.mp3"});
    frmVarev& w = f.load();
    tickAndAdd(f, {0});
    QVERIFY(ActivateWindow(&w));
    auto* playlist = f.ui->List2;
    const QString mix = f.root.filePath("mix.m3u8");
    QFile file(mix);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Starts with a UTF-8 byte order mark and extended-M3U lines. The relative entries resolve
    // against the playlist's own folder, which puts them in the music folder.
    file.write("\xEF\xBB\xBF#EXTM3U\r\n#EXTINF:249,B\r\nmusic/b.mp3\r\nmusic/a.mp3\r\n"
               "http://radio.example/live.mp3\r\nmusic/notes.txt\r\n");
    file.close();

    // The playlist's tracks come as Add brings them: a, there already, keeps its first place.
    const DragAnswers answers = DragOnto(playlist, *FileDrop({mix}), playlist->viewport()->rect().center(), Qt::CopyAction);
    QVERIFY(answers.dropped);
    // Read away from the window's thread, the entries come a moment later.
    QTRY_COMPARE(playlistState(f, f.music), "a.mp3,b.mp3|a.mp3,b.mp3");
    QTRY_COMPARE(f.messages.shown.size(), 1);
    // Two tracks are named (b and a); b is added, a is left out as already there, and the web
    // address and text file are skipped with a reason each.
    QCOMPARE(f.messages.shown[0].text,
             "Tracks added: 1.\nLeft out as already in the playlist: 1.\nTracks named in mix.m3u8: 2.\nSkipped: 2.\n"
             "    http://radio.example/live.mp3 (a web address)\n    music/notes.txt (not an MP3 file)");
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: 0:00:08:18"));

    playlist->setFocus();
    QTest::keyClick(playlist, Qt::Key_Z, Qt::ControlModifier);
    // The dropped playlist's entries undo as one step.
    QCOMPARE(playlist->Items(), QStringList({"a.mp3"}));
}

void tst_PlaylistBuilder::locateFromMenuIsOneUndoStep()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3", "b.mp3"});
    frmVarev& w = f.load();
    tickAndAdd(f, {0, 1});
    QVERIFY(ActivateWindow(&w));
    auto* playlist = f.ui->List2;
    auto* time = f.ui->lblTimeTotal2;
    QTRY_COMPARE(time->text(), QString("Playlist Time: 0:00:08:18"));
    const QString moved = f.root.filePath("moved");
    QVERIFY(QDir().mkpath(moved));
    QVERIFY(QFile::rename(f.music + "/b.mp3", moved + "/b.mp3"));
    // "stale" shows that Locate starts a new count.
    time->setText("stale");

    f.dialogs.answers << QStringList{moved + "/b.mp3"};
    QVERIFY(PickFromContextMenu(playlist, 1, "&Locate..."));
    // Locate swaps only the path; the shown name stays "b.mp3".
    QCOMPARE(f.ui->List3->Items(), QStringList({f.music + "/a.mp3", moved + "/b.mp3"}));
    QCOMPARE(playlist->Items(), QStringList({"a.mp3", "b.mp3"}));
    QTRY_COMPARE(time->text(), QString("Playlist Time: 0:00:08:18"));

    // The menu took the activation; it goes back to the window as the menu closes on a screen.
    QVERIFY(ActivateWindow(&w));
    playlist->setFocus();
    QTest::keyClick(playlist, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.ui->List3->Items(), QStringList({f.music + "/a.mp3", f.music + "/b.mp3"}));
    // After undo the path points to where b no longer is, so only a counts: 249 s.
    QTRY_COMPARE(time->text(), QString("Playlist Time: 0:00:04:09"));
}

void tst_PlaylistBuilder::repairIntoAnotherEntryRemovesTheDouble()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3", "b.mp3"});
    frmVarev& w = f.load();
    tickAndAdd(f, {0, 1});
    QVERIFY(ActivateWindow(&w));
    auto* time = f.ui->lblTimeTotal2;
    QTRY_COMPARE(time->text(), QString("Playlist Time: 0:00:08:18"));
    QVERIFY(QFile::rename(f.music + "/b.mp3", f.root.filePath("b.mp3")));

    // Pointed at the file the first entry names: the playlist still holds each file once.
    f.dialogs.answers << QStringList{f.music + "/a.mp3"};
    // The new path equals row 0's path, so row 1 would become a double.
    QVERIFY(PickFromContextMenu(f.ui->List2, 1, "&Locate..."));
    QCOMPARE(f.ui->List3->Items(), QStringList({f.music + "/a.mp3"}));
    QCOMPARE(f.ui->List2->Items(), QStringList({"a.mp3"}));
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].text,
             "Removed as doubles, the playlist holds each file once: 1\n    " + f.music + "/a.mp3");
    QTRY_COMPARE(time->text(), QString("Playlist Time: 0:00:04:09"));
}

void tst_PlaylistBuilder::removeMissingFromMenu()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3", "b.mp3", "c.mp3"});
    frmVarev& w = f.load();
    tickAndAdd(f, {0, 1, 2});
    QVERIFY(ActivateWindow(&w));
    QVERIFY(QFile::remove(f.music + "/a.mp3"));
    QVERIFY(QFile::remove(f.music + "/c.mp3"));
    // The context menu is opened on row 1, but the action covers every missing entry, not just
    // that row.
    QVERIFY(PickFromContextMenu(f.ui->List2, 1, "&Remove Missing Entries"));
    QCOMPARE(f.ui->List2->Items(), QStringList({"b.mp3"}));
    QCOMPARE(f.ui->List3->Items(), QStringList({f.music + "/b.mp3"}));
    QCOMPARE(f.messages.shown.size(), 1);
    // Missing paths are listed in playlist order.
    QCOMPARE(f.messages.shown[0].text, "Entries removed, their files are missing: 2\n    " + f.music + "/a.mp3\n    "
                                           + f.music + "/c.mp3");
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: 0:00:04:09"));
    QVERIFY(ActivateWindow(&w));
    f.ui->List2->setFocus();
    QTest::keyClick(f.ui->List2, Qt::Key_Z, Qt::ControlModifier);
    // All the removals undo together in one step.
    QCOMPARE(f.ui->List2->Items(), QStringList({"a.mp3", "b.mp3", "c.mp3"}));
}

void tst_PlaylistBuilder::droppedFolderStandsForItsTracks()
{
    MainWindowFixture f;
    addTracks(f, {"a.mp3"});
    // A folder of sub-folders only: their tracks, each folder in track-list order, folders in
    // the folder browser's order; hidden folders and other files left out.
    const QString box = f.root.filePath("Box");
    // Disc 2 and disc 1 differ in case; .hidden and Empty hold nothing that should be added.
    for (const char* folder : {"Box/Disc 2", "Box/disc 1/Bonus", "Box/.hidden", "Empty/Nothing"})
        QVERIFY(QDir().mkpath(f.root.filePath(folder)));
    for (const char* track : {"Box/Disc 2/b.mp3", "Box/Disc 2/A.mp3", "Box/disc 1/z.mp3", "Box/disc 1/Bonus/x.mp3",
                                 "Box/.hidden/h.mp3"})
        QVERIFY(WriteMp3(f.root.filePath(track), kTrackBytes));
    QVERIFY(WriteMp3(f.root.filePath("Box/cover.jpg"), 10));
    frmVarev& w = f.load();
    tickAndAdd(f, {0});
    QVERIFY(ActivateWindow(&w));
    auto* playlist = f.ui->List2;
    const QPoint end = playlist->viewport()->rect().center();

    QVERIFY(DragOnto(playlist, *FileDrop({box}), end, Qt::CopyAction).dropped);
    // "disc 1" comes before "Disc 2", and within a folder its own tracks come before its
    // subfolders' tracks (z before Bonus/x). A sorts before b, while h.mp3 and cover.jpg are left
    // out.
    QTRY_COMPARE(f.ui->List3->Items(),
             QStringList({f.music + "/a.mp3", box + "/disc 1/z.mp3", box + "/disc 1/Bonus/x.mp3", box + "/Disc 2/A.mp3",
                          box + "/Disc 2/b.mp3"}));

    // What a folder holds is known only once it is gone through, after the drop: one that adds
    // nothing, with no track anywhere inside or only tracks the playlist holds already, says so.
    const QStringList said{"Nothing was added: the drop holds no MP3 files.",
                           "Nothing was added: every dropped track is in the playlist already."};
    // Empty holds only an empty subfolder and gets the first message. Disc 2 holds only tracks
    // added above and gets the second, so the index into "said" is the message count less one.
    for (const QString& nothing : {f.root.filePath("Empty"), box + "/Disc 2"}) {
        const DragAnswers answers = DragOnto(playlist, *FileDrop({nothing}), end, Qt::CopyAction);
        QVERIFY2(answers.entered && answers.dropped, qPrintable(nothing));
        QTRY_COMPARE(f.messages.shown.size(), nothing == box + "/Disc 2" ? 2 : 1);
        QCOMPARE(f.messages.shown.last().text, said[f.messages.shown.size() - 1]);
    }
    // Neither drop changed the playlist.
    QCOMPARE(playlist->ListCount(), 5);
}

void tst_PlaylistBuilder::dragFromTrackList_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QStringList>("after");
    // The playlist starts as a, b. Dragging unticked c puts it on top alone; dragging ticked c
    // with a ticked drops a and c, and the older a lower down goes.
    QTest::newRow("the pressed track, unticked") << QList<int>{0} << 2 << QStringList{"c.mp3", "a.mp3", "b.mp3"};
    QTest::newRow("the ticked tracks, when the pressed one is ticked")
        << QList<int>{0, 2} << 2 << QStringList{"a.mp3", "c.mp3", "b.mp3"};
    QTest::newRow("ticked d and c, one of them already there")
        << QList<int>{2, 3} << 3 << QStringList{"c.mp3", "d.mp3", "a.mp3", "b.mp3"};
}

void tst_PlaylistBuilder::dragFromTrackList()
{
    QFETCH(QList<int>, ticked);
    QFETCH(int, pressed);
    QFETCH(QStringList, after);
    MainWindowFixture f;
    addTracks(f, {"a.mp3", "b.mp3", "c.mp3", "d.mp3"});
    frmVarev& w = f.load();
    tickAndAdd(f, {0, 1});
    // Unticked so that only each row's own ticks drive the drag.
    f.ui->List1->SetSelected(0, false);
    f.ui->List1->SetSelected(1, false);
    QVERIFY(ActivateWindow(&w));
    for (int row : ticked)
        f.ui->List1->SetSelected(row, true);
    f.ui->List1->SetListIndex(pressed);

    // Dropped on the line above the first entry of the playlist; doubles go as with Add.
    const auto drag = EntryDrag(f.ui->List1, pressed);
    QVERIFY(drag);
    const DragAnswers answers = DragOnto(f.ui->List2, *drag, EntryEdge(f.ui->List2, 0, false),
                                         f.ui->List1->model()->supportedDragActions());
    QVERIFY(answers.entered);
    QVERIFY(answers.dropped);
    QCOMPARE(f.ui->List2->Items(), after);
    // Three entries make 747 s (0:00:12:27) and four make 996 s (0:00:16:36), each at 249 s.
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(),
                 QString("Playlist Time: 0:00:%1").arg(after.size() == 3 ? "12:27" : "16:36"));
    // The track list never scrolls itself while a drag crosses its edge.
    QVERIFY(!f.ui->List1->hasAutoScroll());
}

QTEST_MAIN(tst_PlaylistBuilder)
#include "tst_playlistbuilder.moc"
