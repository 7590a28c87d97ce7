/*
 * Checks the settings the program keeps between runs: the folders file dialogs start in, by
 * purpose, folders stored as native bytes, and window positions. A test store points the program's
 * kept settings at an INI file of the test's own. Ending one store and opening another on the same
 * file stands for a later run that reads the file again. A recording file dialog installs itself
 * for its lifetime, notes the folder each dialog was shown in, and answers with queued choices.
 * Damaged, mistyped or unreadable files must give defaults and be replaced on the next write.
 */
#include "commondialog.h"
#include "fakeshell.h"
#include "folderdialog.h"
#include "keptsettings.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file dialog that records the folder it was shown in and answers with a queued choice.
class RecordingFileDialogs final : public FileDialogs {
public:
    // Installs itself as the program's file dialogs for as long as it lives, and uninstalls on
    // destruction.
    RecordingFileDialogs() { install(this); }
    ~RecordingFileDialogs() override { install(nullptr); }
    // Records the starting folder and returns the first queued choice, or an empty list, as a
    // cancel, once the queue is empty.
    QStringList run(const FileDialogRequest& request) override
    {
        shownIn << request.initDir;
        return answers.isEmpty() ? QStringList() : answers.takeFirst();
    }
    QStringList shownIn;
    QList<QStringList> answers;
};

// The store the program would use, in a file of the test's own.
class TestStore final {
public:
    // Every kept value goes to this INI file until the store is destroyed, which detaches it
    // again.
    explicit TestStore(const QString& file) : settings(file, QSettings::IniFormat) { KeptSettings::use(&settings); }
    ~TestStore() { KeptSettings::use(nullptr); }
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;
    QSettings settings;
};

} // namespace

class tst_KeptSettings final : public QObject {
    Q_OBJECT

private slots:
    void nothingKeptWithoutStore();
    void foldersKeptByPurpose();
    void goneFolderGivesTheCallersOwn();
    void oneUseOnlyOnTheDialog();
    void damagedFileGivesDefaults_data();
    void damagedFileGivesDefaults();
    void nativeFolderKeepsItsBytes();
    void placeOnScreens_data();
    void placeOnScreens();
    void windowPositionKept();
};

// Without a store, nothing is remembered, so both dialogs start at the caller's folder and no key
// is written.
void tst_KeptSettings::nothingKeptWithoutStore()
{
    QTemporaryDir dir;
    RecordingFileDialogs dialogs;
    dialogs.answers << QStringList{dir.filePath("a.mp3")};
    FileDialogRequest request;
    request.remembers = "AddTitles";
    request.initDir = "/start";
    RunFileDialog(request);
    RunFileDialog(request);
    QCOMPARE(dialogs.shownIn, (QStringList{"/start", "/start"}));
    QVERIFY(!KeptSettings::value("Folders/AddTitles").isValid());
}

void tst_KeptSettings::foldersKeptByPurpose()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("music/rock") && QDir(dir.path()).mkpath("found"));
    {
        // The inner scope ends this store, writing the file before the second store reads it.
        TestStore store(dir.filePath("kept.conf"));
        RecordingFileDialogs dialogs;
        dialogs.answers << QStringList{dir.filePath("music/rock/a.mp3"), dir.filePath("music/rock/b.mp3")}
                        << QStringList{dir.filePath("found/c.mp3")};
        FileDialogRequest add;
        add.remembers = "AddTitles";
        RunFileDialog(add);
        FileDialogRequest locate;
        locate.remembers = "Locate";
        locate.initDir = "/near";
        RunFileDialog(locate);
    }
    // A later run, with the file read again.
    TestStore store(dir.filePath("kept.conf"));
    RecordingFileDialogs dialogs;
    FileDialogRequest add;
    add.remembers = "AddTitles";
    RunFileDialog(add);
    FileDialogRequest locate;
    locate.remembers = "Locate";
    RunFileDialog(locate);
    FileDialogRequest other;
    other.initDir = "/own";
    RunFileDialog(other);
    // Each purpose returns its own kept folder: the chosen files' folder, in native separators. A
    // request with no purpose keeps its caller's folder.
    QCOMPARE(dialogs.shownIn, (QStringList{QDir::toNativeSeparators(dir.filePath("music/rock")),
                                           QDir::toNativeSeparators(dir.filePath("found")), "/own"}));
}

void tst_KeptSettings::goneFolderGivesTheCallersOwn()
{
    QTemporaryDir dir;
    TestStore store(dir.filePath("kept.conf"));
    // Both kept folders name places that were never created.
    store.settings.setValue("Folders/Locate", dir.filePath("removed"));
    store.settings.setValue("Folders/Export", dir.filePath("removed too"));
    RecordingFileDialogs files;
    FileDialogRequest locate;
    locate.remembers = "Locate";
    locate.initDir = "/near";
    RunFileDialog(locate);
    // A kept folder that no longer exists gives way to the caller's own starting folder.
    QCOMPARE(files.shownIn, QStringList{"/near"});

    FakeFolderDialogs folders;
    // An empty answer is a cancelled pick.
    folders.answers << QString();
    FolderDialogRequest pick;
    pick.remembers = "Export";
    pick.initDir = "/mine";
    RunFolderDialog(pick);
    // The folder dialog falls back to its caller's folder too, and the cancel leaves the kept
    // value as it was.
    QCOMPARE(folders.requests.at(0).initDir, "/mine");
    // A cancelled pick forgets nothing.
    QCOMPARE(store.settings.value("Folders/Export").toString(), dir.filePath("removed too"));
}

void tst_KeptSettings::oneUseOnlyOnTheDialog()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("music"));
    TestStore store(dir.filePath("kept.conf"));
    RecordingFileDialogs dialogs;
    dialogs.answers << QStringList{dir.filePath("music/a.mp3")} << QStringList{dir.filePath("saved.m3u")};
    // One instance serves Add and Save As, as the editor's does; the save keeps its own folder.
    CommonDialog dialog(nullptr);
    // The purpose holds for one showing only: the save that follows starts in its own folder and
    // does not overwrite the kept Add folder.
    dialog.Remembers = "AddTitles";
    QVERIFY(dialog.ShowOpen());
    dialog.InitDir = "/lists";
    QVERIFY(dialog.ShowSave());
    QCOMPARE(dialogs.shownIn.at(1), "/lists");
    QCOMPARE(store.settings.value("Folders/AddTitles").toString(), dir.filePath("music"));
}

void tst_KeptSettings::damagedFileGivesDefaults_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("unreadable");
    // A fixed byte sequence, the same on every run, so the garbage case is repeatable.
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919) % 251);
    QTest::newRow("binary garbage") << garbage << false;
    // Each key holds a value of the wrong type: a point, a folder and a native folder.
    QTest::newRow("wrong types") << QByteArray("[MainWindow]\nposition=@Point(not a point)\n[Folders]\nAddTitles=@Rect(1 2 3 4)\n"
                                              "[Browser]\nFolder=12\n")
                                 << false;
    // These contents are valid, but the file will lose its read permission.
    QTest::newRow("unreadable") << QByteArray("[Folders]\nAddTitles=/tmp\n") << true;
}

void tst_KeptSettings::damagedFileGivesDefaults()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, unreadable);
    // The root user can read files without read permission, so the unreadable case cannot be made.
    if (unreadable && ::geteuid() == 0)
        QSKIP("root reads every file");
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.conf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    // Only the owner's write bit remains, so the file can be replaced but not read.
    if (unreadable)
        QFile::setPermissions(path, QFile::WriteOwner);

    auto store = std::make_unique<TestStore>(path);
    QWidget window;
    window.move(40, 40);
    // Restoring fails and leaves the window where it was placed.
    QVERIFY(!RestoreWindowPosition(&window, "MainWindow"));
    QCOMPARE(window.pos(), QPoint(40, 40));
    QVERIFY(RememberedFolder("Folders/AddTitles").isEmpty());
    QVERIFY(RememberedNativeFolder("Browser/Folder").empty());
    RecordingFileDialogs dialogs;
    FileDialogRequest add;
    add.remembers = "AddTitles";
    add.initDir = "/own";
    RunFileDialog(add);
    QCOMPARE(dialogs.shownIn, QStringList{"/own"});

    // What this run keeps replaces a damaged file, for the next run to read.
    RememberFolder("Folders/AddTitles", dir.path());
    // Ending the store writes the file, replacing the damaged contents; an unreadable file cannot
    // be read back, so only the other cases check it.
    store.reset();
    if (!unreadable) {
        const TestStore next(path);
        QCOMPARE(RememberedFolder("Folders/AddTitles"), dir.path());
    }
}

void tst_KeptSettings::nativeFolderKeepsItsBytes()
{
    QTemporaryDir dir;
    // The last byte is not valid UTF-8 on its own, so the folder name survives only if it is kept
    // as raw bytes.
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/caf\xe9";
    QCOMPARE(::mkdir(folder.c_str(), 0700), 0);
    {
        TestStore store(dir.filePath("kept.conf"));
        RememberNativeFolder("Browser/Folder", folder);
    }
    TestStore store(dir.filePath("kept.conf"));
    QCOMPARE(RememberedNativeFolder("Browser/Folder"), folder);
    ::rmdir(folder.c_str());
    // Once the folder is removed, nothing is returned for it.
    QVERIFY(RememberedNativeFolder("Browser/Folder").empty());
}

// The screens are 1280x1024 at the origin and 1024x768 to their right (x 1280 to 2304), and the
// window is 674x426.
void tst_KeptSettings::placeOnScreens_data()
{
    QTest::addColumn<QPoint>("saved");
    QTest::addColumn<bool>("kept");
    QTest::newRow("inside") << QPoint(100, 100) << true;
    QTest::newRow("on the second screen") << QPoint(1400, 50) << true;
    // y = -5 puts the window's top edge above every screen.
    QTest::newRow("top edge above the screen") << QPoint(100, -5) << false;
    // x = 3000 lies past both screens' right edge at 2304.
    QTest::newRow("screen that is gone") << QPoint(3000, 100) << false;
    // At x = -500, the window's right edge reaches x = 174, enough of it to grab.
    QTest::newRow("mostly off to the left, grip still reachable") << QPoint(-500, 100) << true;
    // At x = -640, only 34 pixels remain on screen, too few to grab.
    QTest::newRow("all but a sliver off to the left") << QPoint(-640, 100) << false;
    // y = 1070 lies below the taller screen's bottom at 1024.
    QTest::newRow("below every screen") << QPoint(100, 1070) << false;
}

void tst_KeptSettings::placeOnScreens()
{
    QFETCH(QPoint, saved);
    QFETCH(bool, kept);
    const QList<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1024, 768)};
    // A kept position is returned unchanged; a rejected one gives no value.
    const std::optional<QPoint> place = PlaceOnScreens(saved, QRect(0, 0, 674, 426), screens);
    QCOMPARE(place.has_value(), kept);
    if (kept)
        QCOMPARE(*place, saved);
}

void tst_KeptSettings::windowPositionKept()
{
    QTemporaryDir dir;
    {
        TestStore store(dir.filePath("kept.conf"));
        QWidget window;
        window.move(50, 60);
        SaveWindowPosition(&window, "MainWindow");
    }
    TestStore store(dir.filePath("kept.conf"));
    QWidget window;
    // The position saved in the earlier run is restored under its own key.
    QVERIFY(RestoreWindowPosition(&window, "MainWindow"));
    QCOMPARE(window.pos(), QPoint(50, 60));
    QWidget editor;
    // Nothing was saved under another key, so restoring it fails.
    QVERIFY(!RestoreWindowPosition(&editor, "PlaylistEditor"));
}

QTEST_MAIN(tst_KeptSettings)
#include "tst_keptsettings.moc"
