/*
 * Drives Find Duplicates from a playlist's context menu against real files in a temporary folder,
 * with message boxes captured by FakeMessageBoxes. Before each test, init builds a fresh folder,
 * the fake message boxes and a shown MenuList, and cleanup resets them in reverse order. Each test
 * fills the playlist through PlaylistEditing::loadPaths and picks the menu entry. It then reads
 * the DuplicatesAction found under the window: its result dialog, its progress dialog, or a
 * captured message. The tests check how groups and missing entries are shown, what Remove does to
 * the list and undo stack, the message when there are no duplicates, and progress and cancel for a
 * slow search.
 */
#include "contextmenu.h"
#include "duplicatesaction.h"
#include "duplicatesdialog.h"
#include "fakeshell.h"
#include "listbox.h"
#include "menulist.h"
#include "mp3writer.h"
#include "nativepath.h"
#include "playlistediting.h"
#include "playlistmenu.h"
#include "playlistmodel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>

// Find Duplicates from a playlist's context menu, through a real list and model.
class tst_DuplicatesDialog final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsGroupsAndRemovesLaterCopies();
    void saysWhenThereAreNone();
    void slowSearchShowsProgressAndCancels();

private:
    // Writes bytes to a file under the temporary folder, creating any subfolders, and returns its
    // path encoded as the model takes it.
    std::string file(const QString& relative, const QByteArray& bytes);
    void fill(const std::vector<std::string>& paths);
    QStringList names() const;
    // Gives each test access to the dialogs and running state of the action under the playlist
    // window.
    DuplicatesAction* action() const { return m_playlist->window->findChild<DuplicatesAction*>(); }
    // The branches of the dialog's tree, each with its entries' numbers and notes.
    static QStringList Shown(QTreeWidget* tree);

    // These are built in init and reset in cleanup, so each test starts with an empty folder,
    // playlist and message log.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeMessageBoxes> m_messages;
    std::unique_ptr<MenuList> m_playlist;
};

void tst_DuplicatesDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_messages = std::make_unique<FakeMessageBoxes>();
    // As the editor keeps them: one path may stand twice.
    m_playlist = std::make_unique<MenuList>(BlankRows);
    QVERIFY(QTest::qWaitForWindowExposed(m_playlist->window.get()));
}

void tst_DuplicatesDialog::cleanup()
{
    // The playlist goes first, then the message fakes, then the folder its files live in.
    m_playlist.reset();
    m_messages.reset();
    m_dir.reset();
}

std::string tst_DuplicatesDialog::file(const QString& relative, const QByteArray& bytes)
{
    const QString full = m_dir->filePath(relative);
    // mkpath creates folders such as Copies for a relative path that names a subfolder.
    QDir().mkpath(QFileInfo(full).path());
    QFile out(full);
    // If the file cannot be opened, the path is still returned with nothing written.
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
    return QFile::encodeName(full).toStdString();
}

void tst_DuplicatesDialog::fill(const std::vector<std::string>& paths)
{
    m_playlist->editing->loadPaths(paths);
}

QStringList tst_DuplicatesDialog::names() const
{
    return m_playlist->list->Items();
}

QStringList tst_DuplicatesDialog::Shown(QTreeWidget* tree)
{
    QStringList shown;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* branch = tree->topLevelItem(i);
        // Each branch becomes one line such as "The same file: 2 entries: 3=Kept 5=Later copy",
        // taking entry numbers from column 0 and notes from column 3.
        QString line = branch->text(0) + QLatin1Char(':');
        for (int child = 0; child < branch->childCount(); ++child)
            line += QLatin1Char(' ') + branch->child(child)->text(0) + QLatin1Char('=') + branch->child(child)->text(3);
        shown << line;
    }
    return shown;
}

void tst_DuplicatesDialog::showsGroupsAndRemovesLaterCopies()
{
    // a and copy hold the same bytes under different paths, and gone is never written.
    const std::string a = file("a.mp3", "song one");
    const std::string b = file("b.mp3", "song two");
    const std::string c = file("c.mp3", "another song");
    const std::string copy = file("Copies/a.mp3", "song one");
    const std::string gone = QFile::encodeName(m_dir->filePath("gone.mp3")).toStdString();
    // The entries are numbered 1 to 7 as a, b, c, copy, c, gone, gone. So copy is entry 4 and c's
    // second entry is 5, as the tree shows.
    fill({a, b, c, copy, c, gone, gone});

    QVERIFY(PickFromContextMenu(m_playlist->list, 0, "Find &Duplicates..."));
    // The dialog appears only after the search, so the test polls for it.
    QTRY_VERIFY(action()->dialog() != nullptr && action()->dialog()->isVisible());
    DuplicatesDialog* dialog = action()->dialog();
    auto* tree = dialog->findChild<QTreeWidget*>("tvwDuplicates");
    auto* remove = dialog->findChild<QPushButton*>("cmdRemove");
    auto* count = dialog->findChild<QLabel*>("lblRemove");
    QCOMPARE(Shown(tree), (QStringList{"The same contents: 2 entries: 1=Kept 4=Later copy",
                                       "The same file: 2 entries: 3=Kept 5=Later copy"}));
    // Column 2 of the later copy shows its path in display form.
    QCOMPARE(tree->topLevelItem(0)->child(1)->text(2), DisplayPath(copy));
    QCOMPARE(dialog->findChild<QLabel*>("lblSummary")->text(),
             QString("Groups of entries that hold the same track: 2\nEntries whose files are missing were left out: 2"));
    QCOMPARE(count->text(), QString("Later copies to remove: 2"));

    // Unticked groups keep all their entries.
    tree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    QCOMPARE(count->text(), QString("Later copies to remove: 0"));
    // With nothing to remove, the Remove button is disabled.
    QVERIFY(!remove->isEnabled());
    tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
    tree->topLevelItem(1)->setCheckState(0, Qt::Checked);

    // Remove must add exactly one undo step on top of whatever loading left on the stack.
    const int steps = m_playlist->undo->count();
    QTest::mouseClick(remove, Qt::LeftButton);
    QTRY_VERIFY(action()->dialog() == nullptr || !action()->dialog()->isVisible());
    // Entries 4 and 5 are gone. Missing entries were left out of the search, so both gone rows
    // stay.
    QCOMPARE(names(), (QStringList{"a.mp3", "b.mp3", "c.mp3", "gone.mp3", "gone.mp3"}));
    QCOMPARE(m_playlist->undo->count(), steps + 1);
    QCOMPARE(m_playlist->undo->undoText(), QString("Remove Later Copies"));
    m_playlist->undo->undo();
    // Undo restores the original order, duplicates included.
    QCOMPARE(m_playlist->model->paths(), (std::vector<std::string>{a, b, c, copy, c, gone, gone}));
}

void tst_DuplicatesDialog::saysWhenThereAreNone()
{
    fill({file("a.mp3", "one")});
    // With a single entry, picking Find Duplicates fails.
    QVERIFY(!PickFromContextMenu(m_playlist->list, 0, "Find &Duplicates..."));

    const std::string gone = QFile::encodeName(m_dir->filePath("gone.mp3")).toStdString();
    // The second fill replaces the list. The two gone rows are counted as missing rather than
    // compared.
    fill({file("a.mp3", "one"), file("b.mp3", "two"), gone, gone});
    QVERIFY(PickFromContextMenu(m_playlist->list, 0, "Find &Duplicates..."));
    QTRY_COMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].text, QString("No entry of this playlist holds the same track as another.\n\n"
                                                "Entries whose files are missing were left out: 2"));
    QCOMPARE(m_messages->shown[0].title, QString("Find Duplicates"));
    // No dialog is created when there are no groups, and all four rows stay.
    QVERIFY(action()->dialog() == nullptr);
    QCOMPARE(m_playlist->model->count(), 4);
}

void tst_DuplicatesDialog::slowSearchShowsProgressAndCancels()
{
    // Large sparse files of one size: their digests take seconds.
    const QByteArray big1 = QFile::encodeName(m_dir->filePath("big1.mp3"));
    const QByteArray big2 = QFile::encodeName(m_dir->filePath("big2.mp3"));
    // qint64(8) << 30 is 8 GiB for each file. Because both files have one size, the search must
    // compare their contents.
    QVERIFY(WriteMp3AtBytes(big1, qint64(8) << 30));
    QVERIFY(WriteMp3AtBytes(big2, qint64(8) << 30));
    fill({big1.toStdString(), big2.toStdString()});

    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(PickFromContextMenu(m_playlist->list, 0, "Find &Duplicates..."));
    QVERIFY(action()->isRunning());
    // The progress dialog is held back at first and shows only after kProgressDelayMs, timed from
    // before the pick.
    QVERIFY(action()->progressDialog() == nullptr || !action()->progressDialog()->isVisible());
    QTRY_VERIFY(action()->progressDialog() != nullptr && action()->progressDialog()->isVisible());
    QVERIFY(elapsed.elapsed() >= DuplicatesAction::kProgressDelayMs);
    // While it runs, no other job of the menu starts, nor a second search.
    QCOMPARE(EnabledContextActions(m_playlist->list), QStringList{});
    QCOMPARE(action()->progressDialog()->windowTitle(), QString("Find Duplicates"));
    QTRY_COMPARE(action()->progressDialog()->findChild<QLabel*>()->text(),
                 QString("Comparing the contents of 2 files of equal size"));
    // A value past 1000 shows that progress was reported while the contents were being read.
    QVERIFY(action()->progressDialog()->value() > 1000);

    auto* cancel = action()->progressDialog()->findChild<QPushButton*>();
    QVERIFY(cancel != nullptr);
    // Cancel hides the progress dialog and ends the running state at once. waitForDone then lets
    // the workers stop, and the short wait delivers their late signals, which must open no dialog
    // and no message.
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!action()->progressDialog()->isVisible());
    QVERIFY(!action()->isRunning());
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(20);
    QVERIFY(action()->dialog() == nullptr);
    QVERIFY(m_messages->shown.isEmpty());
    // Cancelling leaves both playlist entries in place.
    QCOMPARE(m_playlist->model->count(), 2);
}

QTEST_MAIN(tst_DuplicatesDialog)
#include "tst_duplicatesdialog.moc"
