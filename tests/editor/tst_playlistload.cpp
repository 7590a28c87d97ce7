/*
 * Tests frmPlaylist::LoadPlaylist on playlists of different lengths and kinds. init gives each
 * test a new temporary directory, a FakeMessageBoxes whose shown list counts the messages, and a
 * new editor held by a QPointer so a test can see it close; cleanup tears these down in reverse
 * order. Long files are built so that LoadPlaylist returns before any rows arrive, while a
 * progress dialog named prgRead is shown and playlistLoaded is emitted at the end. The tests check
 * that Cancel, read errors and a newer load each leave the editor on its last good playlist.
 */
#include "fakeshell.h"
#include "frmplaylist.h"
#include "listbox.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Returns true only if every byte was written; a short write counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A playlist of count tracks, too long to be read before LoadPlaylist returns.
QByteArray LongPlaylist(int count, int tooLongAt = -1)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        // The line at index tooLongAt is 5000 'x' bytes instead of a track. LongPlaylist(3, 1)
        // gives track 0, the long line, then track 2. The default of -1 never matches, so no line
        // is bad.
        bytes += i == tooLongAt ? QByteArray(5000, 'x')
                                : "/music/a folder with a long name/track " + QByteArray::number(i) + ".mp3";
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace

// A playlist the editor cannot read: a line too long in a short or a long file, no file, a FIFO.
enum class BadPlaylist { Short, Long, Missing, LinkToFifo };
// Needed so that addColumn<BadPlaylist> and QFETCH can carry the enum.
Q_DECLARE_METATYPE(BadPlaylist)

// Loading a playlist into the editor: long files on a worker with progress and Cancel,
// files that cannot be playlists refused, and the editor unchanged by any failure.
class tst_PlaylistLoad final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void longFileComesInLater();
    void cancelLeavesEditorAsItWas_data();
    void cancelLeavesEditorAsItWas();
    void unreadableFile_data();
    void unreadableFile();
    void newerLoadWins();
    void proposedNameIsTheListedFile_data();
    void proposedNameIsTheListedFile();

private:
    int rows() const { return m_editor->findChild<ListBox*>("lstPlay")->ListCount(); }
    QString text(const char* name) const { return m_editor->findChild<QLineEdit*>(name)->text(); }
    QString path(const QString& name) const { return m_dir->filePath(name); }
    bool loadSmall();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeMessageBoxes> m_messages;
    // A QPointer turns null when the editor is deleted, which lets the Cancel test see a new
    // editor close.
    QPointer<frmPlaylist> m_editor;
};

void tst_PlaylistLoad::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_messages = std::make_unique<FakeMessageBoxes>();
    m_editor = new frmPlaylist;
}

void tst_PlaylistLoad::cleanup()
{
    // If the editor has already closed, data() is null and the delete does nothing.
    delete m_editor.data();
    m_messages.reset();
    m_dir.reset();
}

bool tst_PlaylistLoad::loadSmall()
{
    // The row count is checked right after the call, so a two-line file must be read completely
    // before LoadPlaylist returns.
    return WriteFile(path("Small.m3u"), "/m/a.mp3\r\n/m/b.mp3\r\n")
           && m_editor->LoadPlaylist(m_dir->path() + "/", path("Small.m3u"), "Small") && rows() == 2;
}

void tst_PlaylistLoad::longFileComesInLater()
{
    QVERIFY(WriteFile(path("Long.m3u"), LongPlaylist(40000)));
    QSignalSpy loaded(m_editor.data(), &frmPlaylist::playlistLoaded);
    QVERIFY(m_editor->LoadPlaylist(m_dir->path() + "/", path("Long.m3u"), "Long"));
    // The window goes on answering while the file is read.
    QCOMPARE(rows(), 0);
    auto* progress = m_editor->findChild<QProgressDialog*>("prgRead");
    QVERIFY(progress);
    QVERIFY(progress->labelText().contains(path("Long.m3u")));
    QVERIFY(loaded.wait(60000));
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(rows(), 40000);
    QCOMPARE(text("txtPath"), path("Long.m3u"));
    QCOMPARE(m_editor->findChild<QLabel*>("lblPlaylistName")->text(), QStringLiteral("Playlist Title: Long"));
    // Polled, because the dialog may be removed only after playlistLoaded has been emitted.
    QTRY_VERIFY(!m_editor->findChild<QProgressDialog*>("prgRead"));
    QVERIFY(m_messages->shown.isEmpty());
}

void tst_PlaylistLoad::cancelLeavesEditorAsItWas_data()
{
    QTest::addColumn<bool>("hadPlaylist");
    QTest::newRow("editor with a playlist stays") << true;
    QTest::newRow("new editor closes") << false;
}

void tst_PlaylistLoad::cancelLeavesEditorAsItWas()
{
    QFETCH(bool, hadPlaylist);
    // With a playlist already loaded, Cancel has a state to go back to.
    if (hadPlaylist)
        QVERIFY(loadSmall());
    QVERIFY(WriteFile(path("Long.m3u"), LongPlaylist(40000)));
    QSignalSpy loaded(m_editor.data(), &frmPlaylist::playlistLoaded);
    QVERIFY(m_editor->LoadPlaylist(m_dir->path() + "/", path("Long.m3u"), "Long"));
    auto* progress = m_editor->findChild<QProgressDialog*>("prgRead");
    QVERIFY(progress);
    // Shown by hand, because a QProgressDialog may wait before it shows itself, and its Cancel
    // button has to be clickable now.
    progress->show();
    auto* cancel = progress->findChild<QAbstractButton*>();
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);

    // No playlistLoaded within 300 ms and no message show that the cancelled read was dropped
    // quietly.
    QVERIFY(!loaded.wait(300));
    QVERIFY(m_messages->shown.isEmpty());
    if (!hadPlaylist) {
        // A new editor with nothing to keep closes; the check is polled because the deletion may
        // come later.
        QTRY_VERIFY(m_editor.isNull());
        return;
    }
    QVERIFY(m_editor);
    QCOMPARE(rows(), 2);
    QCOMPARE(text("txtPath"), path("Small.m3u"));
    QCOMPARE(text("txtPlaylistName"), QStringLiteral("Small"));
}

void tst_PlaylistLoad::unreadableFile_data()
{
    QTest::addColumn<BadPlaylist>("kind");
    // When refusedAtOnce is true, LoadPlaylist must return false and report the problem at once;
    // otherwise it returns true and the error arrives later.
    QTest::addColumn<bool>("refusedAtOnce");
    QTest::addColumn<QString>("reason");
    const QString tooLong = QStringLiteral("longer than any path");
    QTest::newRow("short file, line too long") << BadPlaylist::Short << true << tooLong;
    // The bad line sits at index 30000, deep in a long file, so it is found only after reading has
    // started.
    QTest::newRow("long file, line too long") << BadPlaylist::Long << false << tooLong;
    QTest::newRow("missing") << BadPlaylist::Missing << true << "No such file or directory";
#ifdef Q_OS_UNIX
    QTest::newRow("link to a FIFO") << BadPlaylist::LinkToFifo << true << "not a file";
#endif
}

void tst_PlaylistLoad::unreadableFile()
{
    QFETCH(BadPlaylist, kind);
    QFETCH(bool, refusedAtOnce);
    QFETCH(QString, reason);
    QVERIFY(loadSmall());
    const QString bad = path("Bad.m3u");
    switch (kind) {
    case BadPlaylist::Short:
        QVERIFY(WriteFile(bad, LongPlaylist(3, 1)));
        break;
    case BadPlaylist::Long:
        QVERIFY(WriteFile(bad, LongPlaylist(40000, 30000)));
        break;
    case BadPlaylist::Missing:
        break;
    case BadPlaylist::LinkToFifo:
#ifdef Q_OS_UNIX
        // Bad.m3u becomes a symbolic link to a FIFO named pipe; the row expects the message to say
        // it is not a file.
        QVERIFY(mkfifo(QFile::encodeName(path("pipe")).constData(), 0600) == 0 && QFile::link(path("pipe"), bad));
#endif
        break;
    }

    const bool started = m_editor->LoadPlaylist(m_dir->path() + "/", bad, "Bad");
    QCOMPARE(started, !refusedAtOnce);
    // Polled, because in the long case the message arrives only after reading; exactly one message
    // must appear.
    QTRY_COMPARE(m_messages->shown.size(), 1);
    const QString message = m_messages->shown.first().text;
    QVERIFY2(message.startsWith(QStringLiteral("The playlist \"%1\" could not be read.\n").arg(bad)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY(m_editor);
    // After every kind of failure, the editor still holds Small.m3u's two rows and path.
    QCOMPARE(rows(), 2);
    QCOMPARE(text("txtPath"), path("Small.m3u"));
}

void tst_PlaylistLoad::newerLoadWins()
{
    QVERIFY(WriteFile(path("Long.m3u"), LongPlaylist(40000)));
    QVERIFY(WriteFile(path("Small.m3u"), "/m/a.mp3\r\n/m/b.mp3\r\n"));
    QSignalSpy loaded(m_editor.data(), &frmPlaylist::playlistLoaded);
    QVERIFY(m_editor->LoadPlaylist(m_dir->path() + "/", path("Long.m3u"), "Long"));
    // The second load starts while the long one is still reading.
    QVERIFY(m_editor->LoadPlaylist(m_dir->path() + "/", path("Small.m3u"), "Small"));
    // One signal at once, from the small file, and none afterwards show that the long read was
    // abandoned.
    QCOMPARE(loaded.size(), 1);
    QVERIFY(!loaded.wait(500));
    QCOMPARE(rows(), 2);
    QCOMPARE(text("txtPath"), path("Small.m3u"));
    QVERIFY(!m_editor->findChild<QProgressDialog*>("prgRead"));
}

void tst_PlaylistLoad::proposedNameIsTheListedFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("proposed");
    // With a lower-case extension, the proposed name is just the title.
    QTest::newRow("lower-case extension") << "Mix.m3u" << "Mix" << "Mix";
    // Proposing "Mix" would save to Mix.m3u, another file.
    QTest::newRow("upper-case extension") << "Mix.M3U" << "Mix" << "Mix.M3U";
}

void tst_PlaylistLoad::proposedNameIsTheListedFile()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, proposed);
    QVERIFY(WriteFile(path(file), "/m/a.mp3\r\n"));
    QVERIFY(m_editor->LoadPlaylist(m_dir->path() + "/", path(file), name));
    // txtPlaylistName holds the proposed save name, while the label always shows the title that
    // was passed in.
    QCOMPARE(text("txtPlaylistName"), proposed);
    QCOMPARE(m_editor->findChild<QLabel*>("lblPlaylistName")->text(), "Playlist Title: " + name);
}

QTEST_MAIN(tst_PlaylistLoad)
#include "tst_playlistload.moc"
