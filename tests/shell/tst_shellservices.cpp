/*
 * Tests shell-level helpers. It covers converting a list width from twips to a pixel extent, and
 * CommonDialog driven through FakeFileDialogs, which records each request and returns queued
 * answers. It also checks the rule that only one window's updates can be locked at a time, ListBox
 * insertion and bounds, and readable greyed rows under light and dark palettes. Outside Windows it
 * also tests desktop-program lookup: a separate program runs against a temporary XDG folder tree,
 * HasAssociatedProgram runs against a controlled PATH, and access keys are added to message-box
 * captions.
 */
#include "association.h"
#include "commondialog.h"
#include "contrast.h"
#include "fakeshell.h"
#include "listbox.h"
#include "messagebox.h"
#include "twips.h"
#include "updatelock.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

class tst_ShellServices final : public QObject {
    Q_OBJECT

private slots:
    void listExtent_data();
    void listExtent();
    void dialogFilterAndSingleChoice();
    void dialogMultiSelectGivesEveryPath();
    void dialogCancel();
    void updateLockHoldsOneWindow();
    void listBoxSortedAndBounds();
    void greyedEntriesStayReadable_data();
    void greyedEntriesStayReadable();
#ifndef Q_OS_WIN
    void desktopProgram_data();
    void desktopProgram();
    void desktopProgramNeedsOpener();
    void questionButtonsHaveAccessKeys();
#endif
};

void tst_ShellServices::greyedEntriesStayReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    // Builds a dark palette in which only the disabled text colour varies between rows.
    const auto dark = [](const QColor& disabledText) {
        QPalette p(QColor(0x2b, 0x2b, 0x2b));
        p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        p.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
        p.setColor(QPalette::Highlight, QColor(0x2f, 0x80, 0xd1));
        p.setColor(QPalette::Disabled, QPalette::Text, disabledText);
        return p;
    };
    QTest::newRow("light") << QApplication::palette();
    // Here the disabled grey is nearly the base colour, so the list is expected to keep greyed
    // text readable even when the palette's own disabled colour is not.
    QTest::newRow("dark, its grey lost on the base") << dark(QColor(0x22, 0x22, 0x22));
    QTest::newRow("dark, its grey readable") << dark(QColor(0x90, 0x90, 0x90));
}

void tst_ShellServices::greyedEntriesStayReadable()
{
    QFETCH(QPalette, palette);
    QStandardItemModel entries;
    // A custom role whose true value marks a row as greyed; only row 1 sets it.
    constexpr int kMissing = Qt::UserRole + 7;
    for (const char* text : {"present.mp3", "missing.mp3"})
        entries.appendRow(new QStandardItem(QString::fromLatin1(text)));
    entries.item(1)->setData(true, kMissing);
    ListBox list;
    list.setPalette(palette);
    list.setListModel(&entries);
    list.setGreyedRole(kMissing);
    list.resize(200, 80);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage shot = list.viewport()->grab().toImage();
    const QColor base = palette.color(QPalette::Base);
    // The strongest contrast with the base among a row's pixels: its text.
    const auto ink = [&](int row) {
        // Clipped to the grabbed image so pixel reads stay in bounds when a row reaches past the
        // viewport.
        const QRect rect = list.visualRect(entries.index(row, 0)) & shot.rect();
        // Starts at 1, so a row with no pixels in the shot scores 1 and fails the 2.5 floor.
        double strongest = 1;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                strongest = std::max(strongest, ContrastRatio(shot.pixelColor(x, y), base));
        }
        return strongest;
    };
    // On failure, the message prints the measured ratio.
    QVERIFY2(ink(1) >= 2.5, qPrintable(QString::number(ink(1))));
    // Greyed text must still look weaker than normal text.
    QVERIFY(ink(1) < ink(0));
}

void tst_ShellServices::listExtent_data()
{
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<int>("extent");
    // Each expected extent is twice the pixel width. 3015/15 = 201 gives 402; 3015/12 = 251.25
    // gives 502.5, which the row name says rounds half to even, to 502; 6135/15 = 409 gives 818.
    QTest::newRow("15 twips per pixel") << 3015 << 15.0 << 402;
    QTest::newRow("12 twips per pixel, half to even") << 3015 << 12.0 << 502;
    QTest::newRow("editor list") << 6135 << 15.0 << 818;
}

void tst_ShellServices::listExtent()
{
    QFETCH(int, widthTwips);
    QFETCH(double, twipsPerPixel);
    QFETCH(int, extent);
    QCOMPARE(ListExtentPixels(widthTwips, twipsPerPixel), extent);
}

void tst_ShellServices::dialogFilterAndSingleChoice()
{
    FakeFileDialogs dialogs;
    // The fake returns this path list as the user's choice for the next dialog.
    dialogs.answers << QStringList{"/tmp/lists/Mine.m3u"};
    CommonDialog CDlg1(nullptr);
    CDlg1.DialogTitle = "Save Playlist As...";
    // The request checks below show what this raw value produces: an overwrite prompt and no
    // multi-select.
    CDlg1.Flags = 16390;
    CDlg1.Filter = "MP3 Playlist (*.m3u)|*.m3u|";
    CDlg1.DefaultExt = "m3u";
    CDlg1.FileName = "My Play List";
    CDlg1.InitDir = "/tmp/lists/";
    QVERIFY(CDlg1.ShowSave());

    QCOMPARE(dialogs.requests.size(), 1);
    const FileDialogRequest& r = dialogs.requests.first();
    QCOMPARE(r.kind, FileDialogRequest::Save);
    // Only the description half of the pipe-separated filter reaches the request; the trailing
    // pipe adds no second entry.
    QCOMPARE(r.filter, QString("MP3 Playlist (*.m3u)"));
    QVERIFY(r.overwritePrompt);
    QVERIFY(!r.multiSelect);
    QCOMPARE(r.fileName, QString("My Play List"));
    QCOMPARE(r.initDir, QString("/tmp/lists/"));
    // On success, FileName is replaced by the chosen full path and FileTitle by its last path
    // component.
    QCOMPARE(CDlg1.FileName, QString("/tmp/lists/Mine.m3u"));
    QCOMPARE(CDlg1.FileTitle, QString("Mine.m3u"));
}

void tst_ShellServices::dialogMultiSelectGivesEveryPath()
{
    FakeFileDialogs dialogs;
    dialogs.answers << QStringList{"/m/x.mp3", "/m/a.mp3", "/m/c.mp3"};
    CommonDialog CDlg1(nullptr);
    CDlg1.Flags = 524800;
    QVERIFY(CDlg1.ShowOpen());
    QVERIFY(dialogs.requests.first().multiSelect);
    QCOMPARE(CDlg1.FileNames, QStringList({"/m/x.mp3", "/m/a.mp3", "/m/c.mp3"}));
    // FileName is the first path in the answer's order, not the alphabetically first, which is why
    // x comes before a.
    QCOMPARE(CDlg1.FileName, QString("/m/x.mp3"));
}

void tst_ShellServices::dialogCancel()
{
    // No answer is queued, so the dialog is cancelled; ShowSave then returns false and leaves
    // FileName untouched.
    FakeFileDialogs dialogs;
    CommonDialog CDlg1(nullptr);
    CDlg1.FileName = "kept";
    QVERIFY(!CDlg1.ShowSave());
    QCOMPARE(CDlg1.FileName, QString("kept"));
}

void tst_ShellServices::updateLockHoldsOneWindow()
{
    QWidget a;
    QWidget b;
    QVERIFY(LockWindowUpdate(&a));
    QVERIFY(!a.updatesEnabled());
    // Only one window can be locked: a second lock is refused while the first is held, and b keeps
    // updating.
    QVERIFY(!LockWindowUpdate(&b));
    QVERIFY(b.updatesEnabled());
    QCOMPARE(LockedWindow(), &a);
    // Passing null releases the lock and turns updates back on for the window that held it.
    QVERIFY(LockWindowUpdate(nullptr));
    QVERIFY(a.updatesEnabled());
    {
        // The scoped lock is released at the closing brace, after which no window is locked.
        ScopedUpdateLock lock(&b);
        QVERIFY(!b.updatesEnabled());
    }
    QVERIFY(b.updatesEnabled());
    QCOMPARE(LockedWindow(), nullptr);
}

void tst_ShellServices::listBoxSortedAndBounds()
{
    ListBox list;
    for (const char* name : {"A.MP3", "b.mp3", "c.mp3"})
        QVERIFY(list.AddItem(name));
    // The index places the new item at position 1; index 5 is past the end of four items, so that
    // call is refused.
    QVERIFY(list.AddItem("B.mp3", 1));
    QVERIFY(!list.AddItem("x", 5));
    QCOMPARE(list.Items(), QStringList({"A.MP3", "B.mp3", "b.mp3", "c.mp3"}));
    // Valid indexes here are 0 to 3, so 4 and -2 are refused and the index stays unchanged.
    QVERIFY(!list.SetListIndex(4));
    QVERIFY(!list.SetListIndex(-2));
    QVERIFY(list.SetListIndex(1));
    QCOMPARE(list.ListIndex(), 1);
    list.SetSelected(2, true);
    QVERIFY(list.Selected(2));
    // Selecting row 2 clears row 1, so only one row is selected at a time.
    QVERIFY(!list.Selected(1));
    QVERIFY(!list.RemoveItem(9));
    QVERIFY(list.RemoveItem(0));
    QCOMPARE(list.ListCount(), 3);
}

#ifndef Q_OS_WIN
namespace {

// Points the XDG folders at a temporary tree for a scope, then puts them back.
class XdgFolders final {
public:
    // Saves every variable before overwriting it. systemData is appended to the data dirs; for
    // example ":/usr/local/share:/usr/share" yields root/share:/usr/local/share:/usr/share.
    explicit XdgFolders(const QString& root, const QString& systemData = {})
    {
        for (const char* name : kNames)
            m_saved.append(qgetenv(name));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root + "/etc"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(root + "/share" + systemData));
        // The desktop name makes "test-mimeapps.list" the desktop-specific list under the XDG MIME
        // applications rules, which the "this desktop's list" row uses.
        qputenv("XDG_CURRENT_DESKTOP", "Test:Other");
    }
    ~XdgFolders()
    {
        for (int i = 0; i < int(std::size(kNames)); ++i) {
            // A null value means the variable was unset, so it is unset again rather than set to
            // empty.
            if (m_saved[i].isNull())
                qunsetenv(kNames[i]);
            else
                qputenv(kNames[i], m_saved[i]);
        }
    }
    // Copies would restore the environment twice.
    XdgFolders(const XdgFolders&) = delete;
    XdgFolders& operator=(const XdgFolders&) = delete;

private:
    static constexpr const char* kNames[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                             "XDG_CURRENT_DESKTOP"};
    QList<QByteArray> m_saved;
};

void WriteFile(const QString& path, const QByteArray& text)
{
    // On failure, QVERIFY returns only from this helper; the failure is still recorded against the
    // running test.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A program the test's PATH holds, so that GIO takes the entry as installed.
const QByteArray kEntry = "[Desktop Entry]\nType=Application\nName=Viewer\nExec=true %f\n";

} // namespace

void tst_ShellServices::desktopProgram_data()
{
    // Each file is "path inside the temporary tree" then its text.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("found");
    const QString cache = "share/applications/mimeinfo.cache";
    const QString entry = "share/applications/viewer.desktop";
    const QString cached = "[MIME Cache]\napplication/vnd.ms-htmlhelp=viewer.desktop;\n";
    const QString removed = "[Removed Associations]\napplication/vnd.ms-htmlhelp=viewer.desktop;\n";
    QTest::newRow("nothing registered") << QStringList{} << false;
    QTest::newRow("cache names an installed entry") << QStringList{cache, cached, entry, kEntry} << true;
    QTest::newRow("cache names a missing entry") << QStringList{cache, cached} << false;
    // The program is asked about both type names, so an entry registered only under x-chm still
    // counts.
    QTest::newRow("registered under an alias")
        << QStringList{cache, "[MIME Cache]\napplication/x-chm=viewer.desktop;\n", entry, kEntry} << true;
    QTest::newRow("another type only")
        << QStringList{cache, "[MIME Cache]\ntext/html=viewer.desktop;\n", entry, kEntry} << false;
    QTest::newRow("its program is not installed")
        << QStringList{cache, cached, entry, "[Desktop Entry]\nType=Application\nName=V\nExec=no-such-viewer-here %f\n"}
        << false;
    QTest::newRow("user's default")
        << QStringList{"config/mimeapps.list", "[Default Applications]\napplication/vnd.ms-htmlhelp=mine.desktop\n",
                       "data/applications/mine.desktop", kEntry}
        << true;
    QTest::newRow("default names a missing entry")
        << QStringList{"config/mimeapps.list", "[Default Applications]\napplication/vnd.ms-htmlhelp=gone.desktop\n"}
        << false;
    QTest::newRow("added by the system")
        << QStringList{"etc/mimeapps.list", "[Added Associations]\napplication/vnd.ms-htmlhelp=viewer.desktop;\n",
                       entry, kEntry}
        << true;
    QTest::newRow("this desktop's list")
        << QStringList{"config/test-mimeapps.list", "[Default Applications]\napplication/vnd.ms-htmlhelp=viewer.desktop\n",
                       entry, kEntry}
        << true;
    QTest::newRow("removed by the user")
        << QStringList{cache, cached, entry, kEntry, "config/mimeapps.list", removed} << false;
    QTest::newRow("one removed, another left")
        << QStringList{cache, "[MIME Cache]\napplication/vnd.ms-htmlhelp=viewer.desktop;other.desktop;\n", entry, kEntry,
                       "share/applications/other.desktop", kEntry, "config/mimeapps.list", removed}
        << true;
    // The user's own list outranks the system's, whose removal stops only what lies below it.
    QTest::newRow("removed by the system, added by the user")
        << QStringList{"etc/mimeapps.list", removed, entry, kEntry, "config/mimeapps.list",
                       "[Added Associations]\napplication/vnd.ms-htmlhelp=viewer.desktop;\n"}
        << true;
}

void tst_ShellServices::desktopProgram()
{
    QFETCH(QStringList, files);
    QFETCH(bool, found);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Steps through path and text pairs; i + 1 < size drops a trailing path that has no text.
    for (qsizetype i = 0; i + 1 < files.size(); i += 2)
        WriteFile(dir.filePath(files[i]), files[i + 1].toUtf8());
    // Set after the files exist and before the child starts, so the child inherits the temporary
    // folders; the destructor restores them at the end of the test.
    const XdgFolders xdg(dir.path());
    QProcess asked;
    // Exit code 0 means a program was found for either type.
    asked.start(DUVORODE_DESKTOP_PROGRAM, {"application/vnd.ms-htmlhelp", "application/x-chm"});
    // Allows 20 seconds before the run counts as a failure.
    QVERIFY(asked.waitForFinished(20000));
    QCOMPARE(asked.exitStatus(), QProcess::NormalExit);
    QCOMPARE(asked.exitCode() == 0, found);
}

void tst_ShellServices::desktopProgramNeedsOpener()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFile(dir.filePath("share/applications/mimeinfo.cache"),
              "[MIME Cache]\napplication/vnd.ms-htmlhelp=viewer.desktop;\napplication/x-chm=viewer.desktop;\n");
    WriteFile(dir.filePath("share/applications/viewer.desktop"),
              "[Desktop Entry]\nType=Application\nName=Viewer\nExec=xdg-open %f\n");
    // The system's MIME database stays reachable so the file's type is known.
    const XdgFolders xdg(dir.path(), ":/usr/local/share:/usr/share");
    const QByteArray savedPath = qgetenv("PATH");
    // Restores PATH even when a QVERIFY returns early.
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", savedPath); });
    const QString help = dir.filePath("Duvorode.chm");
    WriteFile(help, "ITSF");

    // Only looked up, never run.
    QVERIFY(QDir().mkpath(dir.filePath("bin")));
    // PATH holds only the empty bin folder, so the opener named in the entry cannot be found.
    qputenv("PATH", QFile::encodeName(dir.filePath("bin")));
    QVERIFY(!HasAssociatedProgram(help));
    // The script only fails if run; being present and executable is enough for the lookup to
    // succeed.
    WriteFile(dir.filePath("bin/xdg-open"), "#!/bin/sh\nexit 1\n");
    QVERIFY(QFile::setPermissions(dir.filePath("bin/xdg-open"), QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(HasAssociatedProgram(help));
    // A file with an unknown extension has no associated program.
    QVERIFY(!HasAssociatedProgram(dir.filePath("notes.unknownkind")));
}
#endif

QTEST_MAIN(tst_ShellServices)
void tst_ShellServices::questionButtonsHaveAccessKeys()
{
    // Built, never shown: the captions the real box would show.
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("Save changes?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Save and Discard gain a leading access key, while Cancel is left as it is.
    GiveAccessKeys(box);
    QCOMPARE(box.button(QMessageBox::Save)->text(), QStringLiteral("&Save"));
    QCOMPARE(box.button(QMessageBox::Discard)->text(), QStringLiteral("&Discard"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
    // A caption that has one already keeps it.
    QMessageBox yesNo(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
    GiveAccessKeys(yesNo);
    // A caption that already carries an access key keeps its single marker.
    QCOMPARE(yesNo.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
}

#include "tst_shellservices.moc"
