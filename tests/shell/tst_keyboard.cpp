/*
 * Tests keyboard focus and accessibility for image buttons, the focus ring and the list box's key
 * bindings. Panel and ListPanel each build a fixed window layout. Every test makes its own
 * fixture, then waits for the window to be active or the list to hold focus before sending any
 * keys, because QTest key events only make sense once focus has settled. Expected behaviour is
 * read back through QSignalSpy counts, the focus widget, grabbed pixels and the list's own index
 * and items.
 */
#include "focusring.h"
#include "imagebutton.h"
#include "listbox.h"
#include "windowsetup.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A window with a text box, a list and two image buttons, shown and active.
struct Panel {
    // Declared first so it is built before the children below, which are parented to it. Those
    // children are deleted with it, so the raw pointers need no cleanup.
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QListWidget* list = new QListWidget(&window);
    ImageButton* up = new ImageButton(QStringLiteral(":/images/up.svg"), QStringLiteral("Move up"), &window);
    ImageButton* down = new ImageButton(QStringLiteral(":/images/down.svg"), QStringLiteral("Move down"), &window);
    // Child of the same window; focusRingFollowsFocus expects it to surround whichever control in
    // this window has focus.
    FocusRing* ring = new FocusRing(&window);

    Panel()
    {
        window.resize(300, 200);
        edit->setGeometry(10, 10, 150, 24);
        list->setGeometry(10, 50, 150, 120);
        list->addItems({"a", "b", "c"});
        up->setGeometry(200, 50, 32, 32);
        down->setGeometry(200, 100, 32, 32);
    }

    bool activate()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        // Returns false if the platform never activates the window, so callers wrap this in
        // QVERIFY rather than testing keys on an inactive window.
        return QTest::qWaitForWindowActive(&window);
    }
};

// A list of a, b and c with the playlist keys, and Enter pressing Open; Remove removes the
// selected entry.
struct ListPanel {
    QWidget window;
    ListBox* list = new ListBox(&window);
    ImageButton* remove = new ImageButton(QStringLiteral(":/images/remove.svg"), QStringLiteral("Remove"), &window);
    ImageButton* up = new ImageButton(QStringLiteral(":/images/up.svg"), QStringLiteral("Move up"), &window);
    ImageButton* down = new ImageButton(QStringLiteral(":/images/down.svg"), QStringLiteral("Move down"), &window);
    ImageButton* open = new ImageButton(QStringLiteral(":/images/edit.svg"), QStringLiteral("Open"), &window);

    ListPanel()
    {
        window.resize(300, 200);
        list->setGeometry(10, 10, 150, 120);
        for (const char* text : {"a", "b", "c"})
            list->AddItem(QLatin1String(text));
        // Per deleteSelectsNext, Delete on a selected entry removes it through this wiring.
        ConnectPlaylistKeys(list, remove, up, down);
        for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter})
            PressOnListKey(list, QKeySequence(enter), open, NoneSelected::TakeFirst);
        // Removes whatever is selected at click time; deleteSelectsNext expects the Remove button
        // to leave nothing selected afterwards.
        QObject::connect(remove, &ImageButton::clicked, list, [this] { list->RemoveItem(list->ListIndex()); });
    }

    bool focusList()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        list->setFocus(Qt::TabFocusReason);
        // Polls until focus actually arrives or the default timeout expires, returning false on
        // timeout.
        return QTest::qWaitFor([this] { return list->hasFocus(); });
    }
};

QColor highlight(const QWidget* widget) { return widget->palette().color(QPalette::Highlight); }

} // namespace

class tst_Keyboard final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void accessibleNameIsToolTip();
    void accessiblePress();
    void keys_data();
    void keys();
    void tabReachesButtonClickKeepsFocus();
    void focusOutline();
    void focusRingFollowsFocus();
    void focusRingHiddenWithoutFocus();
    void firstKeyTakesFirstEntry_data();
    void firstKeyTakesFirstEntry();
    void deleteSelectsNext_data();
    void deleteSelectsNext();
};

void tst_Keyboard::initTestCase()
{
    // Any warning about a missing resource file fails the test, so a wrong image path in an
    // ImageButton is caught rather than just logged.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Cannot open file ':/")));
}

void tst_Keyboard::accessibleNameIsToolTip()
{
    ImageButton button(QStringLiteral(":/images/save.svg"), QStringLiteral("Save Playlist"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Save Playlist"));
    QVERIFY(iface->state().focusable);

    // A changed tool tip is announced too.
    button.setToolTip(QStringLiteral("Save changes"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Save changes"));
}

void tst_Keyboard::accessiblePress()
{
    ImageButton button(QStringLiteral(":/images/add.svg"), QStringLiteral("Add"));
    QSignalSpy clicked(&button, &ImageButton::clicked);
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&button)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Polls in case the click signal is emitted after doAction returns.
    QTRY_COMPARE(clicked.count(), 1);

    button.setEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Gives a late click from the disabled button time to arrive before asserting that the count
    // is still 1.
    QTest::qWait(300);
    QCOMPARE(clicked.count(), 1);
}

void tst_Keyboard::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true << 1;
    // Keypad Enter is sent with KeypadModifier, as the keypad key arrives in real use.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true << 1;
    // Rows with 0 clicks: Ctrl+Return, Escape and letters must not press the button, and neither
    // does any key on a disabled button.
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << true << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true << 0;
    QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << true << 0;
    QTest::newRow("Space, disabled") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false << 0;
    QTest::newRow("Return, disabled") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << 0;
}

void tst_Keyboard::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    Panel panel;
    QVERIFY(panel.activate());
    panel.up->setFocus();
    QTRY_VERIFY(panel.up->hasFocus());
    // Disabled only after focus was confirmed, so the disabled rows still send the key to the same
    // widget.
    panel.up->setEnabled(enabled);
    QSignalSpy clicked(panel.up, &ImageButton::clicked);
    QTest::keyClick(panel.up, Qt::Key(key), modifiers);
    QCOMPARE(clicked.count(), clicks);
}

void tst_Keyboard::tabReachesButtonClickKeepsFocus()
{
    Panel panel;
    QVERIFY(panel.activate());
    panel.list->setFocus();
    QTRY_VERIFY(panel.list->hasFocus());
    QTest::keyClick(panel.list, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), panel.up);
    QTest::keyClick(panel.up, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), panel.down);

    // A mouse click presses the button but leaves the keys with the list.
    panel.list->setFocus();
    QSignalSpy clicked(panel.up, &ImageButton::clicked);
    QTest::mouseClick(panel.up, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // A focus change would show up here, so the button must not steal focus when clicked with the
    // mouse.
    QCOMPARE(QApplication::focusWidget(), panel.list);
}

void tst_Keyboard::focusOutline()
{
    Panel panel;
    QVERIFY(panel.activate());
    // Samples the two leftmost columns and the rightmost column at mid height. Unfocused, none of
    // them may match the highlight; focused, all must, so the outline is at least two pixels thick
    // on the left.
    const auto edgeColours = [&panel] {
        const QImage image = panel.up->grab().toImage();
        const int middle = image.height() / 2;
        return QList<QColor>{image.pixelColor(0, middle), image.pixelColor(1, middle),
                             image.pixelColor(image.width() - 1, middle)};
    };
    for (const QColor& colour : edgeColours())
        QVERIFY(colour != highlight(panel.up));

    panel.up->setFocus();
    QTRY_VERIFY(panel.up->hasFocus());
    for (const QColor& colour : edgeColours())
        QCOMPARE(colour, highlight(panel.up));
}

void tst_Keyboard::focusRingFollowsFocus()
{
    Panel panel;
    QVERIFY(panel.activate());
    const auto ringAround = [&panel](const QWidget* control) {
        if (!panel.ring->isVisible())
            return false;
        // Maps the ring into window coordinates so it can be compared with the control's geometry,
        // which is already relative to the window.
        const QRect ring(panel.ring->mapTo(&panel.window, QPoint()), panel.ring->size());
        // The ring must enclose the control and be strictly larger, so a ring that only matches
        // the control's edges fails.
        return ring.contains(control->geometry()) && ring != control->geometry();
    };

    panel.list->setFocus();
    QTRY_VERIFY(ringAround(panel.list));
    // The band just outside the list is drawn in the selection colour.
    const QImage shot = panel.window.grab().toImage();
    // One pixel left of the list, at its vertical middle: inside the ring's band but outside the
    // list.
    const QPoint outside(panel.list->geometry().left() - 1, panel.list->geometry().center().y());
    QCOMPARE(shot.pixelColor(outside), highlight(panel.list));

    panel.edit->setFocus();
    QTRY_VERIFY(ringAround(panel.edit));
    // An image button draws its own outline.
    panel.up->setFocus();
    // Because the button draws its own outline, the ring hides instead of drawing a second one.
    QTRY_VERIFY(!panel.ring->isVisible());

    // Focus in another window is not this window's to show.
    panel.list->setFocus();
    QTRY_VERIFY(ringAround(panel.list));
    QWidget other;
    auto* otherEdit = new QLineEdit(&other);
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    otherEdit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), otherEdit);
    // The ring is checked right after focus reached the other window.
    QVERIFY(!panel.ring->isVisible());
}

void tst_Keyboard::focusRingHiddenWithoutFocus()
{
    // A window whose focus is nowhere yet shows no ring, not even in a corner.
    QWidget window;
    window.resize(300, 200);
    auto* ring = new FocusRing(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Guards the premise: if something already had focus, the hidden ring would prove nothing.
    QVERIFY(!QApplication::focusWidget());
    QVERIFY(!ring->isVisible());
}

void tst_Keyboard::firstKeyTakesFirstEntry_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("opened");
    // A default-constructed value means no modifiers.
    const Qt::KeyboardModifiers none;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << 0 << 0;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << 0 << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0 << 1;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << 0 << 0;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << 0 << 0;
    // Keys that change the list act on a selected entry only.
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << -1 << 0;
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier) << -1 << 0;
    QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ControlModifier) << -1 << 0;
}

void tst_Keyboard::firstKeyTakesFirstEntry()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, selected);
    QFETCH(int, opened);
    ListPanel panel;
    QVERIFY(panel.focusList());
    // Focus alone selects nothing.
    QCOMPARE(panel.list->ListIndex(), -1);
    QSignalSpy clicks(panel.list, &ListBox::Click);
    QSignalSpy opens(panel.open, &ImageButton::clicked);
    QTest::keyClick(panel.list, Qt::Key(key), modifiers);
    QCOMPARE(panel.list->ListIndex(), selected);
    // Click fires once exactly when the key took a selection, and not at all otherwise.
    QCOMPARE(clicks.count(), selected < 0 ? 0 : 1);
    QCOMPARE(opens.count(), opened);
    // No row may reorder or remove an entry, because nothing was selected when the key arrived.
    QCOMPARE(panel.list->Items(), QStringList({"a", "b", "c"}));
}

void tst_Keyboard::deleteSelectsNext_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("selected");
    // After a delete, the entry that moved into the freed row is selected; for example, deleting b
    // from a,b,c leaves a,c with c at index 1. Deleting the last entry selects the new last. In
    // "all", the fourth Delete finds an empty list and leaves -1.
    QTest::newRow("middle") << 1 << 1 << QStringList{"a", "c"} << 1;
    QTest::newRow("middle, twice") << 1 << 2 << QStringList{"a"} << 0;
    QTest::newRow("first, twice") << 0 << 2 << QStringList{"c"} << 0;
    QTest::newRow("last") << 2 << 1 << QStringList{"a", "b"} << 1;
    QTest::newRow("all") << 0 << 4 << QStringList{} << -1;
}

void tst_Keyboard::deleteSelectsNext()
{
    QFETCH(int, row);
    QFETCH(int, presses);
    QFETCH(QStringList, entries);
    QFETCH(int, selected);
    ListPanel panel;
    QVERIFY(panel.focusList());
    panel.list->SetListIndex(row);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(panel.list, Qt::Key_Delete);
    QCOMPARE(panel.list->Items(), entries);
    QCOMPARE(panel.list->ListIndex(), selected);

    // The Remove button itself leaves nothing selected.
    if (panel.list->ListCount() > 0) {
        panel.remove->click();
        QCOMPARE(panel.list->ListIndex(), -1);
    }
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
