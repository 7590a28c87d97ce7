/*
 * Checks what OpenStartFolder and OpenStartFiles do to a main window loaded through
 * MainWindowFixture. A StartRequest, filled by hand or built by ReadStartArguments from byte
 * arguments, decides three things: whether a listed playlist opens in the editor, whether tracks
 * and other playlists are appended to List2, and which folder List1 shows. Problems with the
 * arguments are gathered into one warning, which the fixture's fake message boxes record. Tracks
 * and folders are written before f.load(), except where a test needs a file to appear after My
 * Playlists was filled.
 */
#include "mainwindowfixture.h"
#include "startup.h"

#include <QLineEdit>

// What the command line asks of a loaded main window, as the running program carries it out
// when a second start hands it over.
class tst_Startup final : public QObject {
    Q_OBJECT

private slots:
    void listedPlaylistOpensInEditor();
    void tracksAndForeignPlaylistJoinThePlaylist();
    void folderOpensAndProblemsMakeOneMessage();
};

namespace {

// Writes one encoded path per line, each ended by a bare line feed. A failing QVERIFY here returns
// only from this helper, so the calling test goes on after the failure is recorded.
void WriteList(const QString& path, const QStringList& tracks)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const QString& track : tracks)
        file.write(QFile::encodeName(track) + '\n');
}

// StartRequest fields hold bytes, so each path is turned into them with the file-name encoding,
// the same way the tests compare folders.
std::string Bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

void tst_Startup::listedPlaylistOpensInEditor()
{
    MainWindowFixture f;
    QVERIFY(WriteMp3(f.music + "/one.mp3", 4000));
    QVERIFY(QDir().mkpath(f.listsDir()));
    frmVarev& window = f.load();
    // Written after My Playlists was filled, as a file manager's Open With finds it.
    WriteList(f.listsDir() + "Rock.m3u", {f.music + "/one.mp3"});

    StartRequest request;
    // The playlist lies in the lists folder, so the editor must open it under its base name, Rock.
    // List2 stays empty and no message is shown.
    request.listedPlaylist = Bytes(f.listsDir() + "Rock.m3u");
    OpenStartFiles(window, request);
    // Checked before isVisible, so that the retrying check never dereferences a null editor.
    QVERIFY(window.editor() != nullptr);
    QTRY_VERIFY(window.editor()->isVisible());
    QCOMPARE(window.editor()->findChild<QLineEdit*>("txtPlaylistName")->text(), "Rock");
    QCOMPARE(f.ui->List2->ListCount(), 0);
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_Startup::tracksAndForeignPlaylistJoinThePlaylist()
{
    MainWindowFixture f;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        QVERIFY(WriteMp3(f.music + "/" + name, 4000));
    WriteList(f.music + "/mix.m3u8", {"c.mp3"});
    frmVarev& window = f.load();

    StartRequest tracks;
    tracks.tracks = {Bytes(f.music + "/b.mp3"), Bytes(f.music + "/a.mp3")};
    OpenStartFiles(window, tracks);
    // Tracks are appended in argument order, b before a, not sorted by name.
    QCOMPARE(f.ui->List2->Items(), (QStringList{"b.mp3", "a.mp3"}));

    // Another player's playlist is read as a dropped one is, and lands at the end.
    StartRequest foreign;
    foreign.tracks = {Bytes(f.music + "/mix.m3u8")};
    // With the flag set, the playlist's one entry, c.mp3, is appended after the two tracks, not
    // the playlist file itself. The retrying compare waits for that read, and no editor opens,
    // unlike with listedPlaylist.
    foreign.tracksHavePlaylists = true;
    OpenStartFiles(window, foreign);
    QTRY_COMPARE(f.ui->List2->Items(), (QStringList{"b.mp3", "a.mp3", "c.mp3"}));
    QVERIFY(window.editor() == nullptr);
}

void tst_Startup::folderOpensAndProblemsMakeOneMessage()
{
    MainWindowFixture f;
    const QString album = f.root.filePath("album");
    QVERIFY(QDir().mkpath(album));
    QVERIFY(WriteMp3(album + "/song.mp3", 4000));
    frmVarev& window = f.load();

    // The working folder "/" is passed, but every argument is absolute. The existing folder
    // becomes the folder to open, while the missing track and the text file end up as problems.
    StartRequest request = ReadStartArguments({Bytes(album), Bytes(album + "/gone.mp3"), Bytes(album + "/x.txt")},
                                              "/", {});
    // The folder is opened before the files. settle then lets List1 fill before it is compared.
    OpenStartFolder(window, request);
    OpenStartFiles(window, request);
    QCOMPARE(window.folder(), Bytes(album));
    MainWindowFixture::settle(window);
    QCOMPARE(f.ui->List1->Items(), QStringList{"song.mp3"});
    // Both problems share a single Warning, so exactly one message appears, naming gone.mp3 and
    // x.txt.
    QTRY_COMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown.first().text.contains("gone.mp3"));
    QVERIFY(f.messages.shown.first().text.contains("x.txt"));
    QCOMPARE(f.messages.shown.first().icon, QMessageBox::Warning);
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
