#include "dragdrop.h"
#include "fakeshell.h"
#include "frmplaylist.h"
#include "imagebutton.h"
#include "keyboardpath.h"
#include "listbox.h"
#include "listscroll.h"
#include "playlistmodel.h"

#include <QDir>
#include <QFile>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// 128 kbit/s, 44100 Hz MPEG-1 Layer III: 4,000,000 bytes play for 249 seconds.
constexpr qint64 kTrackBytes = 4000000;

bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool makeTrack(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("\xFF\xFB\x90\x64", 4) == 4
           && file.resize(kTrackBytes);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QByteArray lines(const QStringList& entries)
{
    QByteArray bytes;
    for (const QString& entry : entries)
        bytes += entry.toLocal8Bit() + "\r\n";
    return bytes;
}

} // namespace

class tst_frmPlaylist final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAndControls_data();
    void windowAndControls();
    void loadKeepsLinesAsRead();
    void missingPlaylistFile();
    void failedReloadKeepsEditor();
    void reloadShowsNewPlaylist();
    void emptyListShowsZeroTotals();
    void moves_data();
    void moves();
    void removeWithoutSelectionRecomputes();
    void removeLastEntryShowsZeroTotals();
    void add_data();
    void add();
    void addCancelledAddsNothing();
    void saveUnderProposedName();
    void saveElsewhereWritesCopy();
    void saveEmptiedList();
    void saveCancelledWritesNothing();
    void failedSaveIsReported();
    void closeDeletesWindow();
    void passInterrupted_data();
    void passInterrupted();
    void focusAloneSelectsNothing();
    void longPathScrollsIntoView();
    void linesThatAreNotUtf8SurviveASave();
    void missingFilesMarkedOnActivation();
    void undoAndRedoEachChange();
    void saveStartsNewHistory();
    void dragAndDrop();

private:
    // Writes a playlist of the given lines to the lists folder and opens the editor on it.
    frmPlaylist* openEditor(const QByteArray& fileBytes, const QString& name = QStringLiteral("Mix"));
    QString track(const QString& name) const;
    QStringList entries() const { return m_editor->findChild<ListBox*>("lstPlay")->Items(); }
    ListBox* lstPlay() const { return m_editor->findChild<ListBox*>("lstPlay"); }
    QString label(const char* name) const { return m_editor->findChild<QLabel*>(name)->text(); }
    void click(const char* button) { m_editor->findChild<ImageButton*>(button)->click(); }
    void verifyTotals(const QString& time, const QString& size, int tracks);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeFileDialogs> m_dialogs;
    std::unique_ptr<FakeMessageBoxes> m_messages;
    QString m_listsDir;
    QPointer<frmPlaylist> m_editor;
};

void tst_frmPlaylist::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath("Duvorode Lists"));
    QVERIFY(QDir(m_dir->path()).mkpath("Music"));
    m_listsDir = m_dir->filePath("Duvorode Lists") + QLatin1Char('/');
    m_dialogs = std::make_unique<FakeFileDialogs>();
    m_messages = std::make_unique<FakeMessageBoxes>();
}

void tst_frmPlaylist::cleanup()
{
    delete m_editor.data();
    m_dialogs.reset();
    m_messages.reset();
    m_dir.reset();
}

frmPlaylist* tst_frmPlaylist::openEditor(const QByteArray& fileBytes, const QString& name)
{
    const QString path = m_listsDir + name + ".m3u";
    if (!writeRaw(path, fileBytes))
        return nullptr;
    m_editor = new frmPlaylist;
    if (!m_editor->LoadPlaylist(m_listsDir, path, name))
        return nullptr;
    if (!QTest::qWaitFor([this] { return !m_editor->totalsRunning(); }))
        return nullptr;
    return m_editor;
}

QString tst_frmPlaylist::track(const QString& name) const
{
    const QString path = m_dir->filePath("Music/" + name);
    if (!QFile::exists(path))
        makeTrack(path);
    return path;
}

void tst_frmPlaylist::verifyTotals(const QString& time, const QString& size, int tracks)
{
    QTRY_COMPARE(label("lblTimeTotal2"), "Playlist Time: " + time);
    QTRY_COMPARE(label("lblSize2"), "Playlist Size: " + size);
    QTRY_COMPARE(label("lblTracks"), "Tracks: " + QString::number(tracks));
}

void tst_frmPlaylist::windowAndControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("imgSave") << "imgSave" << "Save changes";
    QTest::newRow("cmdDown") << "cmdDown" << "Move down";
    QTest::newRow("imgAdd") << "imgAdd" << "Add Titles to Playlist";
    QTest::newRow("cmdRemove") << "cmdRemove" << "Remove from Playlist";
    QTest::newRow("cmdUp") << "cmdUp" << "Move up";
    QTest::newRow("cmdClose") << "cmdClose" << "Close Editor";
}

void tst_frmPlaylist::windowAndControls()
{
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    QVERIFY(openEditor(lines({track("a.mp3")})));
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));

    QCOMPARE(m_editor->windowTitle(), QStringLiteral("Edit Playlist"));
    QCOMPARE(m_editor->size(), QSize(464, 373));
    QCOMPARE(m_editor->minimumSize(), m_editor->maximumSize());
    QVERIFY(!(m_editor->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_editor->testAttribute(Qt::WA_DeleteOnClose));

    auto* button = m_editor->findChild<ImageButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->toolTip(), toolTip);
    QVERIFY(m_editor->rect().contains(button->geometry()));

    // The hidden text boxes lie below the client area.
    for (const char* hidden : {"txtDir", "txtPlaylistName", "txtPath"}) {
        auto* box = m_editor->findChild<QLineEdit*>(hidden);
        QVERIFY2(box, hidden);
        QVERIFY2(box->y() >= m_editor->height(), hidden);
    }
    QCOMPARE(m_editor->findChild<QLineEdit*>("txtPlaylistName")->text(), QStringLiteral("Mix"));
    QCOMPARE(label("lblPlaylistName"), QStringLiteral("Playlist Title: Mix"));
    QVERIFY(lstPlay()->horizontalExtent() > lstPlay()->width());
}

void tst_frmPlaylist::loadKeepsLinesAsRead()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    // Blank lines, a line feed without carriage return, no line end after the last line.
    const QByteArray file = a.toLocal8Bit() + "\r\n\r\n\r\n" + b.toLocal8Bit() + "\nx\r\n" + a.toLocal8Bit();
    QVERIFY(openEditor(file));

    QCOMPARE(entries(), (QStringList{a, "", "", b + "\nx", a}));
    QCOMPARE(m_editor->findChild<QLineEdit*>("txtDir")->text(), m_listsDir);
    QCOMPARE(m_editor->findChild<QLineEdit*>("txtPath")->text(), m_listsDir + "Mix.m3u");
    // The "b\nx" entry names no file and adds nothing, yet every entry counts as a track.
    verifyTotals("0:00:08:18", "7.63 MB", 5);
}

void tst_frmPlaylist::missingPlaylistFile()
{
    m_editor = new frmPlaylist;
    const QString path = m_listsDir + "Gone.m3u";
    QVERIFY(!m_editor->LoadPlaylist(m_listsDir, path, "Gone"));
    QCOMPARE(m_messages->shown.size(), 1);
    QVERIFY(m_messages->shown.first().text.contains(path));
    QCOMPARE(m_messages->shown.first().icon, QMessageBox::Warning);
    QVERIFY(entries().isEmpty());
}

void tst_frmPlaylist::failedReloadKeepsEditor()
{
    const QString a = track("a.mp3");
    QVERIFY(openEditor(lines({a})));
    // A folder where the file was: it opens as nothing readable.
    QVERIFY(QDir(m_listsDir).mkdir("Folder.m3u"));
    QVERIFY(!m_editor->LoadPlaylist(m_listsDir, m_listsDir + "Folder.m3u", "Folder"));
    QCOMPARE(m_messages->shown.size(), 1);
    QVERIFY(m_messages->shown.first().text.contains(m_listsDir + "Folder.m3u"));
    QCOMPARE(entries(), QStringList{a});
    QCOMPARE(m_editor->findChild<QLineEdit*>("txtPath")->text(), m_listsDir + "Mix.m3u");
}

void tst_frmPlaylist::reloadShowsNewPlaylist()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    QVERIFY(openEditor(lines({a})));
    QVERIFY(writeRaw(m_listsDir + "Other.m3u", lines({b, a})));

    QVERIFY(m_editor->LoadPlaylist(m_listsDir, m_listsDir + "Other.m3u", "Other"));
    QCOMPARE(entries(), (QStringList{b, a}));
    QCOMPARE(m_editor->findChild<QLineEdit*>("txtPath")->text(), m_listsDir + "Other.m3u");
    QCOMPARE(label("lblPlaylistName"), QStringLiteral("Playlist Title: Other"));
    verifyTotals("0:00:08:18", "7.63 MB", 2);
}

void tst_frmPlaylist::emptyListShowsZeroTotals()
{
    QVERIFY(openEditor(QByteArray()));
    QVERIFY(entries().isEmpty());
    verifyTotals("0:00:00:00", "0. MB", 0);
}

void tst_frmPlaylist::moves_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("selectedAfter");

    QTest::newRow("up: second") << 1 << "cmdUp" << "bac" << 0;
    QTest::newRow("up: first stays") << 0 << "cmdUp" << "abc" << 0;
    QTest::newRow("up: last") << 2 << "cmdUp" << "acb" << 1;
    QTest::newRow("up: nothing selected") << -1 << "cmdUp" << "abc" << -1;
    QTest::newRow("down: first") << 0 << "cmdDown" << "bac" << 1;
    QTest::newRow("down: second-to-last") << 1 << "cmdDown" << "acb" << 2;
    QTest::newRow("down: last stays") << 2 << "cmdDown" << "abc" << 2;
    QTest::newRow("down: nothing selected") << -1 << "cmdDown" << "abc" << -1;
}

void tst_frmPlaylist::moves()
{
    QFETCH(int, selected);
    QFETCH(QString, button);
    QFETCH(QString, order);
    QFETCH(int, selectedAfter);

    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    const QString c = m_dir->filePath("Music/missing.mp3");
    const QMap<QChar, QString> byLetter{{u'a', a}, {u'b', b}, {u'c', c}};
    QVERIFY(openEditor(lines({a, b, c})));
    QVERIFY(lstPlay()->SetListIndex(selected));
    // Moves leave the totals alone, even stale ones.
    m_editor->findChild<QLabel*>("lblTracks")->setText("unchanged");

    click(qPrintable(button));
    QStringList expected;
    for (const QChar letter : order)
        expected << byLetter.value(letter);
    QCOMPARE(entries(), expected);
    QCOMPARE(lstPlay()->ListIndex(), selectedAfter);
    QCOMPARE(label("lblTracks"), QStringLiteral("unchanged"));
}

void tst_frmPlaylist::removeWithoutSelectionRecomputes()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    QVERIFY(openEditor(lines({a, b})));
    verifyTotals("0:00:08:18", "7.63 MB", 2);
    QVERIFY(QFile::remove(b));
    QVERIFY(lstPlay()->SetListIndex(-1));

    click("cmdRemove");
    QCOMPARE(entries(), (QStringList{a, b}));
    verifyTotals("0:00:04:09", "3.81 MB", 2);
}

void tst_frmPlaylist::removeLastEntryShowsZeroTotals()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    QVERIFY(openEditor(lines({a, b})));
    QVERIFY(lstPlay()->SetListIndex(0));
    click("cmdRemove");
    QCOMPARE(entries(), QStringList{b});
    QCOMPARE(lstPlay()->ListIndex(), -1);
    verifyTotals("0:00:04:09", "3.81 MB", 1);

    QVERIFY(lstPlay()->SetListIndex(0));
    click("cmdRemove");
    QVERIFY(entries().isEmpty());
    verifyTotals("0:00:00:00", "0. MB", 0);
}

void tst_frmPlaylist::add_data()
{
    // Answers are the dialog's chosen files; "<music>" stands for the fixture's music folder.
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("added");

    QTest::newRow("one file") << QStringList{"<music>/b.mp3"} << QStringList{"<music>/b.mp3"};
    QTest::newRow("three files in one folder, in the order returned")
        << QStringList{"<music>/c.mp3", "<music>/a.mp3", "<music>/b.mp3"}
        << QStringList{"<music>/c.mp3", "<music>/a.mp3", "<music>/b.mp3"};
    QTest::newRow("files in the root folder")
        << QStringList{"/x.mp3", "/y.mp3"} << QStringList{"/x.mp3", "/y.mp3"};
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("<music>/a title long enough to pass any old limit %1.mp3").arg(i);
    QTest::newRow("a selection far longer than 260 characters") << many << many;
    QTest::newRow("a track already in the list is added again")
        << QStringList{"<music>/a.mp3"} << QStringList{"<music>/a.mp3"};
}

void tst_frmPlaylist::add()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, added);

    const QString music = m_dir->filePath("Music");
    const QString a = track("a.mp3");
    track("b.mp3");
    track("c.mp3");
    // The loaded blank lines go with the next Add.
    QVERIFY(openEditor(lines({"", a, ""})));
    chosen.replaceInStrings("<music>", music);
    added.replaceInStrings("<music>", music);
    m_dialogs->answers << chosen;

    click("imgAdd");
    QCOMPARE(m_dialogs->requests.size(), 1);
    const FileDialogRequest& request = m_dialogs->requests.first();
    QCOMPARE(request.kind, FileDialogRequest::Open);
    QCOMPARE(request.title, QStringLiteral("Select Titles to Add"));
    QCOMPARE(request.filter, QStringLiteral("MP3 Files (*.mp3)"));
    QVERIFY(request.multiSelect);

    QCOMPARE(entries(), QStringList{a} + added);
    // Files of the music folder are real tracks; the root ones do not exist.
    int playing = 1;
    for (const QString& path : added)
        playing += QFile::exists(path) ? 1 : 0;
    const QStringList times{"", "0:00:04:09", "0:00:08:18", "0:00:12:27", "0:00:16:36"};
    const QStringList sizes{"", "3.81 MB", "7.63 MB", "11.44 MB", "15.26 MB"};
    verifyTotals(times.at(playing), sizes.at(playing), int(added.size()) + 1);
}

void tst_frmPlaylist::addCancelledAddsNothing()
{
    const QString a = track("a.mp3");
    QVERIFY(openEditor(lines({a, ""})));
    click("imgAdd");   // no answer queued: Cancel
    QCOMPARE(m_dialogs->requests.size(), 1);
    QCOMPARE(entries(), (QStringList{a, ""}));
}

void tst_frmPlaylist::saveUnderProposedName()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    QVERIFY(openEditor(lines({a, "", "", b, ""})));
    const QString own = m_listsDir + "Mix.m3u";
    m_dialogs->answers << QStringList{own};

    click("imgSave");
    QCOMPARE(m_dialogs->requests.size(), 1);
    const FileDialogRequest& request = m_dialogs->requests.first();
    QCOMPARE(request.kind, FileDialogRequest::Save);
    QCOMPARE(request.title, QStringLiteral("Save Playlist As..."));
    QCOMPARE(request.initDir, m_listsDir);
    QCOMPARE(request.fileName, QStringLiteral("Mix"));
    QVERIFY(request.overwritePrompt);
    QCOMPARE(request.defaultExt, QStringLiteral("m3u"));
    QCOMPARE(request.filter, QStringLiteral("MP3 Playlist (*.m3u)"));

    QCOMPARE(entries(), (QStringList{a, b}));
    QCOMPARE(contents(own), lines({a, b}));
    QCOMPARE(QDir(m_listsDir).entryList(QDir::Files), QStringList{"Mix.m3u"});
    QVERIFY(m_messages->shown.isEmpty());
    QCOMPARE(label("lblTracks"), QStringLiteral("Tracks: 2"));
    QCOMPARE(label("lblPlaylistName"), QStringLiteral("Playlist Title: Mix"));
}

void tst_frmPlaylist::saveElsewhereWritesCopy()
{
    const QString a = track("a.mp3");
    QVERIFY(openEditor(lines({a})));
    QVERIFY(writeRaw(m_listsDir + "Party.m3u", "old\r\n"));
    const QString elsewhere = m_dir->filePath("Music/Party.m3u");
    m_dialogs->answers << QStringList{elsewhere};

    click("imgSave");
    QCOMPARE(contents(elsewhere), lines({a}));
    QCOMPARE(contents(m_listsDir + "Party.m3u"), lines({a}));
    QCOMPARE(contents(m_listsDir + "Mix.m3u"), lines({a}));
    QVERIFY(m_messages->shown.isEmpty());
}

void tst_frmPlaylist::saveEmptiedList()
{
    const QString a = track("a.mp3");
    QVERIFY(openEditor(lines({a, ""})));
    QVERIFY(lstPlay()->SetListIndex(0));
    click("cmdRemove");
    const QString own = m_listsDir + "Mix.m3u";
    m_dialogs->answers << QStringList{own};

    click("imgSave");
    QVERIFY(entries().isEmpty());
    QVERIFY(QFile::exists(own));
    QCOMPARE(contents(own), QByteArray());
    QCOMPARE(label("lblTracks"), QStringLiteral("Tracks: 0"));
}

void tst_frmPlaylist::saveCancelledWritesNothing()
{
    const QString a = track("a.mp3");
    const QByteArray file = lines({a, ""});
    QVERIFY(openEditor(file));
    click("imgSave");
    QCOMPARE(m_dialogs->requests.size(), 1);
    QCOMPARE(contents(m_listsDir + "Mix.m3u"), file);
    QVERIFY(m_messages->shown.isEmpty());
}

void tst_frmPlaylist::failedSaveIsReported()
{
    const QString a = track("a.mp3");
    QVERIFY(openEditor(lines({a})));
    const QString nowhere = m_dir->filePath("Gone/Mix.m3u");
    m_dialogs->answers << QStringList{nowhere};

    click("imgSave");
    QCOMPARE(m_messages->shown.size(), 1);
    QVERIFY(m_messages->shown.first().text.contains(nowhere));
    QCOMPARE(m_messages->shown.first().icon, QMessageBox::Warning);
    QCOMPARE(entries(), QStringList{a});
}

void tst_frmPlaylist::closeDeletesWindow()
{
    QVERIFY(openEditor(lines({track("a.mp3")})));
    m_editor->show();
    click("cmdClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_editor.isNull());
}

void tst_frmPlaylist::passInterrupted_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("Remove") << "remove";
    QTest::newRow("Add") << "add";
    QTest::newRow("another pass") << "pass";
    QTest::newRow("window closed") << "close";
}

void tst_frmPlaylist::passInterrupted()
{
    QFETCH(QString, change);
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    const QString c = track("c.mp3");
    QVERIFY(openEditor(lines({a, b, c})));
    m_dialogs->answers << QStringList{a};

    // The change comes while the pass runs: its reads are under way, its sums not yet shown.
    m_editor->UpdatePlaylistTotals();
    QVERIFY(m_editor->totalsRunning());
    if (change == "remove") {
        lstPlay()->SetListIndex(2);
        click("cmdRemove");
    } else if (change == "add") {
        click("imgAdd");
    } else if (change == "pass") {
        m_editor->UpdatePlaylistTotals();
    } else {
        m_editor->close();
    }

    if (change == "close") {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_editor.isNull());
        return;
    }
    if (change == "remove")
        verifyTotals("0:00:08:18", "7.63 MB", 2);
    else if (change == "add")
        verifyTotals("0:00:16:36", "15.26 MB", 4);
    else
        verifyTotals("0:00:12:27", "11.44 MB", 3);
}

void tst_frmPlaylist::focusAloneSelectsNothing()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    QVERIFY(openEditor(lines({a, b})));
    m_editor->show();
    QApplication::setActiveWindow(m_editor);
    QVERIFY(QTest::qWaitForWindowActive(m_editor));
    lstPlay()->setFocus();
    QTRY_VERIFY(lstPlay()->hasFocus());
    QCOMPARE(lstPlay()->ListIndex(), -1);
    for (const char* button : {"cmdDown", "cmdUp", "cmdRemove"})
        click(button);
    QCOMPARE(entries(), (QStringList{a, b}));
    verifyTotals("0:00:08:18", "7.63 MB", 2);
}

void tst_frmPlaylist::longPathScrollsIntoView()
{
    const QString deep = m_dir->filePath(QString("a rather deep folder/").repeated(12) + "the track.mp3");
    QVERIFY(openEditor(lines({track("a.mp3"), deep})));
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));
    QVERIFY(lstPlay()->fontMetrics().horizontalAdvance(deep) > 2 * lstPlay()->width());
    QVERIFY(WholeEntryScrollsIntoView(*lstPlay(), 1));
}

void tst_frmPlaylist::linesThatAreNotUtf8SurviveASave()
{
    // A track whose name is not UTF-8, and a line in another 8-bit encoding naming no file.
    const QByteArray bad = QFile::encodeName(m_dir->filePath("Music")) + "/bad\xff\xfename.mp3";
    {
        std::FILE* file = std::fopen(bad.constData(), "wb");
        QVERIFY(file);
        QCOMPARE(std::fwrite("\xFF\xFB\x90\x64", 1, 4, file), std::size_t(4));
        QCOMPARE(std::fseek(file, kTrackBytes - 1, SEEK_SET), 0);
        QCOMPARE(std::fputc(0, file), 0);
        QCOMPARE(std::fclose(file), 0);
    }
    const QByteArray file = bad + "\r\n/m/Caf\xe9.mp3\r\n";
    QVERIFY(openEditor(file));
    QCOMPARE(entries(), (QStringList{QFile::decodeName(bad), QStringLiteral("/m/Caf\uFFFD.mp3")}));
    verifyTotals("0:00:04:09", "3.81 MB", 2);

    m_dialogs->answers << QStringList{m_listsDir + "Mix.m3u"};
    click("imgSave");
    QCOMPARE(contents(m_listsDir + "Mix.m3u"), file);
}

void tst_frmPlaylist::missingFilesMarkedOnActivation()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    const QString never = m_dir->filePath("Music/never.mp3");
    QVERIFY(openEditor(lines({a, never, b})));
    const auto missing = [this](int row) {
        return lstPlay()->model()->index(row, 0).data(PlaylistModel::MissingRole).toBool();
    };
    const auto tip = [this](int row) { return lstPlay()->model()->index(row, 0).data(Qt::ToolTipRole).toString(); };
    QVERIFY(!missing(0));
    QVERIFY(missing(1));
    QCOMPARE(tip(1), "The file " + never + " does not exist.");

    QVERIFY(QFile::remove(b));
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(m_editor, &activate);
    QVERIFY(!missing(0));
    QVERIFY(missing(2));
    QCOMPARE(tip(2), "The file " + b + " does not exist.");
    QCOMPARE(entries(), QStringList({a, never, b}));
}

void tst_frmPlaylist::undoAndRedoEachChange()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    const QString c = track("c.mp3");
    QVERIFY(openEditor(lines({a, "", b})));
    QVERIFY(ActivateWindow(m_editor));
    const auto undo = [this] { QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier); };
    const auto redo = [this] { QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); };

    // Each step, the list it leaves and its time and track count.
    struct Step {
        QStringList entries;
        QString time;
        int tracks;
    };
    const QList<Step> steps = {
        {{a, "", b}, "0:00:08:18", 3},
        {{a, b, c}, "0:00:12:27", 3},   // Add c, which takes the blank line away
        {{a, c, b}, "0:00:12:27", 3},   // Up on c
        {{a, b, c}, "0:00:12:27", 3},   // Down on c
        {{b, c}, "0:00:08:18", 2},      // Remove a
    };
    const auto verifyStep = [&](int i) {
        QCOMPARE(entries(), steps[i].entries);
        QTRY_COMPARE(label("lblTimeTotal2"), "Playlist Time: " + steps[i].time);
        QTRY_COMPARE(label("lblTracks"), "Tracks: " + QString::number(steps[i].tracks));
    };
    m_dialogs->answers << QStringList{c};
    click("imgAdd");
    verifyStep(1);
    lstPlay()->SetListIndex(2);
    click("cmdUp");
    verifyStep(2);
    click("cmdDown");
    verifyStep(3);
    lstPlay()->SetListIndex(0);
    click("cmdRemove");
    verifyStep(4);

    lstPlay()->setFocus();
    for (int i = 3; i >= 0; --i) {
        undo();
        verifyStep(i);
    }
    undo();   // back at the load: nothing more to undo
    verifyStep(0);
    for (int i = 1; i <= 4; ++i) {
        redo();
        verifyStep(i);
    }
}

void tst_frmPlaylist::saveStartsNewHistory()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    QVERIFY(openEditor(lines({a, "", b, ""})));
    QVERIFY(ActivateWindow(m_editor));
    lstPlay()->setFocus();

    // A cancelled save still cleans up the blank lines, and that can be undone.
    click("imgSave");
    QCOMPARE(entries(), (QStringList{a, b}));
    QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entries(), (QStringList{a, "", b, ""}));
    QTRY_COMPARE(label("lblTracks"), QStringLiteral("Tracks: 4"));
    QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(entries(), (QStringList{a, b}));
    QTRY_COMPARE(label("lblTracks"), QStringLiteral("Tracks: 2"));

    lstPlay()->SetListIndex(0);
    click("cmdRemove");
    m_dialogs->answers << QStringList{m_listsDir + "Mix.m3u"};
    click("imgSave");
    QCOMPARE(contents(m_listsDir + "Mix.m3u"), lines({b}));
    QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entries(), QStringList{b});
    QCOMPARE(contents(m_listsDir + "Mix.m3u"), lines({b}));
}

void tst_frmPlaylist::dragAndDrop()
{
    const QString a = track("a.mp3");
    const QString b = track("b.mp3");
    const QString album = m_dir->filePath("Album");
    QVERIFY(QDir().mkpath(album));
    QVERIFY(makeTrack(album + "/2.mp3"));
    QVERIFY(makeTrack(album + "/1.mp3"));
    QVERIFY(writeRaw(album + "/cover.txt", "x"));
    QVERIFY(openEditor(lines({a, "", b})));
    QVERIFY(ActivateWindow(m_editor));

    // The first entry dragged below the last.
    const auto drag = EntryDrag(lstPlay(), 0);
    DragAnswers answers = DragOnto(lstPlay(), *drag, EntryEdge(lstPlay(), 2, true), Qt::MoveAction);
    QVERIFY(answers.dropped);
    QCOMPARE(entries(), (QStringList{"", b, a}));
    QCOMPARE(lstPlay()->ListIndex(), 2);

    // Appended as Add appends: a track already there comes again, the blank line goes.
    answers = DragOnto(lstPlay(), *FileDrop({a, album}), EntryEdge(lstPlay(), 0, false), Qt::CopyAction);
    QVERIFY(answers.entered);
    QVERIFY(answers.dropped);
    QCOMPARE(entries(), (QStringList{b, a, a, album + "/1.mp3", album + "/2.mp3"}));
    verifyTotals("0:00:20:45", "19.07 MB", 5);

    // A text file is refused and changes nothing.
    answers = DragOnto(lstPlay(), *FileDrop({album + "/cover.txt"}), EntryEdge(lstPlay(), 0, false), Qt::CopyAction);
    QVERIFY(!answers.entered);
    QVERIFY(!answers.dropped);
    QCOMPARE(entries().size(), 5);

    lstPlay()->setFocus();
    QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entries(), (QStringList{"", b, a}));
    verifyTotals("0:00:08:18", "7.63 MB", 3);
    QTest::keyClick(lstPlay(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(entries(), (QStringList{a, "", b}));
}

QTEST_MAIN(tst_frmPlaylist)
#include "tst_frmplaylist.moc"
