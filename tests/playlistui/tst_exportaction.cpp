/*
 * Drives whole exports of a loaded playlist through the real export action, from the folder pick
 * through the dialog and progress to the summary message. Fake folder dialogs answer from a queue,
 * and fake message boxes record each text and icon they show. `init` points user-scope settings at
 * a fresh temporary folder. As a result, choices one export keeps are seen by the next export in
 * the same test but never by another test. Helpers open the dialog with a queued folder and look
 * up its controls by object name, so each test acts on the dialog as a user would.
 */
#include "exportaction.h"
#include "exportdialog.h"
#include "fakeshell.h"
#include "nativepath.h"
#include "playlistediting.h"
#include "playlistmodel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// An export as the user makes it: folder, dialog, progress with Cancel, summary, and the
// choices kept for the next one; with fake dialogs and message boxes.
class tst_ExportAction final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void playlistOnlyKeepsItsChoices();
    void rootNeedsAFolderAndAPrefix();
    void cancelMidway();
    void nothingToExport();

private:
    std::string file(const QString& relative, int size = 10);
    QByteArray contents(const QString& relative) const;
    ExportDialog* openDialog(const QString& folder);
    // Looks a control up by its object name among the dialog's descendants and aborts the whole
    // test run if it is absent, so a renamed control fails loudly instead of dereferencing null.
    template <typename Control>
    Control* control(ExportDialog* dialog, const char* name)
    {
        auto* found = dialog->findChild<Control*>(QLatin1String(name));
        if (found == nullptr)
            qFatal("no control %s", name);
        return found;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Holds the settings files for one test; it is removed in `cleanup`, so the choices kept by
    // exports do not outlive the test.
    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<FakeFolderDialogs> m_folders;
    std::unique_ptr<FakeMessageBoxes> m_messages;
    std::unique_ptr<QWidget> m_window;
    // The editing object, model and export action are children of `m_window`, so resetting the
    // window in `cleanup` deletes them; these pointers are reassigned by each `init`.
    PlaylistEditing* m_editing = nullptr;
    PlaylistModel* m_model = nullptr;
    ExportAction* m_export = nullptr;
};

void tst_ExportAction::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid() && m_settings->isValid());
    // Native-format user settings now go into this test's own folder, so the first export of every
    // test starts from the defaults.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings->path());
    m_folders = std::make_unique<FakeFolderDialogs>();
    m_messages = std::make_unique<FakeMessageBoxes>();
    m_window = std::make_unique<QWidget>();
    m_editing = new PlaylistEditing(nullptr, PathText, m_window.get());
    m_model = m_editing->model();
    // The name provider's text becomes the playlist file's base name, e.g. "Road Trip.m3u" or
    // "Road Trip.m3u8".
    m_export = new ExportAction(m_window.get(), m_model, [] { return QStringLiteral("Road Trip"); }, m_window.get());
    m_window->resize(400, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The list folder must exist, because the queued folder answers name it as the place to export
    // to.
    QVERIFY(QDir().mkpath(m_dir->filePath("Music/Lists")));
}

// The window goes first, taking the export action and editing with it, then the fakes, and the
// temporary folders last, so nothing still open refers to their files.
void tst_ExportAction::cleanup()
{
    m_window.reset();
    m_messages.reset();
    m_folders.reset();
    m_settings.reset();
    m_dir.reset();
}

// The file is sized with `resize` instead of being written, so the 32 MiB tracks of `cancelMidway`
// cost no writing of their bytes; the native path is returned even if the open fails.
std::string tst_ExportAction::file(const QString& relative, int size)
{
    const QString full = m_dir->filePath(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile out(full);
    if (out.open(QIODevice::WriteOnly))
        out.resize(size);
    return NativePath(full);
}

// An unreadable file yields a marker text instead of an empty array, so a failed comparison shows
// plainly why it failed.
QByteArray tst_ExportAction::contents(const QString& relative) const
{
    QFile in(m_dir->filePath(relative));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
}

// The folder answer is queued before `Export` runs, because the folder pick comes first inside it;
// only a visible dialog is taken, since earlier dialogs may linger as hidden children.
ExportDialog* tst_ExportAction::openDialog(const QString& folder)
{
    m_folders->answers << folder;
    m_export->Export();
    // A dialog closed before may still wait for its deletion.
    for (ExportDialog* dialog : m_window->findChildren<ExportDialog*>())
        if (dialog->isVisible())
            return dialog;
    qFatal("the export dialog did not open");
}

void tst_ExportAction::playlistOnlyKeepsItsChoices()
{
    std::vector<PlaylistEntry> entries;
    // Both tracks lie under Music, one of them with a name starting with #, and both are beside
    // but not inside the Lists folder.
    for (const char* name : {"Music/Artist/Album/01 Song.mp3", "Music/#1 Hit.mp3"})
        entries.push_back(EntryForPath(file(QString::fromUtf8(name))));
    m_editing->load(std::move(entries));
    const QString lists = m_dir->filePath("Music/Lists");

    ExportDialog* dialog = openDialog(lists);
    // With nothing kept yet, the folder dialog gets no starting folder.
    QVERIFY(m_folders->requests.last().initDir.isEmpty());
    auto* copy = control<QCheckBox>(dialog, "chkCopy");
    QVERIFY(copy->isChecked());
    // While copies are made, the group of line choices is disabled; the click turns copying off.
    QVERIFY(!control<QGroupBox>(dialog, "fraLines")->isEnabled());
    copy->click();
    // The numbering check box is disabled once nothing is copied.
    QVERIFY(!control<QCheckBox>(dialog, "chkNumber")->isEnabled());
    // Every track lies on the folder's drive: relative lines come first.
    QVERIFY(control<QRadioButton>(dialog, "optRelative")->isChecked());
    QVERIFY(!control<QLineEdit>(dialog, "txtPrefix")->isEnabled());
    control<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok)->click();
    QTRY_COMPARE(m_messages->shown.size(), 1);
    QVERIFY2(m_messages->shown[0].text.startsWith("The playlist was written to " + lists + " without copies"),
             qPrintable(m_messages->shown[0].text));
    // Without copies, only the playlist is written. Lists lies one level below Music, so each line
    // climbs with "../" and ends with the default CRLF line end.
    QCOMPARE(QDir(lists).entryList(QDir::Files), QStringList{"Road Trip.m3u"});
    QCOMPARE(contents("Music/Lists/Road Trip.m3u"), QByteArray("../Artist/Album/01 Song.mp3\r\n../#1 Hit.mp3\r\n"));

    // The next export starts where this one ended; now from a root the device knows.
    dialog = openDialog(lists);
    // The second export's folder dialog starts in the folder the first export used.
    QCOMPARE(m_folders->requests.last().initDir, lists);
    QVERIFY(!control<QCheckBox>(dialog, "chkCopy")->isChecked());
    control<QRadioButton>(dialog, "optRoot")->click();
    QVERIFY(control<QLineEdit>(dialog, "txtPrefix")->isEnabled());
    // Queued for the root's browse button, which runs a second folder dialog.
    m_folders->answers << m_dir->filePath("Music");
    control<QPushButton>(dialog, "cmdRoot")->click();
    QCOMPARE(control<QLineEdit>(dialog, "txtRoot")->text(), m_dir->filePath("Music"));
    auto* prefix = control<QLineEdit>(dialog, "txtPrefix");
    prefix->clear();
    // The prefix is typed key by key instead of being set, so the handlers of user edits run and
    // can pick the separator from it.
    QTest::keyClicks(prefix, QStringLiteral("a:\\Music"));
    // The prefix's separator is taken for the lines too.
    QVERIFY(control<QRadioButton>(dialog, "optBackslash")->isChecked());
    // Choosing m3u8 writes "Road Trip.m3u8" beside the earlier ".m3u" file.
    control<QRadioButton>(dialog, "optM3u8")->click();
    control<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok)->click();
    QTRY_COMPARE(m_messages->shown.size(), 2);
    // Each line is the prefix plus the path below the root, in backslashes. For example, with the
    // root Music, the track Music/Artist/Album/01 Song.mp3 becomes a:\Music followed by
    // \Artist\Album\01 Song.mp3.
    QCOMPARE(contents("Music/Lists/Road Trip.m3u8"),
             QByteArray("a:\\Music\\Artist\\Album\\01 Song.mp3\r\na:\\Music\\#1 Hit.mp3\r\n"));

    // A third opening shows every choice from the second export kept: root, prefix and format.
    // `reject` closes the dialog without writing.
    dialog = openDialog(lists);
    QVERIFY(control<QRadioButton>(dialog, "optRoot")->isChecked());
    QCOMPARE(control<QLineEdit>(dialog, "txtRoot")->text(), m_dir->filePath("Music"));
    QCOMPARE(control<QLineEdit>(dialog, "txtPrefix")->text(), QStringLiteral("a:\\Music"));
    QVERIFY(control<QRadioButton>(dialog, "optM3u8")->isChecked());
    dialog->reject();
}

// The OK button follows whether the root and prefix are acceptable, and accepting with a root that
// holds none of the tracks writes nothing.
void tst_ExportAction::rootNeedsAFolderAndAPrefix()
{
    m_editing->load({EntryForPath(file("Music/a.mp3"))});
    ExportDialog* dialog = openDialog(m_dir->filePath("Music/Lists"));
    control<QCheckBox>(dialog, "chkCopy")->click();
    control<QRadioButton>(dialog, "optRoot")->click();
    QPushButton* ok = control<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok);
    auto* root = control<QLineEdit>(dialog, "txtRoot");
    auto* problem = control<QLabel>(dialog, "lblProblem");
    // The first time, the root proposed is the drive the folder is on.
    QVERIFY(!root->text().isEmpty());
    // Clearing the root disables OK and shows the problem label.
    root->clear();
    QVERIFY(!ok->isEnabled());
    QVERIFY(problem->isVisible());
    root->setText(m_dir->filePath("Music"));
    QVERIFY(ok->isEnabled());
    // A prefix starting with # is refused; a line beginning with # would read as an m3u comment
    // line.
    control<QLineEdit>(dialog, "txtPrefix")->setText(QStringLiteral("#Music/"));
    QVERIFY(!ok->isEnabled());
    QCOMPARE(problem->text(), QStringLiteral("A path on the device cannot begin with #."));
    // A second click turns copying back on, so the root and prefix no longer count, and OK is
    // enabled again.
    control<QCheckBox>(dialog, "chkCopy")->click();
    QVERIFY(ok->isEnabled());
    dialog->reject();

    // A root that holds none of the tracks writes nothing and says why.
    dialog = openDialog(m_dir->filePath("Music/Lists"));
    // Copying is off again here, because the choice kept by the earlier dialog is not relied on.
    control<QCheckBox>(dialog, "chkCopy")->click();
    control<QRadioButton>(dialog, "optRoot")->click();
    control<QLineEdit>(dialog, "txtRoot")->setText(m_dir->filePath("Music/Lists"));
    // `accept` is called directly, so the export runs whatever the OK button's state.
    dialog->accept();
    QTRY_COMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].text,
             "No line of a playlist in " + m_dir->filePath("Music/Lists")
                 + " can name the playlist's tracks, so nothing was written.\n\nLeft out, no line of this playlist can name them:\n    "
                 + m_dir->filePath("Music/a.mp3") + " (not inside the device's root folder)");
    // Nothing is written, not even an empty playlist.
    QVERIFY(QDir(m_dir->filePath("Music/Lists")).isEmpty());
}

// Six tracks of 32 MiB each make the copy take long enough for Cancel to land between pieces.
void tst_ExportAction::cancelMidway()
{
    std::vector<PlaylistEntry> entries;
    for (int i = 0; i < 6; ++i)
        entries.push_back(EntryForPath(file(QStringLiteral("Music/t%1.mp3").arg(i), 32 * 1024 * 1024)));
    m_editing->load(std::move(entries));
    QVERIFY(QDir().mkpath(m_dir->filePath("stick")));
    ExportDialog* dialog = openDialog(m_dir->filePath("stick"));
    control<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok)->click();
    auto* progress = m_window->findChild<QProgressDialog*>("dlgExportProgress");
    QVERIFY(progress != nullptr && progress->isVisible());
    // Cancel as soon as the first piece is copied, as a user would who sees the bar move.
    auto* job = m_export->findChild<ExportJob*>();
    QVERIFY(job != nullptr);
    // The export job is found as a child of the action after it started. The lambda clicks the
    // progress dialog's button (Cancel) on the first report that names copied files.
    const QMetaObject::Connection once = connect(job, &ExportJob::progressed, progress, [progress](int, const QString& text) {
        if (text.contains("files copied") && progress->isVisible())
            progress->findChild<QPushButton*>()->click();
    });
    // Once cancelled, the progress dialog hides and a warning reports the cancellation.
    QTRY_VERIFY(!progress->isVisible());
    QTRY_COMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].icon, QMessageBox::Warning);
    QVERIFY2(m_messages->shown[0].text.startsWith("The export to " + m_dir->filePath("stick") + " was cancelled."),
             qPrintable(m_messages->shown[0].text));
    // Whatever is there is whole.
    for (const QFileInfo& info : QDir(m_dir->filePath("stick")).entryInfoList(QDir::Files | QDir::Hidden))
        QVERIFY2(info.suffix() == "m3u" || info.size() == 32 * 1024 * 1024, qPrintable(info.fileName()));
    // And the next export runs to its end.
    disconnect(once);
    // The handler is disconnected first, so nothing cancels this second export, which is accepted
    // without changes and runs to its end.
    dialog = openDialog(m_dir->filePath("stick"));
    dialog->accept();
    QTRY_COMPARE(m_messages->shown.size(), 2);
    // A finished export is reported with the Information icon, unlike the Warning for a cancelled
    // one.
    QVERIFY2(m_messages->shown[1].text.contains("it is safe to remove it now"), qPrintable(m_messages->shown[1].text));
    QCOMPARE(m_messages->shown[1].icon, QMessageBox::Information);
}

void tst_ExportAction::nothingToExport()
{
    // The entry names a file that was never created, so no track of the playlist exists.
    m_editing->load({EntryForPath(NativePath(m_dir->filePath("Music/gone.mp3")))});
    ExportDialog* dialog = openDialog(m_dir->filePath("Music/Lists"));
    dialog->accept();
    QTRY_COMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown[0].text, QStringLiteral("None of the playlist's files exist, so there is nothing to export."));
    // The progress dialog exists but never became visible, and the folder stays empty.
    QVERIFY(!m_window->findChild<QProgressDialog*>("dlgExportProgress")->isVisible());
    QVERIFY(QDir(m_dir->filePath("Music/Lists")).isEmpty());
}

QTEST_MAIN(tst_ExportAction)
#include "tst_exportaction.moc"
