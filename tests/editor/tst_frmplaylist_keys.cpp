#include "fakeshell.h"
#include "frmplaylist.h"
#include "imagebutton.h"
#include "keyboardpath.h"
#include "mp3writer.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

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
    QAbstractItemView* list() const { return m_editor->findChild<QAbstractItemView*>("lstPlay"); }
    QString label(const char* name) const { return m_editor->findChild<QLabel*>(name)->text(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeMessageBoxes> m_messages;
    QStringList m_tracks;
    QPointer<frmPlaylist> m_editor;
};

void tst_FrmPlaylistKeys::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_messages = std::make_unique<FakeMessageBoxes>();
    m_tracks.clear();
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
        m_tracks << m_dir->filePath(name);
        QVERIFY(WriteMp3(m_tracks.last(), kTrackBytes));
    }
}

void tst_FrmPlaylistKeys::cleanup()
{
    delete m_editor.data();
    m_messages.reset();
    m_dir.reset();
}

frmPlaylist* tst_FrmPlaylistKeys::openEditor()
{
    const QString path = m_dir->filePath("Mix.m3u");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write((m_tracks.join("\r\n") + "\r\n").toLocal8Bit()) < 0)
        return nullptr;
    file.close();
    m_editor = new frmPlaylist;
    if (!m_editor->LoadPlaylist(m_dir->path() + "/", path, QStringLiteral("Mix")) || !ActivateWindow(m_editor))
        return nullptr;
    if (!QTest::qWaitFor([this] { return !m_editor->totalsRunning(); }))
        return nullptr;
    return m_editor;
}

void tst_FrmPlaylistKeys::tabOrder()
{
    QVERIFY(openEditor());
    const QStringList round = {"cmdUp", "cmdDown", "cmdRemove", "imgAdd", "imgSave", "cmdClose", "lstPlay"};
    QCOMPARE(TabWalk(list(), round.size()), round);
    QCOMPARE(TabWalk(list(), 2, false), QStringList({"cmdClose", "imgSave"}));
}

void tst_FrmPlaylistKeys::imageButtons()
{
    QVERIFY(openEditor());
    const QList<std::pair<const char*, QString>> buttons = {
        {"cmdUp", "Move up"},        {"cmdDown", "Move down"},   {"cmdRemove", "Remove from Playlist"},
        {"imgAdd", "Add Titles to Playlist"}, {"imgSave", "Save changes"}, {"cmdClose", "Close Editor"}};
    for (const auto& [name, toolTip] : buttons) {
        auto* button = m_editor->findChild<ImageButton*>(name);
        QVERIFY2(button, name);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), toolTip);
    }
    // A screen reader names the list too, not just "list".
    QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(list());
    QCOMPARE(entries->text(QAccessible::Name), QStringLiteral("Playlist entries"));
    QVERIFY(!entries->text(QAccessible::Description).isEmpty());
    // Space on the focused Close button closes the editor.
    auto* close = m_editor->findChild<ImageButton*>("cmdClose");
    close->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(close->hasFocus());
    QTest::keyClick(close, Qt::Key_Space);
    QTRY_VERIFY(m_editor.isNull());
}

void tst_FrmPlaylistKeys::listKeys_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("tracks");
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    // Delete leaves the entry that took the deleted one's place selected, for the next Delete.
    QTest::newRow("Delete") << 1 << int(Qt::Key_Delete) << none << QList<int>{0, 2} << 1 << "Tracks: 2";
    QTest::newRow("Delete the first") << 0 << int(Qt::Key_Delete) << none << QList<int>{1, 2} << 0 << "Tracks: 2";
    QTest::newRow("Delete the last") << 2 << int(Qt::Key_Delete) << none << QList<int>{0, 1} << 1 << "Tracks: 2";
    QTest::newRow("Ctrl+Up") << 2 << int(Qt::Key_Up) << ctrl << QList<int>{0, 2, 1} << 1 << "Tracks: 3";
    QTest::newRow("Ctrl+Down") << 0 << int(Qt::Key_Down) << ctrl << QList<int>{1, 0, 2} << 1 << "Tracks: 3";
    QTest::newRow("Ctrl+Up on the first") << 0 << int(Qt::Key_Up) << ctrl << QList<int>{0, 1, 2} << 0 << "Tracks: 3";
    QTest::newRow("Ctrl+Down on the last") << 2 << int(Qt::Key_Down) << ctrl << QList<int>{0, 1, 2} << 2
                                           << "Tracks: 3";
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
    for (int i : order)
        expected << m_tracks.at(i);
    QCOMPARE(Entries(list()), expected);
    QCOMPARE(SelectedRow(list()), selected);
    QTRY_COMPARE(label("lblTracks"), tracks);
}

QTEST_MAIN(tst_FrmPlaylistKeys)
#include "tst_frmplaylist_keys.moc"
