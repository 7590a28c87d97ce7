/*
 * Drives the main window through MainWindowFixture. Each test writes tracks and playlists under
 * the fixture's temporary folders and loads the window. It then works the controls directly or
 * with simulated mouse and keys, and checks lists, captions and files on disk. Message boxes, file
 * dialogs and the shell opener go through fixture objects that record each request and hand back
 * queued answers. A test therefore reads f.messages.shown, f.dialogs.requests or f.opener.calls to
 * see what the window asked for. Work the window finishes later, such as folder listings, totals
 * passes and editor loading, is awaited with settle, QTRY macros or short waits before results are
 * compared.
 */
#include "mainwindowfixture.h"

#include "contrast.h"
#include "drivelist.h"
#include "filelistbox.h"
#include "folderlist.h"
#include "frmplaylist.h"
#include "listbox.h"
#include "keyboardpath.h"
#include "listscroll.h"
#include "listsfolder.h"
#include "textbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QTreeWidgetItemIterator>

#include <functional>

#include <QStyle>
#include <QStyleOptionViewItem>

#include <filesystem>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

class tst_frmVarev final : public QObject {
    Q_OBJECT

private slots:
    void windowAndControls();
    void loadRoutine();
    void listsFolderIsAFile();
    void listsFolderCannotBeCreated();
    void listsFolderAtRootWithoutDocuments();
    void playlistNamesOrder();
    void trackListMatchesFileList();
    void clickShowsStats();
    void helpKeys_data();
    void helpKeys();
    void closingEndsEditor();
    void editAction();
    void editorStaysAboveMainWindow();
    void editOfMissingPlaylist();
    void driveChoiceMovesToItsRoot();
    void mouseOnTrackShowsStats();
    void folderChangeRunsTotals();
    void folderWithoutTracksResetsCaptions();
    void unreadableFolderIsRefused();
    void folderNamedInBytesCanBeEntered();
    void subFoldersArriveForNewestFolderOnly();
    void darkPaletteKeepsHeaderReadable();
    void activationRereadsChangedFolder();
    void selectAll();
    void folderChangeDuringPassShowsNewFolder();
    void closeDuringPassEndsIt();
    void refreshRereadsBothLists();
    void panelClickPlayDelete();
    void deleteOfVanishedFile();
    void focusAloneSelectsNothing();
    void checkBoxClickShowsStats();
    void editAgainDuringLoadShowsLastChoice();
    void closeDuringEditorLoadEndsEverything();
    void longEntriesScrollIntoView();
    void unsavedEditorChangesAsked_data();
    void editorFollowsSaveOverItsFile();
    void editorSaveKeepsTheFocus();
    void unsavedEditorChangesAsked();
};

void tst_frmVarev::windowAndControls()
{
    MainWindowFixture f;
    frmVarev& w = f.load();
    QCOMPARE(w.windowTitle(), QString("Duvorode"));
    QCOMPARE(w.size(), QSize(674, 426));
    // Equal minimum and maximum sizes fix the window at 674 by 426, and without a maximize button
    // it cannot be enlarged either.
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(f.ui->List1->geometry(), QRect(200, 64, 201, 147));
    QCOMPARE(f.ui->cmdUp->toolTip(), QString("Move up"));
    QCOMPARE(f.ui->cmdAdd->toolTip(), QString("Add Selected to Playlist"));
    QCOMPARE(f.ui->chkSelect->text(), QString("&Select All"));
    QCOMPARE(f.ui->cmdAddTimes->text(), QString("&Totals"));
    // The hidden controls lie below the client area.
    for (QWidget* outside : {static_cast<QWidget*>(f.ui->txtDir), static_cast<QWidget*>(f.ui->txtEditPath),
                             static_cast<QWidget*>(f.ui->List3), static_cast<QWidget*>(f.ui->File1),
                             static_cast<QWidget*>(f.ui->cmdAddTimes), static_cast<QWidget*>(f.ui->cmdAddTimes2),
                             static_cast<QWidget*>(f.ui->lblSize2)})
        QVERIFY2(outside->y() >= w.height(), qPrintable(outside->objectName()));
    QCOMPARE(f.ui->lblTimeTotal->text(), QString("Total Time: "));
    QCOMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: "));
    QVERIFY(f.ui->Text1->Text().isEmpty());

    // The pointing hand of cursor 101 over the image buttons, with its hot spot at the fingertip.
    for (ImageButton* button : w.findChildren<ImageButton*>()) {
        QTest::mouseMove(button);
        QCOMPARE(button->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(button->cursor().hotSpot(), QPoint(6, 0));
        QCOMPARE(button->cursor().pixmap().size(), QSize(32, 32));
    }
    // Twelve image buttons in all, so the cursor loop above cannot pass by finding none.
    QCOMPARE(w.findChildren<ImageButton*>().size(), 12);
    // Only the image buttons carry the bitmap cursor; the track list keeps a standard shape.
    QVERIFY(f.ui->List1->cursor().shape() != Qt::BitmapCursor);
}

void tst_frmVarev::loadRoutine()
{
    MainWindowFixture f;
    frmVarev& w = f.load();
    // Both track lists get 402 pixels of horizontal range even before any long entry arrives.
    QCOMPARE(f.ui->List1->horizontalExtent(), 402);
    QCOMPARE(f.ui->List2->horizontalExtent(), 402);
    QCOMPARE(f.ui->txtDir->text(), f.listsDir());
    QVERIFY(QFileInfo(f.listsDir()).isDir());
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.ui->lstPlay->ListCount(), 0);
    QVERIFY(w.isVisible());

    // A second start finds the folder and leaves what is in it alone.
    QVERIFY(WriteMp3(f.listsDir() + "keep.m3u", 10));
    // Form_Load runs the start routine again on the same window, and settle is called before the
    // lists are read.
    w.Form_Load();
    MainWindowFixture::settle(w);
    QCOMPARE(f.ui->lstPlay->Items(), QStringList{"keep"});
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_frmVarev::listsFolderIsAFile()
{
    MainWindowFixture f;
    // WriteMp3 only serves to put a plain file where the lists folder would go; loading must leave
    // it a file and stay silent.
    QVERIFY(WriteMp3(f.documents + "/Duvorode Lists", 3));
    f.load();
    QVERIFY(QFileInfo(f.documents + "/Duvorode Lists").isFile());
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.ui->lstPlay->ListCount(), 0);
}

void tst_frmVarev::listsFolderCannotBeCreated()
{
    MainWindowFixture f;
    // Two levels that do not exist under the temporary root, so the lists folder below them cannot
    // be made.
    f.folders.documents = f.root.filePath("missing/deeper");
    frmVarev& w = f.load();
    // The report arrives after loading returns, hence the retrying compare.
    QTRY_COMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown.first().text.contains(f.root.filePath("missing/deeper/Duvorode Lists")));
    // Over the main window, once that is on screen.
    QCOMPARE(f.messages.shown.first().parent, &w);
    QVERIFY(f.messages.ownerVisible.first());
    QCOMPARE(f.ui->lstPlay->ListCount(), 0);
    // A second start must not repeat the report; the short wait gives any late message time to
    // arrive.
    w.Form_Load();
    MainWindowFixture::settle(w);
    QTest::qWait(20);
    QCOMPARE(f.messages.shown.size(), 1);
}

void tst_frmVarev::listsFolderAtRootWithoutDocuments()
{
    // With no documents folder the lists folder falls back to the root, and both results end in a
    // slash.
    QCOMPARE(ListsFolderText(QString()), QString("/Duvorode Lists/"));
    QCOMPARE(ListsFolderText("/home/u/Documents"), QString("/home/u/Documents/Duvorode Lists/"));
}

void tst_frmVarev::playlistNamesOrder()
{
    MainWindowFixture f;
    const QString lists = f.documents + "/Duvorode Lists/";
    QDir().mkpath(lists);
    for (const char* name : {"b.m3u", "A.m3u", "Best.m3u.old.m3u", "Rock.M3U", ".hidden.m3u", "notes.txt"})
        QVERIFY(WriteMp3(lists + name, 1));
    QDir().mkpath(lists + "folder.m3u");
    f.load();
    // Names sort without regard to case, only the last .m3u is dropped, an upper-case extension
    // counts, and the hidden file, the text file and the folder named like a playlist are left
    // out.
    QCOMPARE(f.ui->lstPlay->Items(), QStringList({"A", "b", "Best.m3u.old", "Rock"}));
    // No playlist is current after loading.
    QCOMPARE(f.ui->lstPlay->ListIndex(), -1);
}

void tst_frmVarev::trackListMatchesFileList()
{
    MainWindowFixture f;
    for (const char* name : {"c.mp3", "b.mp3", "A.MP3", ".hidden.mp3", "ro.mp3", "notes.txt"})
        QVERIFY(WriteMp3(f.music + "/" + name, 5000));
    QFile::setPermissions(f.music + "/ro.mp3", QFile::ReadOwner);
    QDir().mkpath(f.music + "/x.mp3");
    f.load();
    // The read-only ro.mp3 still lists. The hidden file, the text file and the folder named x.mp3
    // do not, and both lists agree in case-insensitive order.
    const QStringList expected{"A.MP3", "b.mp3", "c.mp3", "ro.mp3"};
    QCOMPARE(f.ui->List1->Items(), expected);
    QCOMPARE(f.ui->File1->Items(), expected);
    QCOMPARE(f.ui->List1->ListIndex(), -1);
    QCOMPARE(f.ui->File1->ListIndex(), -1);
    for (int i = 0; i < f.ui->List1->ListCount(); ++i)
        QVERIFY(!f.ui->List1->Selected(i));
    // No totals at start.
    QCOMPARE(f.ui->lblTimeTotal->text(), QString("Total Time: "));
}

void tst_frmVarev::clickShowsStats()
{
    MainWindowFixture f;
    QVERIFY(WriteMp3(f.music + "/A.MP3", 5000));
    QVERIFY(WriteMp3(f.music + "/b.mp3", kTrackBytes));
    QVERIFY(WriteMp3(f.music + "/c.mp3", 100));
    f.load();
    // Making a track current in List1 moves File1 to the same row and fills the stats box.
    f.ui->List1->SetListIndex(1);
    QCOMPARE(f.ui->File1->ListIndex(), 1);
    // b.mp3 has kTrackBytes bytes, giving 3,906 Kb and 249 seconds, the per-track figure the
    // totals checks below build on.
    QVERIFY(f.ui->Text1->Text().startsWith("Results:\r\nb.mp3\r\nFilesize: 3,906 Kb\r\nLength: 249 seconds (00:04:09)\r\n"));
    f.ui->List1->SetListIndex(2);
    // c.mp3 is only 100 bytes, too small to yield stats.
    QCOMPARE(f.ui->Text1->Text(), QString("Data Not Available"));
    // Nothing current: the box keeps its text.
    f.ui->List1->SetListIndex(-1);
    QCOMPARE(f.ui->Text1->Text(), QString("Data Not Available"));
}

void tst_frmVarev::helpKeys_data()
{
    QTest::addColumn<int>("modifiers");
    // Each row adds modifiers to F1; every combination must open help.
    QTest::newRow("F1") << int(Qt::NoModifier);
    QTest::newRow("Shift+F1") << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+F1") << int(Qt::ControlModifier);
    QTest::newRow("Alt+F1") << int(Qt::AltModifier);
    QTest::newRow("Ctrl+Alt+Shift+F1") << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
}

void tst_frmVarev::helpKeys()
{
    QFETCH(int, modifiers);
    MainWindowFixture f;
    frmVarev& w = f.load();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The help file is looked for beside the running executable.
    const QString help = QCoreApplication::applicationDirPath() + "/Duvorode.chm";
    for (QWidget* target : {static_cast<QWidget*>(f.ui->List1), static_cast<QWidget*>(f.ui->Dir1),
                            static_cast<QWidget*>(f.ui->Text1)}) {
        // Three controls of different kinds, so F1 must work whichever of them has the focus,
        // always with the main window as owner.
        target->setFocus();
        const qsizetype before = f.opener.calls.size();
        QTest::keyClick(target, Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.opener.calls.size(), before + 1);
        QCOMPARE(f.opener.calls.last().target, help);
        QCOMPARE(f.opener.calls.last().owner.data(), &w);
    }
    // The three F1 presses leave the count at 3; F2 must add nothing, and clicking the help image
    // makes the fourth call.
    QTest::keyClick(f.ui->List1, Qt::Key_F2);
    QCOMPARE(f.opener.calls.size(), 3);
    QTest::mouseClick(f.ui->imgHelp, Qt::LeftButton);
    QCOMPARE(f.opener.calls.size(), 4);
}

void tst_frmVarev::closingEndsEditor()
{
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    QVERIFY(WriteMp3(f.listsDir() + "Rock.m3u", 0));
    frmVarev& w = f.load();
    // QPointer turns null when the editor object is deleted, which the retrying check below waits
    // for.
    QPointer<frmPlaylist> editor = f.edit();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QTest::mouseClick(f.ui->imgClose, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QTRY_VERIFY(editor.isNull());
    // Closing with an unchanged playlist asks nothing.
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_frmVarev::editorStaysAboveMainWindow()
{
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    QVERIFY(WriteMp3(f.listsDir() + "Rock.m3u", 0));
    frmVarev& w = f.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QPointer<frmPlaylist> editor = f.edit();
    QVERIFY(editor && editor->isVisible());
    // A dialog-type window of the main window: window managers keep it above its owner.
    QCOMPARE(editor->windowType(), Qt::Dialog);
    QVERIFY(editor->windowHandle());
    // transientParent ties the editor's native window to the main window's.
    QCOMPARE(editor->windowHandle()->transientParent(), w.windowHandle());
    QVERIFY(!editor->isModal());
    QVERIFY(editor->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

void tst_frmVarev::editAction()
{
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    QFile rock(f.listsDir() + "Rock.m3u");
    QVERIFY(rock.open(QIODevice::WriteOnly));
    // The blank line between the two paths must survive as an empty entry.
    rock.write("/music/a.mp3\r\n\r\n/music/b.mp3");
    rock.close();
    QFile jazz(f.listsDir() + "Jazz.m3u");
    QVERIFY(jazz.open(QIODevice::WriteOnly));
    jazz.write("/music/j.mp3\r\n");
    jazz.close();
    frmVarev& w = f.load();

    QTest::mouseClick(f.ui->imgEdit, Qt::LeftButton);   // nothing selected
    QVERIFY(!w.editor());

    // Playlists sort Jazz, Rock, so Rock is row 1.
    f.ui->lstPlay->SetListIndex(1);   // Rock
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The centre of Rock's row: a click makes it current, then a double click on the same spot
    // opens it.
    const QPoint rockItem = f.ui->lstPlay->visualRect(f.ui->lstPlay->model()->index(1, 0)).center();
    QTest::mouseClick(f.ui->lstPlay->viewport(), Qt::LeftButton, {}, rockItem);
    QTest::mouseDClick(f.ui->lstPlay->viewport(), Qt::LeftButton, {}, rockItem);
    QPointer<frmPlaylist> editor = w.editor();
    QVERIFY(editor && editor->isVisible());
    const EditorControls ed(*editor);
    auto* list = ed.lstPlay;
    QVERIFY(list);
    QCOMPARE(list->Items(), QStringList({"/music/a.mp3", "", "/music/b.mp3"}));
    QCOMPARE(ed.txtPlaylistName->text(), QString("Rock"));
    QCOMPARE(ed.txtPath->text(), f.listsDir() + "Rock.m3u");
    QCOMPARE(ed.txtDir->text(), f.listsDir());

    // Edit while the editor is open shows the newly chosen playlist in the same window.
    f.ui->lstPlay->SetListIndex(0);   // Jazz
    QTest::mouseClick(f.ui->imgEdit, Qt::LeftButton);
    // Same window object: a second Edit reuses the open editor and reloads it with Jazz.
    QCOMPARE(w.editor(), editor.data());
    QCOMPARE(list->Items(), QStringList{"/music/j.mp3"});
    QCOMPARE(ed.txtPlaylistName->text(), QString("Jazz"));
    QCOMPARE(ed.lblPlaylistName->text(), QString("Playlist Title: Jazz"));
    // Both windows stay usable.
    QVERIFY(!editor->isModal());
    QVERIFY(w.isEnabled());
}

void tst_frmVarev::editOfMissingPlaylist()
{
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    // Zero bytes is enough to list the playlist; the file is removed after loading and before
    // Edit.
    QVERIFY(WriteMp3(f.listsDir() + "Gone.m3u", 0));
    frmVarev& w = f.load();
    f.ui->lstPlay->SetListIndex(0);
    QVERIFY(QFile::remove(f.listsDir() + "Gone.m3u"));
    QTest::mouseClick(f.ui->imgEdit, Qt::LeftButton);
    // One message naming the missing path, and no visible editor.
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown.first().text.contains(f.listsDir() + "Gone.m3u"));
    QVERIFY(!w.editor() || !w.editor()->isVisible());
}

void tst_frmVarev::driveChoiceMovesToItsRoot()
{
    MainWindowFixture f;
    frmVarev& w = f.load();
    DriveList* drives = f.ui->Drive1;
    // Chooses the entry at index as the user would.
    const auto choose = [&](int index) {
        drives->setCurrentIndex(index);
        emit drives->activated(index);
        MainWindowFixture::settle(w);
    };
    // The root entry is found by the path stored as its data.
    const int root = drives->findData(QString("/"));
    QVERIFY(root >= 0);
    // The process's folder lies on some drive; choose the root one from elsewhere.
    drives->addItem("elsewhere", f.music);
    choose(drives->count() - 1);
    QCOMPARE(f.ui->Dir1->Path(), f.music);
    choose(root);
    QCOMPARE(f.ui->Dir1->Path(), QString("/"));
    QCOMPARE(f.ui->File1->Path(), QString("/"));

    // A drive that cannot be read is reported and the browser stays where it was.
    drives->addItem("gone", f.root.filePath("no-such-drive"));
    choose(drives->count() - 1);
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.ui->Dir1->Path(), QString("/"));
    // The combo box returns to the root entry as well, not only the folder tree.
    QCOMPARE(drives->Drive(), QString("/"));
}

void tst_frmVarev::mouseOnTrackShowsStats()
{
    MainWindowFixture f;
    // A.MP3 at 5000 bytes yields no stats; b.mp3 at kTrackBytes does.
    QVERIFY(WriteMp3(f.music + "/A.MP3", 5000));
    QVERIFY(WriteMp3(f.music + "/b.mp3", kTrackBytes));
    f.load();
    // Row 1's rectangle in viewport coordinates; the click lands at its centre.
    const QRect second = f.ui->List1->visualRect(f.ui->List1->model()->index(1, 0));
    QTest::mouseClick(f.ui->List1->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(f.ui->List1->ListIndex(), 1);
    QCOMPARE(f.ui->File1->ListIndex(), 1);
    QVERIFY(f.ui->Text1->Text().startsWith("Results:\r\nb.mp3\r\n"));
    // The keyboard moves the current entry too.
    f.ui->List1->setFocus();
    // Up from row 1 makes A.MP3 current, and at 5000 bytes it shows the no-data text.
    QTest::keyClick(f.ui->List1, Qt::Key_Up);
    QCOMPARE(f.ui->File1->ListIndex(), 0);
    QCOMPARE(f.ui->Text1->Text(), QString("Data Not Available"));
}

void tst_frmVarev::folderChangeRunsTotals()
{
    MainWindowFixture f;
    const QString other = f.root.filePath("other");
    QDir().mkpath(other);
    QVERIFY(WriteMp3(other + "/one.mp3", kTrackBytes));
    QVERIFY(WriteMp3(other + "/two.mp3", kTrackBytes));
    // Ten bytes: listed, but adding no time to the totals.
    QVERIFY(WriteMp3(other + "/bad.mp3", 10));
    frmVarev& w = f.load();
    // Ticked before the move, so the folder change must be what clears it.
    f.ui->chkSelect->setChecked(true);
    QVERIFY(f.ui->Dir1->SetPath(other));
    MainWindowFixture::settle(w);
    QVERIFY(!f.ui->chkSelect->isChecked());
    // File1's path ends with a slash, unlike the folder given to SetPath.
    QCOMPARE(f.ui->File1->Path(), other + "/");
    QCOMPARE(f.ui->List1->Items(), QStringList({"bad.mp3", "one.mp3", "two.mp3"}));
    for (int i = 0; i < f.ui->List1->ListCount(); ++i)
        QVERIFY(!f.ui->List1->Selected(i));
    // Two kTrackBytes tracks at 249 seconds each make 498 seconds, shown as 0:00:08:18, and 3.81
    // MB each make 7.63 MB. The pass starts from the folder change itself, without a click on
    // Totals.
    QTRY_COMPARE(f.ui->lblTimeTotal->text(), QString("Total Time: 0:00:08:18"));
    QCOMPARE(f.ui->lblSize->text(), QString("Total Size: 7.63 MB"));
    QVERIFY(f.ui->cmdAddTimes->isEnabled());

    // The Totals button's access key runs the pass again.
    f.ui->lblTimeTotal->setText("stale");
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(f.ui->lblTimeTotal->text(), QString("Total Time: 0:00:08:18"));
}

void tst_frmVarev::folderWithoutTracksResetsCaptions()
{
    MainWindowFixture f;
    QVERIFY(WriteMp3(f.music + "/one.mp3", kTrackBytes));
    const QString empty = f.root.filePath("empty");
    QDir().mkpath(empty);
    frmVarev& w = f.load();
    // Totals and stats are produced first so their reset can be seen.
    f.ui->cmdAddTimes->click();
    f.ui->List1->SetListIndex(0);
    const QString stats = f.ui->Text1->Text();
    QVERIFY(stats.startsWith("Results:"));
    QTRY_VERIFY(!w.totalsRunning());
    QVERIFY(f.ui->lblTimeTotal->text() != "Total Time: ");
    QVERIFY(f.ui->Dir1->SetPath(empty));
    MainWindowFixture::settle(w);
    QCOMPARE(f.ui->List1->ListCount(), 0);
    QCOMPARE(f.ui->lblTimeTotal->text(), QString("Total Time: "));
    QCOMPARE(f.ui->lblSize->text(), QString("Total Size: "));
    // The stats box keeps the last track's text; only the totals captions clear.
    QCOMPARE(f.ui->Text1->Text(), stats);
}

void tst_frmVarev::unreadableFolderIsRefused()
{
    MainWindowFixture f;
    frmVarev& w = f.load();
    const QString before = f.ui->Dir1->Path();
    // SetPath refuses a missing folder by returning false, shows no message, and keeps the path.
    QVERIFY(!f.ui->Dir1->SetPath(f.root.filePath("gone")));
    QCOMPARE(f.ui->Dir1->Path(), before);
    // Opening a listed folder that has since vanished is reported, and nothing moves.
    QDir().mkpath(f.music + "/sub");
    // Form_Load rereads so the new sub folder appears in the tree.
    w.Form_Load();
    MainWindowFixture::settle(w);
    QVERIFY(f.ui->Dir1->SetPath(f.music));
    MainWindowFixture::settle(w);
    // sub vanishes from disk while its item stays in the tree.
    QVERIFY(QDir(f.music + "/sub").removeRecursively());
    QTreeWidgetItem* sub = f.ui->Dir1->findItems("sub", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    QVERIFY(sub);
    // Emitting itemActivated opens the item as the user would.
    emit f.ui->Dir1->itemActivated(sub, 0);
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown.first().text.contains("sub"));
    QCOMPARE(f.ui->Dir1->Path(), f.music);
}

void tst_frmVarev::subFoldersArriveForNewestFolderOnly()
{
    MainWindowFixture f;
    const QString first = f.root.filePath("first");
    const QString second = f.root.filePath("second");
    QVERIFY(QDir().mkpath(first + "/inFirst"));
    QVERIFY(QDir().mkpath(second + "/inSecond/below"));
    QVERIFY(QDir().mkpath(second + "/alsoSecond"));
    frmVarev& w = f.load();
    FolderList* dir = f.ui->Dir1;
    // The sub-folders come later; the folder itself and its ancestors are there at once.
    QVERIFY(dir->SetPath(first));
    // Right after SetPath the listing for first is still in flight.
    QVERIFY(dir->isListing() && w.listingFolder());
    QCOMPARE(dir->currentItem()->data(0, FolderList::PathRole).toByteArray(), QFile::encodeName(first));
    // Moving on before that listing ends: first's late result must not land in the tree.
    QVERIFY(dir->SetPath(second));
    MainWindowFixture::settle(w);
    QVERIFY(!dir->isListing());
    QTreeWidgetItem* current = dir->currentItem();
    QCOMPARE(current->data(0, FolderList::PathRole).toByteArray(), QFile::encodeName(second));
    QStringList children;
    // Each child's stored path is the current folder's path plus the shown name, compared as
    // bytes.
    for (int i = 0; i < current->childCount(); ++i) {
        QCOMPARE(current->child(i)->data(0, FolderList::PathRole).toByteArray(),
                 QFile::encodeName(second + "/" + current->child(i)->text(0)));
        children << current->child(i)->text(0);
    }
    // Only direct sub-folders, sorted by name; below lies one level deeper and stays out.
    QCOMPARE(children, QStringList({"alsoSecond", "inSecond"}));
    QVERIFY(dir->findItems("inFirst", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    // A window gone before its listing is in is not called back (the sanitizers would see it).
    QVERIFY(dir->SetPath(first));
    // The controls handle is reset before the window, and the 50 ms wait gives the pending listing
    // time to finish.
    f.ui.reset();
    f.window.reset();
    QTest::qWait(50);
}

void tst_frmVarev::folderNamedInBytesCanBeEntered()
{
    MainWindowFixture f;
    // A folder copied from an old 8-bit disk: its name is not valid UTF-8.
    const QByteArray folder = QFile::encodeName(f.music) + "/old\xff\xfe";
#ifdef Q_OS_WIN
    QSKIP("Windows names are UTF-16 text");
#else
    // ::mkdir takes the raw bytes as the name.
    QVERIFY(::mkdir(folder.constData(), 0755) == 0);
#endif
    // QTemporaryDir cannot remove what it cannot name.
    const auto removeFolder = qScopeGuard([&folder] { std::filesystem::remove_all(folder.toStdString()); });
    QVERIFY(WriteMp3AtBytes(folder + "/a.mp3", kTrackBytes));
    frmVarev& w = f.load();
    FolderList* dir = f.ui->Dir1;
    QTreeWidgetItem* item = nullptr;
    // Walks the whole tree for the item whose stored path equals the bytes, since its shown text
    // cannot be compared exactly.
    for (QTreeWidgetItemIterator it(dir); *it; ++it) {
        if ((*it)->data(0, FolderList::PathRole).toByteArray() == folder)
            item = *it;
    }
    QVERIFY(item);
    // Only the readable start of the shown name is checked.
    QVERIFY(item->text(0).startsWith("old"));
    const QByteArray above = item->parent()->data(0, FolderList::PathRole).toByteArray();
    emit dir->itemActivated(item, 0);
    MainWindowFixture::settle(w);
    // NativePath gives back the raw bytes unchanged.
    QCOMPARE(QByteArray::fromStdString(dir->NativePath()), folder);
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.ui->List1->Items(), QStringList({"a.mp3"}));
    // The parent's path, read before activation, is the music folder.
    QCOMPARE(above, QFile::encodeName(f.music));
}

void tst_frmVarev::activationRereadsChangedFolder()
{
    MainWindowFixture f;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"})
        QVERIFY(WriteMp3(f.music + "/" + name, kTrackBytes));
    frmVarev& w = f.load();
    ListBox* tracks = f.ui->List1;
    const auto activate = [&w] {
        // Sends the activation event straight to the window, so no window manager is involved.
        QEvent active(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&w, &active);
        MainWindowFixture::settle(w);
    };
    // a, b and d are ticked.
    for (int row : {0, 1, 3})
        tracks->SetSelected(row, true);

    // Nothing changed on disk: the list is left alone.
    QSignalSpy resets(tracks->model(), &QAbstractItemModel::modelReset);
    activate();
    QCOMPARE(resets.count(), 0);

    // Another program removed b.mp3 and added e.mp3 meanwhile.
    QVERIFY(QFile::remove(f.music + "/b.mp3"));
    QVERIFY(WriteMp3(f.music + "/e.mp3", kTrackBytes));
    f.ui->lblTimeTotal->setText("stale");
    activate();
    // No turn of the loop sees the folder listed with its totals neither running nor shown.
    QVERIFY(w.totalsRunning() || f.ui->lblTimeTotal->text() != "stale");
    QCOMPARE(tracks->Items(), QStringList({"a.mp3", "c.mp3", "d.mp3", "e.mp3"}));
    QCOMPARE(f.ui->File1->ListCount(), 4);
    QList<bool> ticks;
    for (int row = 0; row < tracks->ListCount(); ++row)
        ticks << tracks->Selected(row);
    // Ticks follow names: a and d keep theirs, b's goes with its file, and c and the new e stay
    // unticked. Four tracks of 249 seconds make 996 seconds, the 0:00:16:36 awaited next.
    QCOMPARE(ticks, QList<bool>({true, false, true, false}));
    // The folder totals now count the files that are there.
    QTRY_COMPARE(f.ui->lblTimeTotal->text(), QString("Total Time: 0:00:16:36"));
}

void tst_frmVarev::darkPaletteKeepsHeaderReadable()
{
    const QPalette before = QApplication::palette();
    // The guard restores the application palette on every exit, so a failure here cannot leave the
    // dark palette to other tests.
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    QPalette dark(QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    QApplication::setPalette(dark);
    MainWindowFixture f;
    f.load();

    // The header band follows the palette, and its title stands out from it.
    const QColor band = f.ui->Label1->palette().color(QPalette::Window);
    QCOMPARE(band, dark.color(QPalette::Base));
    const QImage banner = f.ui->Image3->pixmap().toImage();
    // Contrast ratios start at 1, so a banner with no fully opaque pixel fails the check.
    double title = 1;
    for (int y = 0; y < banner.height(); ++y) {
        for (int x = 0; x < banner.width(); ++x) {
            const QColor pixel = banner.pixelColor(x, y);
            // Only fully opaque pixels count as the title; pixels with any transparency are
            // skipped.
            if (pixel.alpha() == 255)
                title = std::max(title, ContrastRatio(pixel, band));
        }
    }
    // At least 4.5 to 1 against the band, the threshold used for every text here.
    QVERIFY2(title >= 4.5, qPrintable(QString::number(title)));
    for (const QLabel* totals : {f.ui->lblTimeTotal, f.ui->lblSize}) {
        const QPalette label = totals->palette();
        // The totals captions' own text colour, measured against the dark window colour.
        QVERIFY(ContrastRatio(label.color(QPalette::WindowText), dark.color(QPalette::Window)) >= 4.5);
    }

    // Switched to a light palette while open, the classic look returns: black on white.
    QPalette light(QColor(0xef, 0xef, 0xef));
    light.setColor(QPalette::Base, Qt::white);
    QApplication::setPalette(light);
    // The change reaches the window through the event loop.
    QTRY_COMPARE(f.ui->Label1->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(f.ui->lblTimeTotal->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void tst_frmVarev::selectAll()
{
    MainWindowFixture f;
    frmVarev& w = f.load();
    f.ui->chkSelect->setChecked(true);   // empty list: nothing to do, nothing breaks
    f.ui->chkSelect->setChecked(false);
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        QVERIFY(WriteMp3(f.music + "/" + name, 5000));
    w.Form_Load();
    MainWindowFixture::settle(w);
    // Row 1 is current before Select All is ticked.
    f.ui->List1->SetListIndex(1);
    QTest::mouseClick(f.ui->chkSelect, Qt::LeftButton);
    QVERIFY(f.ui->chkSelect->isChecked());
    for (int i = 0; i < 3; ++i)
        QVERIFY(f.ui->List1->Selected(i));
    // Selecting all leaves no current row.
    QCOMPARE(f.ui->List1->ListIndex(), -1);
    f.ui->List1->SetListIndex(2);
    QTest::mouseClick(f.ui->chkSelect, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!f.ui->List1->Selected(i));
    // Unticking keeps the row made current just before.
    QCOMPARE(f.ui->List1->ListIndex(), 2);
    // After either click, updates are on and no override cursor remains.
    QVERIFY(w.updatesEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_frmVarev::folderChangeDuringPassShowsNewFolder()
{
    MainWindowFixture f;
    for (int i = 0; i < 50; ++i)
        QVERIFY(WriteMp3(f.music + QString("/t%1.mp3").arg(i, 2, 10, QChar('0')), kTrackBytes));
    const QString other = f.root.filePath("other");
    QDir().mkpath(other);
    QVERIFY(WriteMp3(other + "/one.mp3", kTrackBytes));
    frmVarev& w = f.load();

    bool disabledDuringPass = false;
    // Runs on the first turn of the event loop after the click, while the pass is under way; it
    // records the Totals button's state and moves to other.
    QTimer::singleShot(0, &w, [&] {
        disabledDuringPass = !f.ui->cmdAddTimes->isEnabled();
        f.ui->Dir1->SetPath(other);
    });
    f.ui->cmdAddTimes->click();
    // Waits until both the listing and any pass are over.
    QTRY_VERIFY(!w.listingFolder() && !w.totalsRunning());
    QVERIFY(disabledDuringPass);
    // Only other's single track is counted: 249 seconds and 3.81 MB, none of the fifty music
    // tracks.
    QCOMPARE(f.ui->lblTimeTotal->text(), QString("Total Time: 0:00:04:09"));
    QCOMPARE(f.ui->lblSize->text(), QString("Total Size: 3.81 MB"));
    QVERIFY(f.ui->cmdAddTimes->isEnabled());
}

void tst_frmVarev::closeDuringPassEndsIt()
{
    MainWindowFixture f;
    for (int i = 0; i < 50; ++i)
        QVERIFY(WriteMp3(f.music + QString("/t%1.mp3").arg(i), kTrackBytes));
    frmVarev& w = f.load();
    w.show();
    f.ui->cmdAddTimes->click();
    // A turn may sum every file that is ready, so the close comes before the pass's first turn.
    QVERIFY(w.totalsRunning());
    // close stops the pass at once, before control returns to the event loop.
    w.close();
    QVERIFY(!w.isVisible());
    QVERIFY(!w.totalsRunning());
    // Nothing is counted once the window is closed.
    QTest::qWait(50);
    // The caption is still empty after the wait, so nothing counted arrived.
    QCOMPARE(f.ui->lblTimeTotal->text(), QString("Total Time: "));
}

void tst_frmVarev::refreshRereadsBothLists()
{
    MainWindowFixture f;
    QVERIFY(WriteMp3(f.music + "/b.mp3", 5000));
    frmVarev& w = f.load();
    // Written after loading; only the refresh can show it.
    QVERIFY(WriteMp3(f.music + "/a.mp3", 5000));
    w.Form_Load();
    MainWindowFixture::settle(w);
    QCOMPARE(f.ui->List1->Items(), QStringList({"a.mp3", "b.mp3"}));
    // Both lists reread and stay alike.
    QCOMPARE(f.ui->File1->Items(), f.ui->List1->Items());
}

void tst_frmVarev::panelClickPlayDelete()
{
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    QVERIFY(WriteMp3(f.listsDir() + "Best.m3u.old.m3u", 1));
    QVERIFY(WriteMp3(f.listsDir() + "Rock.m3u", 1));
    QVERIFY(WriteMp3(f.music + "/a.mp3", 5000));
    frmVarev& w = f.load();

    // Nothing selected: Play and Delete do nothing.
    QTest::mouseClick(f.ui->imgPlay, Qt::LeftButton);
    QTest::mouseClick(f.ui->imgDelete, Qt::LeftButton);
    // No shell call is recorded and both playlists are still listed.
    QVERIFY(f.opener.calls.isEmpty());
    QCOMPARE(f.ui->lstPlay->ListCount(), 2);

    f.ui->lstPlay->SetListIndex(1);
    // Making a playlist current puts its full path in the hidden path box.
    QCOMPARE(f.ui->txtEditPath->text(), f.listsDir() + "Rock.m3u");
    QTest::mouseClick(f.ui->imgPlay, Qt::LeftButton);
    // Two clicks make two calls; the second is checked for target and owner.
    QTest::mouseClick(f.ui->imgPlay, Qt::LeftButton);
    QCOMPARE(f.opener.calls.size(), 2);
    QCOMPARE(f.opener.calls.at(1).target, f.listsDir() + "Rock.m3u");
    QCOMPARE(f.opener.calls.at(1).owner.data(), &w);

    // Delete refreshes the whole window: ticks lost, Select All and the playlist kept.
    f.ui->List1->SetSelected(0, true);
    f.ui->cmdAdd->click();
    // Ticked with signals blocked, so the box shows checked without selecting every track.
    f.ui->chkSelect->blockSignals(true);
    f.ui->chkSelect->setChecked(true);
    f.ui->chkSelect->blockSignals(false);
    f.ui->lstPlay->SetListIndex(0);
    QCOMPARE(f.ui->txtEditPath->text(), f.listsDir() + "Best.m3u.old.m3u");
    // Delete removes only the current playlist's file.
    QTest::mouseClick(f.ui->imgDelete, Qt::LeftButton);
    MainWindowFixture::settle(w);
    QVERIFY(!QFile::exists(f.listsDir() + "Best.m3u.old.m3u"));
    QVERIFY(QFile::exists(f.listsDir() + "Rock.m3u"));
    QCOMPARE(f.ui->lstPlay->Items(), QStringList{"Rock"});
    // After the refresh no playlist is current, the track tick is gone, and Select All and the
    // playlist panel's a.mp3 remain.
    QCOMPARE(f.ui->lstPlay->ListIndex(), -1);
    QVERIFY(!f.ui->List1->Selected(0));
    QVERIFY(f.ui->chkSelect->isChecked());
    QCOMPARE(f.ui->List2->Items(), QStringList{"a.mp3"});
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_frmVarev::deleteOfVanishedFile()
{
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    QVERIFY(WriteMp3(f.listsDir() + "Gone.m3u", 1));
    f.load();
    f.ui->lstPlay->SetListIndex(0);
    // Removed after loading, so Delete finds no file.
    QVERIFY(QFile::remove(f.listsDir() + "Gone.m3u"));
    QTest::mouseClick(f.ui->imgDelete, Qt::LeftButton);
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown.first().text.contains("Gone.m3u"));
    // The list is still refreshed, and the vanished name is gone.
    QCOMPARE(f.ui->lstPlay->ListCount(), 0);
}

void tst_frmVarev::focusAloneSelectsNothing()
{
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    QVERIFY(WriteMp3(f.listsDir() + "Rock.m3u", 0));
    QVERIFY(WriteMp3(f.music + "/a.mp3", kTrackBytes));
    QVERIFY(WriteMp3(f.music + "/b.mp3", kTrackBytes));
    frmVarev& w = f.load();
    f.ui->List1->SetSelected(0, true);
    f.ui->List1->SetSelected(1, true);
    // Two tracks go into List2; the wait lets the totals pass end before focus is tried.
    f.ui->cmdAdd->click();
    QTRY_VERIFY(!w.totalsRunning());
    // No current entry anywhere and an empty stats box, so any change can only come from focus.
    f.ui->List1->SetListIndex(-1);
    f.ui->List2->SetListIndex(-1);
    f.ui->Text1->SetText(QString());
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));

    // Focus alone selects nothing; the first Down key then selects the first entry.
    for (ListBox* list : {f.ui->lstPlay, f.ui->List1, f.ui->List2}) {
        list->setFocus();
        // The focus may arrive after setFocus returns, hence the retry.
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->ListIndex(), -1);
    }
    QVERIFY(f.ui->Text1->Text().isEmpty());
    QTest::keyClick(f.ui->List2, Qt::Key_Down);
    QCOMPARE(f.ui->List2->ListIndex(), 0);
    f.ui->List2->SetListIndex(-1);

    f.ui->List2->setFocus();
    // With List2 focused but nothing current, Remove, Down and Up change neither List2 nor List3,
    // which holds the full paths.
    for (ImageButton* button : {f.ui->cmdRemove, f.ui->cmdDown, f.ui->cmdUp})
        button->click();
    QCOMPARE(f.ui->List2->Items(), QStringList({"a.mp3", "b.mp3"}));
    QCOMPARE(f.ui->List3->Items(), QStringList({f.music + "/a.mp3", f.music + "/b.mp3"}));

    f.ui->lstPlay->setFocus();
    // Edit, Play and Delete need a current playlist; with lstPlay only focused, none acts.
    for (ImageButton* button : {f.ui->imgEdit, f.ui->imgPlay, f.ui->imgDelete})
        button->click();
    QVERIFY(!w.editor());
    QVERIFY(f.opener.calls.isEmpty());
    QVERIFY(QFile::exists(f.listsDir() + "Rock.m3u"));
}

void tst_frmVarev::checkBoxClickShowsStats()
{
    MainWindowFixture f;
    QVERIFY(WriteMp3(f.music + "/a.mp3", 5000));
    QVERIFY(WriteMp3(f.music + "/b.mp3", kTrackBytes));
    frmVarev& w = f.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A style option for row 1 with a check indicator, so the style returns the check box
    // rectangle inside that row.
    QStyleOptionViewItem option;
    option.initFrom(f.ui->List1);
    option.rect = f.ui->List1->visualRect(f.ui->List1->model()->index(1, 0));
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = f.ui->List1->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, f.ui->List1);
    QTest::mouseClick(f.ui->List1->viewport(), Qt::LeftButton, {}, box.center());
    // The click on the box both ticks the row and makes it current, with stats shown.
    QVERIFY(f.ui->List1->Selected(1));
    QCOMPARE(f.ui->List1->ListIndex(), 1);
    QCOMPARE(f.ui->File1->ListIndex(), 1);
    QVERIFY(f.ui->Text1->Text().startsWith("Results:\r\nb.mp3\r\n"));
}

void tst_frmVarev::editAgainDuringLoadShowsLastChoice()
{
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    QVERIFY(WriteMp3(f.music + "/a.mp3", kTrackBytes));
    QByteArray longList;
    // 3000 lines keep the counting running when the next Edit comes.
    for (int i = 0; i < 3000; ++i)
        longList += QFile::encodeName(f.music + "/a.mp3") + "\r\n";
    QFile along(f.listsDir() + "Along.m3u");
    QVERIFY(along.open(QIODevice::WriteOnly) && along.write(longList) == longList.size());
    along.close();
    QFile bshort(f.listsDir() + "Bshort.m3u");
    QVERIFY(bshort.open(QIODevice::WriteOnly));
    bshort.write("/music/x.mp3\r\n/music/y.mp3\r\n");
    bshort.close();
    f.load();
    QCOMPARE(f.ui->lstPlay->Items(), QStringList({"Along", "Bshort"}));

    QPointer<frmPlaylist> editor = f.edit();
    QVERIFY(editor);
    // Along is still being counted.
    QVERIFY(editor->totalsRunning());
    // Impatient clicks while the long playlist is still being counted.
    QCoreApplication::processEvents();
    f.ui->lstPlay->SetListIndex(1);
    f.ui->imgEdit->click();
    QTRY_VERIFY(!editor->totalsRunning());

    const EditorControls ed(*editor);
    QCOMPARE(ed.lstPlay->Items(), QStringList({"/music/x.mp3", "/music/y.mp3"}));
    QCOMPARE(ed.txtPlaylistName->text(), QString("Bshort"));
    QCOMPARE(ed.lblPlaylistName->text(), QString("Playlist Title: Bshort"));
    QCOMPARE(ed.lblTracks->text(), QString("Tracks: 2"));
    QCOMPARE(ed.lblTimeTotal2->text(), QString("Playlist Time: 0:00:00:00"));

    // Its Save proposes that playlist's name, so nothing is written under the other's.
    f.dialogs.answers << QStringList{f.listsDir() + "Bshort.m3u"};
    ed.imgSave->click();
    QCOMPARE(f.dialogs.requests.last().fileName, QString("Bshort"));
    // Along is left byte for byte as written.
    QCOMPARE(ReadAll(f.listsDir() + "Along.m3u"), longList);
    QCOMPARE(ReadAll(f.listsDir() + "Bshort.m3u"), QByteArray("/music/x.mp3\r\n/music/y.mp3\r\n"));
}

void tst_frmVarev::closeDuringEditorLoadEndsEverything()
{
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    QVERIFY(WriteMp3(f.music + "/a.mp3", kTrackBytes));
    QFile big(f.listsDir() + "Big.m3u");
    QVERIFY(big.open(QIODevice::WriteOnly));
    // 3000 entries keep the editor counting while the main window closes.
    for (int i = 0; i < 3000; ++i)
        big.write(QFile::encodeName(f.music + "/a.mp3") + "\r\n");
    big.close();
    frmVarev& w = f.load();
    QPointer<frmPlaylist> editor = f.edit();
    QVERIFY(editor && editor->totalsRunning());
    // Closing the main window during the editor's load must end both.
    w.close();
    QVERIFY(!w.isVisible());
    QTRY_VERIFY(editor.isNull());
    // No window is left that would keep the program running.
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
}

void tst_frmVarev::longEntriesScrollIntoView()
{
    MainWindowFixture f;
    const QString longName = QString("a very long track name ").repeated(8) + "end.mp3";
    QVERIFY(WriteMp3(f.music + "/short.mp3", kTrackBytes));
    QVERIFY(WriteMp3(f.music + "/" + longName, kTrackBytes));
    QDir().mkpath(f.listsDir());
    QVERIFY(WriteMp3(f.listsDir() + QString("a very long playlist name ").repeated(8) + ".m3u", 0));
    frmVarev& w = f.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.ui->List1->SetSelected(0, true);
    f.ui->cmdAdd->click();
    for (ListBox* list : {f.ui->List1, f.ui->List2, f.ui->lstPlay}) {
        // Entry 0 of each list is the long one: it sorts before short.mp3, was the one added, and
        // is the only playlist.
        const QString widest = list->List(0);
        // The entry is more than twice the list's width, so reaching its end takes scrolling.
        QVERIFY2(list->fontMetrics().horizontalAdvance(widest) > 2 * list->width(), qPrintable(list->objectName()));
        QVERIFY2(WholeEntryScrollsIntoView(*list, 0), qPrintable(list->objectName()));
    }
    // The range shrinks back to the extent when the long entry goes.
    f.ui->cmdClear->click();
    f.ui->List1->SetSelected(0, false);
    f.ui->List1->SetSelected(1, true);
    f.ui->cmdAdd->click();
    // Lays the items out now so the rectangle reflects the current range.
    f.ui->List2->doItemsLayout();
    // With only short.mp3 left, an item is exactly as wide as the extent, 402 as loadRoutine
    // shows.
    QCOMPARE(f.ui->List2->visualRect(f.ui->List2->model()->index(0, 0)).width(), f.ui->List2->horizontalExtent());
}

using WindowAction = std::function<void(frmVarev&)>;
// Lets a std::function travel in a QTest data column.
Q_DECLARE_METATYPE(WindowAction)

void tst_frmVarev::unsavedEditorChangesAsked_data()
{
    QTest::addColumn<WindowAction>("action");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("editorOpen");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("file");

    // Each action reaches the save question a different way: Edit again, the editor's Close
    // button, its close box, or closing the main window.
    const WindowAction edit = [](frmVarev& w) { MainWindowControls(w).imgEdit->click(); };
    const WindowAction closeEditor = [](frmVarev& w) { EditorControls(*w.editor()).cmdClose->click(); };
    const WindowAction closeBox = [](frmVarev& w) { w.editor()->close(); };
    const WindowAction closeMain = [](frmVarev& w) { w.close(); };
    // The file as written, and as it reads once only b.mp3 is saved.
    const QByteArray before = "/music/a.mp3\r\n/music/b.mp3\r\n";
    const QByteArray edited = "/music/b.mp3\r\n";
    // What the list holds after its first entry is removed.
    const QStringList kept{"/music/b.mp3"};
    // Cancel keeps the editor open with its edit and the file untouched.
    QTest::newRow("Edit again, Cancel: the edits stay") << edit << QMessageBox::Cancel << true << kept << before;
    QTest::newRow("Edit again, Discard: read again") << edit << QMessageBox::Discard << true
                                                    << QStringList{"/music/a.mp3", "/music/b.mp3"} << before;
    // Save writes the edited list, and the reread then shows that same single entry.
    QTest::newRow("Edit again, Save: saved, then read again") << edit << QMessageBox::Save << true << kept << edited;
    QTest::newRow("Close Editor, Cancel") << closeEditor << QMessageBox::Cancel << true << kept << before;
    QTest::newRow("Close Editor, Save") << closeEditor << QMessageBox::Save << false << kept << edited;
    QTest::newRow("close box, Discard") << closeBox << QMessageBox::Discard << false << kept << before;
    // Cancelling from the main window keeps both windows open.
    QTest::newRow("main window closed, Cancel") << closeMain << QMessageBox::Cancel << true << kept << before;
    // Discard from the main window closes the editor without writing.
    QTest::newRow("main window closed, Discard") << closeMain << QMessageBox::Discard << false << kept << before;
}

void tst_frmVarev::unsavedEditorChangesAsked()
{
    QFETCH(WindowAction, action);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, editorOpen);
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, file);
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    const QString rock = f.listsDir() + "Rock.m3u";
    QFile playlist(rock);
    QVERIFY(playlist.open(QIODevice::WriteOnly));
    playlist.write("/music/a.mp3\r\n/music/b.mp3\r\n");
    playlist.close();
    frmVarev& w = f.load();
    QPointer<frmPlaylist> editor = f.edit();
    QVERIFY(editor);
    const EditorControls ed(*editor);
    auto* list = ed.lstPlay;
    // Removing entry 0 leaves only b.mp3 and gives the editor unsaved changes.
    list->SetListIndex(0);
    ed.cmdRemove->click();
    QVERIFY(f.messages.shown.isEmpty());

    // One queued answer for the question, and Rock's path for the Save As dialog should Save be
    // chosen.
    f.messages.answers << answer;
    f.dialogs.answers << QStringList{rock};
    action(w);
    // Exactly one question, with these three buttons, whatever the action.
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown.first().text, QString("Save changes to \"Rock\"?"));
    QCOMPARE(f.messages.shown.first().buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(ReadAll(rock), file);
    // Deferred deletes run now, so a closed editor is gone before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(!editor.isNull(), editorOpen);
    if (editorOpen) {
        QCOMPARE(list->Items(), entries);
        // An editor still open means the main window stayed open too.
        QVERIFY(w.isVisible());
    }
}

void tst_frmVarev::editorFollowsSaveOverItsFile()
{
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    QVERIFY(WriteMp3(f.music + "/a.mp3", kTrackBytes));
    QFile playlist(f.listsDir() + "Road Trip.m3u");
    QVERIFY(playlist.open(QIODevice::WriteOnly));
    // The editor first shows this one entry.
    playlist.write("/music/old.mp3\r\n");
    playlist.close();
    f.load();
    QPointer<frmPlaylist> editor = f.edit();
    QVERIFY(editor);

    // The main window saves its playlist as Road Trip, Yes to replace.
    f.ui->List1->SetSelected(0, true);
    f.ui->cmdAdd->click();
    f.dialogs.answers << QStringList{f.listsDir() + "Road Trip.m3u"};
    // The main window saves a.mp3 over the file the editor has open.
    f.ui->cmdSave->click();
    // Activating the editor makes it show the file's new content.
    QVERIFY(ActivateWindow(editor));
    const EditorControls ed(*editor);
    QCOMPARE(ed.lstPlay->Items(), QStringList{f.music + "/a.mp3"});
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_frmVarev::editorSaveKeepsTheFocus()
{
    MainWindowFixture f;
    QDir().mkpath(f.listsDir());
    QVERIFY(WriteMp3(f.listsDir() + "Rock.m3u", 0));
    frmVarev& w = f.load();
    QPointer<frmPlaylist> editor = f.edit();
    // The editor is brought forward and active before its Save.
    QVERIFY(ActivateWindow(editor));
    // The Save As dialog, its replace question and the window manager leave the main window
    // active when they close; the fake dialog does the same.
    struct FocusThief final : FileDialogs {
        // window is the main window to activate; activated records whether it became active during
        // the dialog call.
        frmVarev* window = nullptr;
        bool activated = false;
        // Activates the main window inside the dialog call, then answers Rock.m3u in the folder
        // the request proposes.
        QStringList run(const FileDialogRequest& request) override
        {
            window->activateWindow();
            activated = QTest::qWaitForWindowActive(window);
            return {QDir(request.initDir).filePath("Rock.m3u")};
        }
    } thief;
    thief.window = &w;
    // Installed for the Save only; the fixture's dialogs come back before thief goes out of scope.
    FileDialogs::install(&thief);
    const EditorControls ed(*editor);
    ed.imgSave->click();
    FileDialogs::install(&f.dialogs);
    QVERIFY(thief.activated);
    // One turn of the event loop, before anything else could hand the focus back.
    QCoreApplication::processEvents();
    // After one loop turn the editor is the active window again.
    QCOMPARE(QApplication::activeWindow(), editor.data());
}

QTEST_MAIN(tst_frmVarev)
#include "tst_frmvarev.moc"
