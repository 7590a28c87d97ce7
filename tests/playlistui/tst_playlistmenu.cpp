/*
 * Exercises the playlist's context menu on a real list, with the main window's editing and undo
 * stack, through a fixture that owns the window, list, model, editing and undo. Entries are filled
 * from byte paths, where `file` creates the file and `path` only names it, so a test chooses which
 * entries are missing. Fake file and folder dialogs and message boxes answer from queues and
 * record requests and texts. Each repair is checked through `names()`, which lists every row as
 * name=path, and through a single undo step that restores the earlier list.
 */
#include "contextmenu.h"
#include "exportdialog.h"
#include "fakeshell.h"
#include "listbox.h"
#include "menulist.h"
#include "playlistediting.h"
#include "playlistmenu.h"
#include "playlistmodel.h"
#include "nativepath.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QVBoxLayout>

// The playlist's context menu through a real list and the main window's editing (each file
// once, entries named by their files), with fake dialogs and message boxes.
class tst_PlaylistMenu final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensByMouseAndKeys_data();
    void opensByMouseAndKeys();
    void actionsFollowTheList();
    void locate_data();
    void locate();
    void locateIntoAnotherEntrysFile();
    void findMissingFiles();
    void findMissingCancelled();
    void removeMissingEntries();
    void exportToFolder();

private:
    std::string file(const QString& relative, int size = 10);
    // Only names the file, without creating it; `encodeName` yields the local 8-bit bytes that
    // entries store as their path.
    std::string path(const QString& relative) const
    {
        return QFile::encodeName(m_dir->filePath(relative)).toStdString();
    }
    void fill(const std::vector<std::string>& paths);
    QStringList names() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeFileDialogs> m_files;
    std::unique_ptr<FakeFolderDialogs> m_folders;
    std::unique_ptr<FakeMessageBoxes> m_messages;
    std::unique_ptr<MenuList> m_playlist;
};

void tst_PlaylistMenu::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_files = std::make_unique<FakeFileDialogs>();
    m_folders = std::make_unique<FakeFolderDialogs>();
    m_messages = std::make_unique<FakeMessageBoxes>();
    // The list shows double rows and names its playlist "Road Trip" for export.
    m_playlist = std::make_unique<MenuList>(DoubleRows, [] { return QStringLiteral("Road Trip"); });
    QVERIFY(QTest::qWaitForWindowExposed(m_playlist->window.get()));
}

void tst_PlaylistMenu::cleanup()
{
    // The playlist fixture goes before the fakes it may still call, and the temporary folder last.
    m_playlist.reset();
    m_messages.reset();
    m_folders.reset();
    m_files.reset();
    m_dir.reset();
}

// Unlike the export test's helper, this one writes `size` bytes of 'x', so copies of these files
// have real contents and known sizes.
std::string tst_PlaylistMenu::file(const QString& relative, int size)
{
    const QString full = m_dir->filePath(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile out(full);
    if (out.open(QIODevice::WriteOnly))
        out.write(QByteArray(size, 'x'));
    return path(relative);
}

// Each entry's name is the display form of its file name alone, and its path keeps the raw bytes.
void tst_PlaylistMenu::fill(const std::vector<std::string>& paths)
{
    std::vector<PlaylistEntry> entries;
    for (const std::string& p : paths)
        entries.push_back({DisplayPath(NativeFileName(p)), p});
    m_playlist->editing->load(std::move(entries));
}

// Rows come out in order as "name=path", so one list comparison checks relinks, removals and undo
// at once.
QStringList tst_PlaylistMenu::names() const
{
    QStringList shown;
    for (int row = 0; row < m_playlist->model->count(); ++row)
        shown << m_playlist->model->at(row).name + QLatin1Char('=') + DisplayPath(m_playlist->model->at(row).path);
    return shown;
}

void tst_PlaylistMenu::opensByMouseAndKeys_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("selected");
    // A right-click moves the current row to the clicked entry (2), while the keys open the menu
    // on the current row (1).
    QTest::newRow("right-click on an entry selects it") << "mouse" << 2;
    QTest::newRow("Menu key") << "menu" << 1;
    QTest::newRow("Shift+F10") << "shiftf10" << 1;
}

void tst_PlaylistMenu::opensByMouseAndKeys()
{
    QFETCH(QString, how);
    QFETCH(int, selected);
    fill({file("a.mp3"), file("b.mp3"), file("c.mp3")});
    // Row 1 is made current first, so the keyboard cases can be told apart from the mouse case.
    m_playlist->list->SetListIndex(1);
    m_playlist->list->setFocus();
    if (how == QLatin1String("mouse")) {
        // The event carries both the viewport position and the global position of row 2's centre.
        const QPoint at = m_playlist->list->visualRect(m_playlist->model->index(2)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_playlist->list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(m_playlist->list->viewport(), &event);
    } else if (how == QLatin1String("menu")) {
        QTest::keyClick(m_playlist->list, Qt::Key_Menu);
    } else {
        QTest::keyClick(m_playlist->list, Qt::Key_F10, Qt::ShiftModifier);
    }
    // The popup may appear only after events are processed, so the check is retried until it
    // shows.
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(menu->objectName(), QStringLiteral("mnuPlaylist"));
    QCOMPARE(m_playlist->list->ListIndex(), selected);
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    // Separators are skipped; the five actions must appear in exactly this order.
    QCOMPARE(texts, (QStringList{"&Locate...", "&Find Missing Files...", "&Remove Missing Entries", "Find &Duplicates...", "&Export..."}));
    menu->hide();
}

void tst_PlaylistMenu::actionsFollowTheList()
{
    // With an empty list, no action is enabled.
    QCOMPARE(EnabledContextActions(m_playlist->list), QStringList{});

    fill({file("a.mp3"), file("b.mp3")});
    m_playlist->list->SetListIndex(1);
    QCOMPARE(EnabledContextActions(m_playlist->list), (QStringList{"&Find Missing Files...", "Find &Duplicates...", "&Export..."}));
    // With no missing entry, Find Missing answers with a message and never asks for a folder.
    QVERIFY(PickFromContextMenu(m_playlist->list, 1, "&Find Missing Files..."));
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].text, QStringLiteral("No entry of this playlist is missing."));
    QVERIFY(m_folders->requests.isEmpty());

    // The list has shown the entry as there; it moves away while the list is open.
    QVERIFY(!m_playlist->model->index(1).data(PlaylistModel::MissingRole).toBool());
    // The file is renamed away after the model marked it present; opening the menu checks the
    // files again, and afterwards row 1 reads as missing.
    QVERIFY(QFile::rename(m_dir->filePath("b.mp3"), m_dir->filePath("moved.mp3")));
    QCOMPARE(EnabledContextActions(m_playlist->list),
             (QStringList{"&Locate...", "&Find Missing Files...", "&Remove Missing Entries", "Find &Duplicates...",
                          "&Export..."}));
    QVERIFY(m_playlist->model->index(1).data(PlaylistModel::MissingRole).toBool());
    // Only the entry the menu acts on decides Locate; any greyed one offers the others.
    m_playlist->list->SetListIndex(0);
    // Locate is enabled only when the current entry is missing, while Remove Missing stays enabled
    // as long as any entry is greyed.
    QCOMPARE(EnabledContextActions(m_playlist->list),
             (QStringList{"&Find Missing Files...", "&Remove Missing Entries", "Find &Duplicates...", "&Export..."}));
    // The search root holds moved.mp3, but no file named b.mp3, so the search relinks nothing.
    m_folders->answers << m_dir->path();
    QVERIFY(PickFromContextMenu(m_playlist->list, 1, "&Find Missing Files..."));
    // While the search runs, the menu offers no action at all; the summary comes when it ends and
    // the progress dialog hides.
    auto* progress = m_playlist->window->findChild<QProgressDialog*>("dlgFindMissing");
    QVERIFY(progress != nullptr);
    // While the search runs, no other job or repair starts.
    QCOMPARE(EnabledContextActions(m_playlist->list), QStringList{});
    QTRY_COMPARE(m_messages->shown.size(), 2);
    QVERIFY(!progress->isVisible());
    QVERIFY(m_messages->shown[1].text.startsWith("Relinked: 0"));
}

void tst_PlaylistMenu::locate_data()
{
    // "Yes" relinks b.mp3 too, since a file of its name lies in the new folder. c.mp3 stays
    // missing either way, as the new folder has no c.mp3.
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("others too") << QMessageBox::Yes
                                << QStringList{"a.mp3={new}/a.mp3", "keep.mp3={}/keep.mp3", "b.mp3={new}/b.mp3",
                                               "c.mp3={}/old/c.mp3"};
    QTest::newRow("only the one") << QMessageBox::No
                                  << QStringList{"a.mp3={new}/a.mp3", "keep.mp3={}/keep.mp3", "b.mp3={}/old/b.mp3",
                                                 "c.mp3={}/old/c.mp3"};
}

void tst_PlaylistMenu::locate()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QStringList, after);
    // Only new/a.mp3 and new/b.mp3 exist; the old folder is never created.
    file("new/a.mp3");
    file("new/b.mp3");
    fill({path("old/a.mp3"), file("keep.mp3"), path("old/b.mp3"), path("old/c.mp3")});
    const QStringList before = names();
    m_playlist->list->SetListIndex(0);
    m_files->answers << QStringList{m_dir->filePath("new/a.mp3")};
    m_messages->answers << answer;
    QVERIFY(PickFromContextMenu(m_playlist->list, 0, "&Locate..."));

    QCOMPARE(m_files->requests.size(), 1);
    // The old folder does not exist, so the file dialog opens in the temporary folder, its nearest
    // existing parent, with the entry's file name proposed.
    QCOMPARE(m_files->requests[0].initDir, m_dir->path());
    QCOMPARE(m_files->requests[0].fileName, QStringLiteral("a.mp3"));
    QCOMPARE(m_messages->shown.size(), 1);
    // The count is 1: only b.mp3 is missing from the same folder and has a file of its name in the
    // new folder.
    QCOMPARE(m_messages->shown[0].text, "Other missing entries from the same folder: 1.\nFiles of their names are in "
                                        + m_dir->filePath("new") + ".\n\nRelink them too?");
    for (QString& entry : after)
        entry.replace("{new}", m_dir->filePath("new")).replace("{}", m_dir->path());
    QCOMPARE(names(), after);
    QVERIFY(!m_playlist->model->index(0).data(PlaylistModel::MissingRole).toBool());
    // The located entry and any relinked ones form one undo step.
    QCOMPARE(m_playlist->undo->count(), 1);
    m_playlist->undo->undo();
    QCOMPARE(names(), before);
}

void tst_PlaylistMenu::locateIntoAnotherEntrysFile()
{
    // Each file once: the entry located to a file the list holds already goes, and the message says so.
    fill({file("a.mp3"), path("old/b.mp3"), file("c.mp3")});
    // The answer is the file row 0 already holds.
    m_files->answers << QStringList{m_dir->filePath("a.mp3")};
    QVERIFY(PickFromContextMenu(m_playlist->list, 1, "&Locate..."));
    // Row 1 now names a file the list holds already, so it is removed, and two rows remain.
    QCOMPARE(names(), (QStringList{"a.mp3=" + m_dir->filePath("a.mp3"), "c.mp3=" + m_dir->filePath("c.mp3")}));
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].text,
             "Removed as doubles, the playlist holds each file once: 1\n    " + m_dir->filePath("a.mp3"));
    // Undo brings back the removed row with its old path, leaving three rows.
    QCOMPARE(m_playlist->undo->count(), 1);
    m_playlist->undo->undo();
    QCOMPARE(m_playlist->model->at(1).path, path("old/b.mp3"));
    QCOMPARE(m_playlist->model->count(), 3);
}

// The search over "tree" ranks candidates by how many of their trailing folders match the entry's
// path.
void tst_PlaylistMenu::findMissingFiles()
{
    file("tree/Artist/Album/a.mp3");
    file("tree/Other/Album/a.mp3");
    file("tree/x/b.mp3");
    file("tree/1/c.mp3");
    file("tree/2/c.mp3");
    file("tree/elsewhere/here.mp3");
    // A tie at the top with a worse file after it; the worse one must not hide the tie.
    file("tree/A/Album/x.mp3");
    // For x.mp3, A/Album and B/Album each match Album and tie, while W2/Other matches only the
    // name.
    file("tree/B/Album/x.mp3");
    file("tree/W2/Other/x.mp3");
    // here.mp3 exists and is left untouched. z.mp3 has no candidate at all.
    fill({path("old/Artist/Album/a.mp3"), path("old/b.mp3"), file("here.mp3"), path("old/c.mp3"), path("old/z.mp3"),
          path("old/Album/x.mp3")});
    const QStringList before = names();
    m_folders->answers << m_dir->filePath("tree");
    QVERIFY(PickFromContextMenu(m_playlist->list, 0, "&Find Missing Files..."));
    QTRY_COMPARE(m_messages->shown.size(), 1);

    // a.mp3 goes to Artist/Album (two matching folders), not Other/Album (one).
    QCOMPARE(m_playlist->model->at(0).path, path("tree/Artist/Album/a.mp3"));
    QCOMPARE(m_playlist->model->at(1).path, path("tree/x/b.mp3"));
    QCOMPARE(m_playlist->model->at(1).name, QStringLiteral("b.mp3"));
    QCOMPARE(m_playlist->model->at(2).path, path("here.mp3"));
    // c.mp3 has two candidates, 1 and 2, matching equally, so it stays where it was.
    QCOMPARE(m_playlist->model->at(3).path, path("old/c.mp3"));
    QCOMPARE(m_playlist->model->at(5).path, path("old/Album/x.mp3"));
    // The arrow (U+2192), with spaces on both sides, separates an old path from its new one in the
    // summary.
    const QString arrow = QString::fromUtf8(" \u2192 ");
    // The summary has three sections, each with a count and indented paths: relinked, left alone
    // because of a tie, and not found.
    QCOMPARE(m_messages->shown[0].text,
             "Relinked: 2\n    " + m_dir->filePath("old/Artist/Album/a.mp3") + arrow
                 + m_dir->filePath("tree/Artist/Album/a.mp3") + "\n    " + m_dir->filePath("old/b.mp3") + arrow
                 + m_dir->filePath("tree/x/b.mp3") + "\n\nLeft alone, several files fit equally well: 2\n    "
                 + m_dir->filePath("old/c.mp3") + "\n    " + m_dir->filePath("old/Album/x.mp3") + "\n\nNot found: 1\n    "
                 + m_dir->filePath("old/z.mp3"));
    // All relinks form one undo step, and undo restores every path.
    QCOMPARE(m_playlist->undo->count(), 1);
    m_playlist->undo->undo();
    QCOMPARE(names(), before);
}

void tst_PlaylistMenu::findMissingCancelled()
{
    // Two hundred candidate folders make the search slow enough for Cancel to land before it ends.
    for (int i = 0; i < 200; ++i)
        file(QStringLiteral("tree/%1/a.mp3").arg(i));
    fill({path("old/a.mp3")});
    m_folders->answers << m_dir->filePath("tree");
    QVERIFY(PickFromContextMenu(m_playlist->list, 0, "&Find Missing Files..."));
    auto* progress = m_playlist->window->findChild<QProgressDialog*>("dlgFindMissing");
    QVERIFY(progress != nullptr && progress->isVisible());
    auto* cancel = progress->findChild<QPushButton*>();
    QVERIFY(cancel != nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_COMPARE(m_messages->shown.size(), 1);
    // A cancelled search changes no entry and leaves no undo step.
    QCOMPARE(m_messages->shown[0].text, QStringLiteral("The search was cancelled. Nothing was changed."));
    QCOMPARE(m_playlist->model->at(0).path, path("old/a.mp3"));
    QCOMPARE(m_playlist->undo->count(), 0);
}

void tst_PlaylistMenu::removeMissingEntries()
{
    fill({file("a.mp3"), path("gone/b.mp3"), file("c.mp3"), path("gone/d.mp3")});
    const QStringList before = names();
    // The menu is opened on row 0, which exists; the removal covers every missing entry, not just
    // the current one.
    QVERIFY(PickFromContextMenu(m_playlist->list, 0, "&Remove Missing Entries"));
    QCOMPARE(names(), (QStringList{"a.mp3=" + m_dir->filePath("a.mp3"), "c.mp3=" + m_dir->filePath("c.mp3")}));
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].text, "Entries removed, their files are missing: 2\n    "
                                            + m_dir->filePath("gone/b.mp3") + "\n    " + m_dir->filePath("gone/d.mp3"));
    QCOMPARE(m_playlist->undo->count(), 1);
    // The single undo step carries the action's name.
    QCOMPARE(m_playlist->undo->undoText(), QStringLiteral("Remove Missing Entries"));
    // Nothing greyed is left, so it is no longer offered.
    QVERIFY(!EnabledContextActions(m_playlist->list).contains("&Remove Missing Entries"));
    // Undo puts both removed entries back in their places.
    m_playlist->undo->undo();
    QCOMPARE(names(), before);
}

void tst_PlaylistMenu::exportToFolder()
{
    QTemporaryDir settings;
    // Kept export choices go to a folder of this test's own, so the dialog shows the defaults.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QVERIFY(QDir().mkpath(m_dir->filePath("stick")));
    // a.mp3 and b.mp3 exist with 100 and 200 bytes, while gone.mp3 does not. Copies are numbered
    // only over the tracks that exist, so b.mp3 becomes "02 - b.mp3".
    fill({file("music/a.mp3", 100), path("music/gone.mp3"), file("music/b.mp3", 200)});
    // A different file of a copy's name: kept when the question is answered No.
    QFile other(m_dir->filePath("stick/02 - b.mp3"));
    // Five bytes of other text: a file of the copy's name whose contents differ from b.mp3's 200
    // bytes.
    QVERIFY(other.open(QIODevice::WriteOnly) && other.write("other") == 5);
    other.close();
    m_folders->answers << m_dir->filePath("stick");
    // Answers the question about same-named files in the export folder, so the other file is kept.
    m_messages->answers << QMessageBox::No;
    QVERIFY(PickFromContextMenu(m_playlist->list, 0, "&Export..."));

    auto* dialog = m_playlist->window->findChild<ExportDialog*>();
    QVERIFY(dialog != nullptr && dialog->isVisible());
    // By default, the dialog shows the playlist's name, copies with numbers, CRLF line ends and
    // the m3u format.
    QCOMPARE(dialog->findChild<QLineEdit*>("txtName")->text(), QStringLiteral("Road Trip"));
    QVERIFY(dialog->findChild<QCheckBox*>("chkCopy")->isChecked());
    QVERIFY(dialog->findChild<QCheckBox*>("chkNumber")->isChecked());
    QVERIFY(dialog->findChild<QRadioButton*>("optCrLf")->isChecked());
    QVERIFY(dialog->findChild<QRadioButton*>("optM3u")->isChecked());
    // LF is chosen here, so the playlist's line shows the choice took effect.
    dialog->findChild<QRadioButton*>("optLf")->setChecked(true);
    dialog->accept();
    // While the export runs, the repairs wait; looked at before the loop turns again.
    QTest::keyClick(m_playlist->list, Qt::Key_Menu);
    // The menu is opened before the event loop turns again, so the export is certainly still
    // running and Find Missing must be disabled.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    for (QAction* action : menu->actions())
        QVERIFY(action->text() != QStringLiteral("&Find Missing Files...") || !action->isEnabled());
    menu->hide();

    QTRY_COMPARE(m_messages->shown.size(), 2);
    // The first message is the question about files already in the folder.
    QVERIFY(m_messages->shown[0].text.startsWith("Files in " + m_dir->filePath("stick") + " that have the names"));
    const QString summary = m_messages->shown[1].text;
    // One file is copied (a.mp3), gone.mp3 is listed as missing, and b.mp3's copy is skipped
    // because the other file was kept.
    QVERIFY2(summary.contains("Files copied: 1 (") && summary.contains(m_dir->filePath("music/gone.mp3"))
                 && summary.contains("a different file of the same name was kept:\n    02 - b.mp3"),
             qPrintable(summary));
    QFile playlist(m_dir->filePath("stick/Road Trip.m3u"));
    QVERIFY(playlist.open(QIODevice::ReadOnly));
    // The playlist holds one line, a.mp3's numbered copy ended with LF; b.mp3 has no line.
    QCOMPARE(playlist.readAll(), QByteArray("01 - a.mp3\n"));
    QCOMPARE(QFileInfo(m_dir->filePath("stick/02 - b.mp3")).size(), qint64(5));
    // Exporting changes no entry, so it leaves no undo step.
    QCOMPARE(m_playlist->undo->count(), 0);
}

QTEST_MAIN(tst_PlaylistMenu)
#include "tst_playlistmenu.moc"
