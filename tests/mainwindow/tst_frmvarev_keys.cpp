/*
 * Drives the main window by keyboard and accessibility queries: the Tab round, image buttons'
 * roles and names, lists' accessible names, and playlist editing keys. It also covers Enter in My
 * Playlists and Space in the track list. Each test builds its own MainWindowFixture and loads a
 * fresh window. The data-driven tests take their rows from the matching _data slot through QFETCH.
 * loadWithPlaylist is the shared setup for tests that need a filled playlist; those tests check
 * the active window themselves.
 */
#include "mainwindowfixture.h"

#include "keyboardpath.h"
#include "textbox.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMap>

// The keyboard path through the main window: Tab, the image buttons' names and keys, and the
// keys of the playlist and of My Playlists.
class tst_FrmVarevKeys final : public QObject {
    Q_OBJECT

private slots:
    void tabOrder();
    void imageButtons_data();
    void imageButtons();
    void returnPressesFocusedButton();
    void listsNamedByCaptions_data();
    void listsNamedByCaptions();
    void playlistKeys_data();
    void playlistKeys();
    void enterOpensEditor_data();
    void enterOpensEditor();
    void spaceTicksFirstTrack();

private:
    // The main window with a.mp3, b.mp3 and c.mp3 in its playlist, active.
    static frmVarev& loadWithPlaylist(MainWindowFixture& f);
};

// Looks up a child of window by object name as type T; findChild yields nullptr when no such child
// exists.
template <typename T = QWidget>
static T* control(QWidget& window, const char* name)
{
    return window.findChild<T*>(QLatin1String(name));
}

// Writes three tracks of equal size, so each adds the same time. Ticking chkSelect before cmdAdd
// is what puts all three in the playlist, as the callers' entry counts confirm.
frmVarev& tst_FrmVarevKeys::loadWithPlaylist(MainWindowFixture& f)
{
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        WriteMp3(f.music + "/" + name, kTrackBytes);
    frmVarev& w = f.load();
    f.ui->chkSelect->click();
    f.ui->cmdAdd->click();
    ActivateWindow(&w);
    return w;
}

void tst_FrmVarevKeys::tabOrder()
{
    MainWindowFixture f;
    frmVarev& w = f.load();
    QVERIFY(ActivateWindow(&w));
    // The walk starts on Drive1 and ends on Drive1 again, so it also checks that Tab wraps round
    // to its start.
    const QStringList round = {"Dir1",    "List1",    "chkSelect", "Text1",    "cmdAdd",  "List2",    "cmdUp",
                               "cmdDown", "cmdRemove", "cmdClear", "cmdSave",  "lstPlay", "imgDelete", "imgPlay",
                               "imgEdit", "imgClose", "imgHelp",   "Command1", "Drive1"};
    QCOMPARE(TabWalk(f.ui->Drive1, round.size()), round);
    // Shift+Tab goes the same round backwards.
    QCOMPARE(TabWalk(control(w, "imgHelp"), 3, false), QStringList({"imgClose", "imgEdit", "imgPlay"}));
}

void tst_FrmVarevKeys::imageButtons_data()
{
    // Each row pairs an image button's object name with the text it must give both as tooltip and
    // as accessible name.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("cmdAdd") << "cmdAdd" << "Add Selected to Playlist";
    QTest::newRow("cmdUp") << "cmdUp" << "Move up";
    QTest::newRow("cmdDown") << "cmdDown" << "Move down";
    QTest::newRow("cmdRemove") << "cmdRemove" << "Remove from Playlist";
    QTest::newRow("cmdClear") << "cmdClear" << "Clear Playlist";
    QTest::newRow("cmdSave") << "cmdSave" << "Save Playlist";
    QTest::newRow("imgDelete") << "imgDelete" << "Delete Playlist";
    QTest::newRow("imgPlay") << "imgPlay" << "Play";
    QTest::newRow("imgEdit") << "imgEdit" << "Edit Playlist";
    QTest::newRow("imgClose") << "imgClose" << "Close";
    QTest::newRow("imgHelp") << "imgHelp" << "Help";
    QTest::newRow("Command1") << "Command1" << "About";
}

void tst_FrmVarevKeys::imageButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    MainWindowFixture f;
    frmVarev& w = f.load();
    auto* button = w.findChild<ImageButton*>(name);
    QVERIFY(button);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), toolTip);
    QCOMPARE(button->toolTip(), toolTip);
    // Being focusable is what puts the image button in the Tab round checked by tabOrder.
    QVERIFY(iface->state().focusable);
}

void tst_FrmVarevKeys::returnPressesFocusedButton()
{
    MainWindowFixture f;
    frmVarev& w = loadWithPlaylist(f);
    QVERIFY(QApplication::activeWindow() == &w);
    auto* playlist = f.ui->List2;
    QCOMPARE(Entries(playlist).size(), 3);
    auto* clear = f.ui->cmdClear;
    // TabFocusReason makes it look as if Tab reached the button; QTRY_VERIFY waits because focus
    // arrives through the event loop.
    clear->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(clear->hasFocus());
    QTest::keyClick(clear, Qt::Key_Return);
    QCOMPARE(Entries(playlist), QStringList());
    // With the playlist empty, the label keeps its prefix but shows no time.
    QCOMPARE(f.ui->lblTimeTotal2->text(), QStringLiteral("Playlist Time: "));
}

void tst_FrmVarevKeys::listsNamedByCaptions_data()
{
    QTest::addColumn<QString>("name");
    // caption is the text each control must give as its accessible name.
    QTest::addColumn<QString>("caption");
    QTest::newRow("drive list") << "Drive1" << "Drive";
    QTest::newRow("folder tree") << "Dir1" << "Folders";
    QTest::newRow("track list") << "List1" << "Tracks";
    QTest::newRow("playlist") << "List2" << "Playlist";
    QTest::newRow("My Playlists") << "lstPlay" << "My Playlists";
    QTest::newRow("Track Stats") << "Text1" << "Track Stats";
}

void tst_FrmVarevKeys::listsNamedByCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    MainWindowFixture f;
    frmVarev& w = f.load();
    // control takes a C string, so the fetched name goes through Latin-1.
    QWidget* widget = control(w, name.toLatin1().constData());
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(reader);
    QCOMPARE(widget->accessibleName(), caption);
    // On Linux a drop-down list's name is its current entry; the others say their own.
    if (!qobject_cast<QComboBox*>(widget))
        QCOMPARE(reader->text(QAccessible::Name), caption);
    // Each control must also carry a non-empty accessible description.
    QVERIFY(!reader->text(QAccessible::Description).isEmpty());
}

void tst_FrmVarevKeys::playlistKeys_data()
{
    // focus is the object name of the widget that gets the key; row is the playlist row selected
    // first and selected the row expected afterwards, -1 meaning none. time is the expected label
    // text.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("time");
    // A default-constructed set holds no modifiers.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    const QStringList abc = {"a.mp3", "b.mp3", "c.mp3"};
    // three is the total for the three equal tracks; two is the total after one of them is gone.
    const QString three = "Playlist Time: 0:00:12:27";
    const QString two = "Playlist Time: 0:00:08:18";
    // Delete leaves the entry that took the deleted one's place selected, for the next Delete.
    QTest::newRow("Delete") << "List2" << 1 << int(Qt::Key_Delete) << none
                            << QStringList{"a.mp3", "c.mp3"} << 1 << two;
    // Deleting row 2, the last, selects row 1, the new last entry.
    QTest::newRow("Delete the last") << "List2" << 2 << int(Qt::Key_Delete) << none
                                     << QStringList{"a.mp3", "b.mp3"} << 1 << two;
    // Ctrl+Up swaps the selected entry with the one above, and the selection moves with it to row
    // 0. The total time is unchanged.
    QTest::newRow("Ctrl+Up") << "List2" << 1 << int(Qt::Key_Up) << ctrl << QStringList{"b.mp3", "a.mp3", "c.mp3"}
                             << 0 << three;
    QTest::newRow("Ctrl+Down") << "List2" << 1 << int(Qt::Key_Down) << ctrl
                               << QStringList{"a.mp3", "c.mp3", "b.mp3"} << 2 << three;
    // At either end the move has nowhere to go, so order and selection stay as they were.
    QTest::newRow("Ctrl+Up on the first") << "List2" << 0 << int(Qt::Key_Up) << ctrl << abc << 0 << three;
    QTest::newRow("Ctrl+Down on the last") << "List2" << 2 << int(Qt::Key_Down) << ctrl << abc << 2 << three;
    // With nothing selected, Delete and the Ctrl+arrow moves change nothing and leave no
    // selection.
    QTest::newRow("Delete, nothing selected") << "List2" << -1 << int(Qt::Key_Delete) << none << abc << -1 << three;
    QTest::newRow("Ctrl+Up, nothing selected") << "List2" << -1 << int(Qt::Key_Up) << ctrl << abc << -1 << three;
    QTest::newRow("Ctrl+Down, nothing selected") << "List2" << -1 << int(Qt::Key_Down) << ctrl << abc << -1 << three;
    // Plain arrows still only move the selection.
    QTest::newRow("Up") << "List2" << 1 << int(Qt::Key_Up) << none << abc << 0 << three;
    // The keys belong to the playlist: pressed in another control they leave it alone.
    QTest::newRow("Delete in the track list") << "List1" << 1 << int(Qt::Key_Delete) << none << abc << 1 << three;
    QTest::newRow("Ctrl+Up in My Playlists") << "lstPlay" << 1 << int(Qt::Key_Up) << ctrl << abc << 1 << three;
}

void tst_FrmVarevKeys::playlistKeys()
{
    QFETCH(QString, focus);
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, entries);
    QFETCH(int, selected);
    QFETCH(QString, time);
    MainWindowFixture f;
    frmVarev& w = loadWithPlaylist(f);
    QVERIFY(QApplication::activeWindow() == &w);
    auto* playlist = f.ui->List2;
    auto* timeLabel = f.ui->lblTimeTotal2;
    // Waiting for the three-track total first means the final time check measures only the key's
    // effect.
    QTRY_COMPARE(timeLabel->text(), QStringLiteral("Playlist Time: 0:00:12:27"));

    SelectRow(playlist, row);
    QWidget* target = w.findChild<QWidget*>(focus);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    // The key travels through the data table as an int and is cast back to Qt::Key here.
    QTest::keyClick(target, Qt::Key(key), modifiers);

    QCOMPARE(Entries(playlist), entries);
    QCOMPARE(SelectedRow(playlist), selected);
    QTRY_COMPARE(timeLabel->text(), time);
}

void tst_FrmVarevKeys::enterOpensEditor_data()
{
    // row is the My Playlists row selected before the key, -1 for none; opened is the playlist the
    // editor must show.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("opened");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1 << "Rock";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1 << "Rock";
    // Focus alone selects nothing, so the first Enter takes the first playlist.
    QTest::newRow("Return, nothing selected") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << -1 << "Jazz";
}

void tst_FrmVarevKeys::enterOpensEditor()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, row);
    QFETCH(QString, opened);
    MainWindowFixture f;
    // Each saved playlist becomes an .m3u file in the lists folder, one full track path per
    // CRLF-ended line.
    QVERIFY(QDir().mkpath(f.listsDir()));
    QVERIFY(WriteMp3(f.music + "/a.mp3", kTrackBytes));
    QVERIFY(WriteMp3(f.music + "/b.mp3", kTrackBytes));
    const QMap<QString, QStringList> playlists = {{"Jazz", {f.music + "/b.mp3"}},
                                                  {"Rock", {f.music + "/a.mp3", f.music + "/b.mp3"}}};
    // QMap iterates in key order, Jazz then Rock, which is also the order My Playlists must list
    // them in.
    for (auto playlist = playlists.cbegin(); playlist != playlists.cend(); ++playlist) {
        QFile file(f.listsDir() + playlist.key() + ".m3u");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((playlist.value().join("\r\n") + "\r\n").toLocal8Bit());
    }
    frmVarev& w = f.load();
    QVERIFY(ActivateWindow(&w));
    auto* saved = f.ui->lstPlay;
    QCOMPARE(Entries(saved), QStringList({"Jazz", "Rock"}));
    // Row 1 is Rock; with -1 nothing is selected before the key.
    SelectRow(saved, row);
    saved->setFocus();
    QTRY_VERIFY(saved->hasFocus());
    QTest::keyClick(saved, Qt::Key(key), modifiers);

    auto* editor = w.findChild<QWidget*>(QStringLiteral("frmPlaylist"));
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    // The opened playlist ends up selected, so with no prior selection the index becomes 0, Jazz's
    // row.
    QCOMPARE(saved->ListIndex(), saved->Items().indexOf(opened));
    // The editor's own lstPlay must hold exactly the paths written to that playlist's file.
    QCOMPARE(Entries(editor->findChild<QAbstractItemView*>("lstPlay")), playlists.value(opened));
    QCOMPARE(editor->findChild<QLabel*>("lblPlaylistName")->text(), "Playlist Title: " + opened);
    // Opening the editor must not raise any message box.
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_FrmVarevKeys::spaceTicksFirstTrack()
{
    MainWindowFixture f;
    QVERIFY(WriteMp3(f.music + "/a.mp3", kTrackBytes));
    QVERIFY(WriteMp3(f.music + "/b.mp3", kTrackBytes));
    frmVarev& w = f.load();
    QVERIFY(ActivateWindow(&w));
    auto* tracks = f.ui->List1;
    tracks->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(tracks->hasFocus());
    // Focus alone selects nothing, so the list index starts at -1.
    QCOMPARE(tracks->ListIndex(), -1);

    // As a click on its box: the first track is ticked, selected and its stats shown.
    QTest::keyClick(tracks, Qt::Key_Space);
    QVERIFY(tracks->Selected(0));
    QVERIFY(!tracks->Selected(1));
    QCOMPARE(tracks->ListIndex(), 0);
    // The stats box starts with a Results line and then the track's name, each ending in CRLF.
    QVERIFY(w.findChild<TextBox*>("Text1")->Text().startsWith("Results:\r\na.mp3\r\n"));
    // The next Space unticks it again.
    QTest::keyClick(tracks, Qt::Key_Space);
    QVERIFY(!tracks->Selected(0));
    // Unticking clears the tick but leaves the current index on the first track.
    QCOMPARE(tracks->ListIndex(), 0);
}

QTEST_MAIN(tst_FrmVarevKeys)
#include "tst_frmvarev_keys.moc"
