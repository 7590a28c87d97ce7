#include "commondialog.h"
#include "dirsearch.h"
#include "fakeshell.h"
#include "listbox.h"
#include "pathjoin.h"
#include "twips.h"
#include "updatelock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_ShellServices final : public QObject {
    Q_OBJECT

private slots:
    void listExtent_data();
    void listExtent();
    void joinPath_data();
    void joinPath();
    void searchFilesOrderAndKinds();
    void searchFilesMissingFolder();
    void dialogFilterAndSingleChoice();
    void dialogMultiSelectJoinsFolderAndNames();
    void dialogCancel();
    void updateLockHoldsOneWindow();
    void listBoxSortedAndBounds();
};

void tst_ShellServices::listExtent_data()
{
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<int>("extent");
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

void tst_ShellServices::joinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("joined");
    const QString sep = QDir::separator();
    QTest::newRow("folder") << "/music" << "/music" + sep + "a.mp3";
    QTest::newRow("root") << "/" << "/a.mp3";
    QTest::newRow("trailing separator") << "/music" + sep << "/music" + sep + "a.mp3";
}

void tst_ShellServices::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, joined);
    QCOMPARE(JoinPath(folder, "a.mp3"), joined);
}

static void touch(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

void tst_ShellServices::searchFilesOrderAndKinds()
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    touch(d + "c.mp3");
    touch(d + "b.mp3");
    touch(d + "A.MP3");
    touch(d + "B.mp3");
    touch(d + ".hidden.mp3");
    touch(d + "notes.txt");
    touch(d + "ro.mp3");
    QFile::setPermissions(d + "ro.mp3", QFile::ReadOwner);
    QVERIFY(QDir(d).mkdir("folder.mp3"));

    QCOMPARE(SearchFiles(dir.path(), "*.mp3"),
             QStringList({"A.MP3", "B.mp3", "b.mp3", "c.mp3", "ro.mp3"}));
}

void tst_ShellServices::searchFilesMissingFolder()
{
    QTemporaryDir dir;
    QVERIFY(SearchFiles(dir.path() + "/gone", "*.mp3").isEmpty());
    QVERIFY(SearchFiles(QString(), "*.mp3").isEmpty());
}

void tst_ShellServices::dialogFilterAndSingleChoice()
{
    FakeFileDialogs dialogs;
    dialogs.answers << QStringList{"/tmp/lists/Mine.m3u"};
    CommonDialog CDlg1(nullptr);
    CDlg1.DialogTitle = "Save Playlist As...";
    CDlg1.Flags = 16390;
    CDlg1.Filter = "MP3 Playlist (*.m3u)|*.m3u|";
    CDlg1.DefaultExt = "m3u";
    CDlg1.FileName = "My Play List";
    CDlg1.InitDir = "/tmp/lists/";
    QVERIFY(CDlg1.ShowSave());

    QCOMPARE(dialogs.requests.size(), 1);
    const FileDialogRequest& r = dialogs.requests.first();
    QCOMPARE(r.kind, FileDialogRequest::Save);
    QCOMPARE(r.filter, QString("MP3 Playlist (*.m3u)"));
    QVERIFY(r.overwritePrompt);
    QVERIFY(!r.multiSelect);
    QCOMPARE(r.fileName, QString("My Play List"));
    QCOMPARE(r.initDir, QString("/tmp/lists/"));
    QCOMPARE(CDlg1.FileName, QString("/tmp/lists/Mine.m3u"));
    QCOMPARE(CDlg1.FileTitle, QString("Mine.m3u"));
}

void tst_ShellServices::dialogMultiSelectJoinsFolderAndNames()
{
    FakeFileDialogs dialogs;
    dialogs.answers << QStringList{"/m/x.mp3", "/m/a.mp3", "/m/c.mp3"};
    CommonDialog CDlg1(nullptr);
    CDlg1.Flags = 524800;
    QVERIFY(CDlg1.ShowOpen());
    QVERIFY(dialogs.requests.first().multiSelect);
    QCOMPARE(CDlg1.FileName.split(QChar(u'\0')), QStringList({"/m", "x.mp3", "a.mp3", "c.mp3"}));
}

void tst_ShellServices::dialogCancel()
{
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
    QVERIFY(!LockWindowUpdate(&b));
    QVERIFY(b.updatesEnabled());
    QCOMPARE(LockedWindow(), &a);
    QVERIFY(LockWindowUpdate(nullptr));
    QVERIFY(a.updatesEnabled());
    {
        ScopedUpdateLock lock(&b);
        QVERIFY(!b.updatesEnabled());
    }
    QVERIFY(b.updatesEnabled());
    QCOMPARE(LockedWindow(), nullptr);
}

void tst_ShellServices::listBoxSortedAndBounds()
{
    ListBox list;
    list.setSorted(true);
    list.setCheckBoxes(true);
    for (const char* name : {"c.mp3", "b.mp3", "A.MP3", "B.mp3"})
        QVERIFY(list.AddItem(name));
    QCOMPARE(list.Items(), QStringList({"A.MP3", "B.mp3", "b.mp3", "c.mp3"}));
    QVERIFY(!list.SetListIndex(4));
    QVERIFY(!list.SetListIndex(-2));
    QVERIFY(list.SetListIndex(1));
    QCOMPARE(list.ListIndex(), 1);
    list.SetSelected(2, true);
    QVERIFY(list.Selected(2));
    QVERIFY(!list.Selected(1));
    QVERIFY(!list.RemoveItem(9));
    QVERIFY(list.RemoveItem(0));
    QCOMPARE(list.ListCount(), 3);
}

QTEST_MAIN(tst_ShellServices)
#include "tst_shellservices.moc"
