/*
 * Tests the playlist editor's keyboard and screen-reader paths. init builds a fresh fixture for
 * every test function and every data row, and openEditor loads the same three tracks into it, so
 * each case starts from the same list. tabOrder walks focus forward and backward from the list,
 * imageButtons checks the buttons' accessible roles and names and closes the editor with Space,
 * and listKeys runs a table of key presses on a chosen row and then compares the order, the
 * selection and the track-count label.
 */
#include "editorfixture.h"
#include "keyboardpath.h"

#include <QAccessible>

// The keyboard path through the playlist editor: Tab, its image buttons, and the keys of its list.
class tst_FrmPlaylistKeys final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tabOrder();
    void imageButtons();
    void listKeys_data();
    void listKeys();

private:
    // The editor, active, on a playlist of a.mp3, b.mp3 and c.mp3 with its totals done.
    frmPlaylist* openEditor();
    QAbstractItemView* list() const { return m_f->controls.lstPlay; }

    // Rebuilt in init, so no test's deletions or moves carry into the next one.
    std::unique_ptr<EditorFixture> m_f;
    QStringList m_tracks;
};

void tst_FrmPlaylistKeys::init()
{
    m_f = std::make_unique<EditorFixture>();
    // listKeys maps its order indices into this list, so it must keep the same order as the lines
    // openEditor writes.
    m_tracks = {m_f->track("a.mp3"), m_f->track("b.mp3"), m_f->track("c.mp3")};
}

void tst_FrmPlaylistKeys::cleanup()
{
    // Drops the fixture after each test, so nothing it built lives on into the next init.
    m_f.reset();
}

frmPlaylist* tst_FrmPlaylistKeys::openEditor()
{
    // Each track gets its own CRLF-ended line. If the open fails or the window cannot be
    // activated, the result is null, which the callers' QVERIFY turns into a failure.
    if (!m_f->open((m_tracks.join("\r\n") + "\r\n").toLocal8Bit()) || !ActivateWindow(m_f->editor))
        return nullptr;
    return m_f->editor;
}

void tst_FrmPlaylistKeys::tabOrder()
{
    QVERIFY(openEditor());
    // There are seven names and the last is lstPlay again, so walking this many Tab steps from the
    // list shows that the round closes on itself.
    const QStringList round = {"cmdUp", "cmdDown", "cmdRemove", "imgAdd", "imgSave", "cmdClose", "lstPlay"};
    QCOMPARE(TabWalk(list(), round.size()), round);
    // With false the walk runs the other way: two steps back from the list reach cmdClose and then
    // imgSave, the round's tail in reverse.
    QCOMPARE(TabWalk(list(), 2, false), QStringList({"cmdClose", "imgSave"}));
}

void tst_FrmPlaylistKeys::imageButtons()
{
    QVERIFY(openEditor());
    const EditorFixture::Controls& c = m_f->controls;
    const QList<std::pair<ImageButton*, QString>> buttons = {
        {c.cmdUp, "Move up"},         {c.cmdDown, "Move down"},     {c.cmdRemove, "Remove from Playlist"},
        {c.imgAdd, "Add Titles to Playlist"}, {c.imgSave, "Save changes"}, {c.cmdClose, "Close Editor"}};
    // Every button must report the Button role and carry the listed text as its accessible name.
    for (const auto& [button, toolTip] : buttons) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), toolTip);
    }
    // A screen reader names the list too, not just "list".
    QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(list());
    QCOMPARE(entries->text(QAccessible::Name), QStringLiteral("Playlist entries"));
    QVERIFY(!entries->text(QAccessible::Description).isEmpty());
    // Space on the focused Close button closes the editor.
    ImageButton* close = c.cmdClose;
    close->setFocus(Qt::TabFocusReason);
    // Focus is awaited first so that the Space press reaches the button.
    QTRY_VERIFY(close->hasFocus());
    QTest::keyClick(close, Qt::Key_Space);
    // The fixture's editor pointer turns null once the window is gone, which shows that Space
    // closed it.
    QTRY_VERIFY(m_f->editor.isNull());
}

void tst_FrmPlaylistKeys::listKeys_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("tracks");
    // Default-constructed flags mean no modifier.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    // Delete leaves the entry that took the deleted one's place selected, for the next Delete.
    QTest::newRow("Delete") << 1 << int(Qt::Key_Delete) << none << QList<int>{0, 2} << 1 << "Tracks: 2";
    QTest::newRow("Delete the first") << 0 << int(Qt::Key_Delete) << none << QList<int>{1, 2} << 0 << "Tracks: 2";
    // Nothing takes the last entry's place, so the selection moves up to row 1.
    QTest::newRow("Delete the last") << 2 << int(Qt::Key_Delete) << none << QList<int>{0, 1} << 1 << "Tracks: 2";
    QTest::newRow("Ctrl+Up") << 2 << int(Qt::Key_Up) << ctrl << QList<int>{0, 2, 1} << 1 << "Tracks: 3";
    QTest::newRow("Ctrl+Down") << 0 << int(Qt::Key_Down) << ctrl << QList<int>{1, 0, 2} << 1 << "Tracks: 3";
    // A move past either end changes neither the order nor the selection.
    QTest::newRow("Ctrl+Up on the first") << 0 << int(Qt::Key_Up) << ctrl << QList<int>{0, 1, 2} << 0 << "Tracks: 3";
    QTest::newRow("Ctrl+Down on the last") << 2 << int(Qt::Key_Down) << ctrl << QList<int>{0, 1, 2} << 2
                                           << "Tracks: 3";
    // A row of -1 means no selection. With nothing selected, no key changes the list and nothing
    // becomes selected.
    QTest::newRow("Delete, nothing selected") << -1 << int(Qt::Key_Delete) << none << QList<int>{0, 1, 2} << -1
                                              << "Tracks: 3";
    QTest::newRow("Ctrl+Up, nothing selected") << -1 << int(Qt::Key_Up) << ctrl << QList<int>{0, 1, 2} << -1
                                               << "Tracks: 3";
    QTest::newRow("Ctrl+Down, nothing selected") << -1 << int(Qt::Key_Down) << ctrl << QList<int>{0, 1, 2} << -1
                                                 << "Tracks: 3";
}

void tst_FrmPlaylistKeys::listKeys()
{
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QList<int>, order);
    QFETCH(int, selected);
    QFETCH(QString, tracks);
    QVERIFY(openEditor());
    SelectRow(list(), row);
    list()->setFocus();
    QTRY_VERIFY(list()->hasFocus());
    QTest::keyClick(list(), Qt::Key(key), modifiers);

    QStringList expected;
    // The order indices pick tracks from m_tracks; for example, {0, 2} expects a then c.
    for (int i : order)
        expected << m_tracks.at(i);
    QCOMPARE(Entries(list()), expected);
    QCOMPARE(SelectedRow(list()), selected);
    // Polled, because the label may update after the key has been handled.
    QTRY_COMPARE(m_f->controls.lblTracks->text(), tracks);
}

QTEST_MAIN(tst_FrmPlaylistKeys)
#include "tst_frmplaylist_keys.moc"
