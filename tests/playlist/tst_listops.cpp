/*
 * Checks the list operations on a TextList: moving the selected entry up or down, removing later
 * duplicates, removing duplicates from two lists in step, and removing blank entries. Most checks
 * are table driven: each _data slot fills rows of input, selection and expected result, and QTest
 * runs the matching slot once per row. A TextList is built from the row's entries, and for moves
 * also from its selected index. One operation is applied, and then the items and the selection are
 * compared.
 */
#include "listops.h"
#include "textlist.h"

#include <QTest>

using Entries = QStringList;

class tst_ListOps final : public QObject {
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void clearDoubles_data();
    void clearDoubles();
    void clearDoublesOnLargeList();
    void pairedKeepsListsAligned();
    void clearBlanks_data();
    void clearBlanks();
};

void tst_ListOps::moves_data()
{
    QTest::addColumn<Entries>("before");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<Entries>("after");
    QTest::addColumn<int>("selectedAfter");

    // The selection follows the moved entry. For example, index 1 in a, b, c moves up to give b,
    // a, c with index 0 selected.
    const Entries abc{"a", "b", "c"};
    QTest::newRow("up: second becomes first") << abc << 1 << true << Entries{"b", "a", "c"} << 0;
    QTest::newRow("up: last") << abc << 2 << true << Entries{"a", "c", "b"} << 1;
    // At either end of the list, with no selection (-1) or with a single entry, a move changes
    // nothing and the call still returns 0.
    QTest::newRow("up: first stays") << abc << 0 << true << abc << 0;
    QTest::newRow("up: nothing selected") << abc << -1 << true << abc << -1;
    QTest::newRow("up: only entry") << Entries{"a"} << 0 << true << Entries{"a"} << 0;
    // Moves swap by position, not by value: the b at index 2 trades places with the a at index 1,
    // even though index 0 holds an equal a.
    QTest::newRow("up: equal neighbour") << Entries{"a", "a", "b"} << 2 << true
                                         << Entries{"a", "b", "a"} << 1;
    QTest::newRow("down: first") << abc << 0 << false << Entries{"b", "a", "c"} << 1;
    QTest::newRow("down: second-to-last becomes last") << abc << 1 << false << Entries{"a", "c", "b"} << 2;
    QTest::newRow("down: last stays") << abc << 2 << false << abc << 2;
    QTest::newRow("down: nothing selected") << abc << -1 << false << abc << -1;
    QTest::newRow("down: only entry") << Entries{"a"} << 0 << false << Entries{"a"} << 0;
    // An empty entry moves like any other text.
    QTest::newRow("down: blank entry") << Entries{"", "b"} << 0 << false << Entries{"b", ""} << 1;
}

void tst_ListOps::moves()
{
    QFETCH(Entries, before);
    QFETCH(int, selected);
    QFETCH(bool, up);
    QFETCH(Entries, after);
    QFETCH(int, selectedAfter);

    TextList list(before, selected);
    // Both handlers return a short, and every row expects 0 from them.
    const short result = up ? cmdMoveUp_Click(list) : cmdMoveDown_Click(list);
    QCOMPARE(result, short(0));
    QCOMPARE(list.Items(), after);
    QCOMPARE(list.ListIndex(), selectedAfter);
}

void tst_ListOps::clearDoubles_data()
{
    QTest::addColumn<Entries>("before");
    QTest::addColumn<Entries>("after");

    // The first occurrence of each text stays where it was, and every later equal text is removed.
    QTest::newRow("later copies go, order kept")
        << Entries{"a", "b", "a", "c", "b", "a"} << Entries{"a", "b", "c"};
    // Comparison is exact: texts that differ only in letter case or in a trailing space are all
    // kept.
    QTest::newRow("letter case differs") << Entries{"Song.mp3", "song.mp3", "SONG.MP3"}
                                         << Entries{"Song.mp3", "song.mp3", "SONG.MP3"};
    QTest::newRow("trailing space differs") << Entries{"a", "a "} << Entries{"a", "a "};
    QTest::newRow("adjacent copies") << Entries{"x", "x", "x", "y"} << Entries{"x", "y"};
    // An empty string counts as a text of its own, so only its second occurrence is removed.
    QTest::newRow("empty entries") << Entries{"", "z", ""} << Entries{"", "z"};
    QTest::newRow("no entries") << Entries{} << Entries{};
}

void tst_ListOps::clearDoubles()
{
    QFETCH(Entries, before);
    QFETCH(Entries, after);
    TextList list(before);
    ClearDoubles(list);
    QCOMPARE(list.Items(), after);
}

void tst_ListOps::clearDoublesOnLargeList()
{
    // Every other entry repeats an earlier one: the survivors are the first 10,000 texts.
    Entries before;
    Entries expected;
    // At step i the second entry pushed is entry i / 2, which has always been pushed already (0 at
    // step 0 or 1, 1 at step 2 or 3, and so on). The 20,000 entries therefore shrink to the 10,000
    // distinct texts in their first order.
    for (int i = 0; i < 10000; ++i) {
        const QString text = QStringLiteral("/music/%1.mp3").arg(i);
        expected << text;
        before << text;
        before << QStringLiteral("/music/%1.mp3").arg(i / 2);
    }
    TextList list(before);
    ClearDoubles(list);
    QCOMPARE(list.Items(), expected);
}

void tst_ListOps::pairedKeepsListsAligned()
{
    // Same name from two folders stays twice; the same full path again goes from both lists.
    TextList paths(Entries{"/a/x.mp3", "/b/x.mp3", "/a/y.mp3", "/a/x.mp3", "/b/x.mp3", "/c/z.mp3"});
    TextList names(Entries{"x.mp3", "x.mp3", "y.mp3", "x.mp3", "x.mp3", "z.mp3"});
    // Duplicates are found by full path in the first list, and the same positions are removed from
    // both lists. Rows 3 and 4 repeat rows 0 and 1, so they leave both lists, while x.mp3 stays
    // twice in the names.
    ClearDoublesPaired(paths, names);
    QCOMPARE(paths.Items(), (Entries{"/a/x.mp3", "/b/x.mp3", "/a/y.mp3", "/c/z.mp3"}));
    QCOMPARE(names.Items(), (Entries{"x.mp3", "x.mp3", "y.mp3", "z.mp3"}));

    // The follower's own duplicates are not its business: positions follow the key list.
    TextList keys(Entries{"k1", "k2", "k1", "k3"});
    TextList followers(Entries{"f1", "f2", "f3", "f4"});
    // Only k1 at index 2 repeats, so f3 at index 2 is removed, whatever the followers themselves
    // contain.
    ClearDoublesPaired(keys, followers);
    QCOMPARE(followers.Items(), (Entries{"f1", "f2", "f4"}));
}

void tst_ListOps::clearBlanks_data()
{
    QTest::addColumn<Entries>("before");
    QTest::addColumn<Entries>("after");

    QTest::newRow("blanks anywhere, consecutive ones too")
        << Entries{"", "a", "", "", "b", ""} << Entries{"a", "b"};
    // Only empty strings count as blank; strings made of spaces stay.
    QTest::newRow("spaces are not blank") << Entries{" ", "a", "  "} << Entries{" ", "a", "  "};
    QTest::newRow("only blanks") << Entries{"", "", ""} << Entries{};
    QTest::newRow("none") << Entries{"a", "b"} << Entries{"a", "b"};
}

void tst_ListOps::clearBlanks()
{
    QFETCH(Entries, before);
    QFETCH(Entries, after);
    TextList list(before);
    // ClearBlanks returns how many entries it removed. In the first row that is 6 − 2 = 4.
    QCOMPARE(ClearBlanks(list), int(before.size() - after.size()));
    QCOMPARE(list.Items(), after);
}

QTEST_GUILESS_MAIN(tst_ListOps)
#include "tst_listops.moc"
