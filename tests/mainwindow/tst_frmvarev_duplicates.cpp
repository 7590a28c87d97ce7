/*
 * Checks that Find Duplicates, opened from the playlist's context menu, groups files with
 * identical contents under different names. It also checks that Remove keeps only the group's
 * first entry in both the playlist and the path list. Finally it checks that a single Ctrl+Z
 * restores every removed entry.
 */
#include "mainwindowfixture.h"

#include "contextmenu.h"
#include "duplicatesaction.h"
#include "duplicatesdialog.h"
#include "keyboardpath.h"

#include <QPushButton>
#include <QTreeWidget>

// Find Duplicates through the main window's playlist.
class tst_frmVarevDuplicates final : public QObject {
    Q_OBJECT

private slots:
    void copiesUnderOtherNamesGoAsOneUndoStep();
};

void tst_frmVarevDuplicates::copiesUnderOtherNamesGoAsOneUndoStep()
{
    MainWindowFixture f;
    // Tracks of one length written alike: the same contents under three names.
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        QVERIFY(WriteMp3(f.music + "/" + name, kTrackBytes));
    // d.mp3 is one byte longer, so its contents differ and it must stay out of the duplicate
    // group.
    QVERIFY(WriteMp3(f.music + "/d.mp3", kTrackBytes + 1));
    frmVarev& w = f.load();
    for (int row : {0, 1, 2, 3})
        f.ui->List1->SetSelected(row, true);
    f.ui->cmdAdd->click();
    QVERIFY(ActivateWindow(&w));
    ListBox* playlist = f.ui->List2;
    QCOMPARE(playlist->Items(), (QStringList{"a.mp3", "b.mp3", "c.mp3", "d.mp3"}));

    // The menu is opened on row 2 (c.mp3), yet the dialog must list all three copies, not just the
    // clicked entry.
    QVERIFY(PickFromContextMenu(playlist, 2, "Find &Duplicates..."));
    auto* action = playlist->findChild<DuplicatesAction*>();
    QVERIFY(action != nullptr);
    QTRY_VERIFY(action->dialog() != nullptr && action->dialog()->isVisible());
    auto* tree = action->dialog()->findChild<QTreeWidget*>("tvwDuplicates");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->childCount(), 3);
    QCOMPARE(tree->topLevelItem(0)->child(1)->text(1), QString("b.mp3"));
    // The names differ, so the path column is what shows the copies' full locations and must stay
    // visible.
    QVERIFY(!tree->isColumnHidden(2));
    QCOMPARE(tree->topLevelItem(0)->child(1)->text(2), f.music + "/b.mp3");
    QTest::mouseClick(action->dialog()->findChild<QPushButton*>("cmdRemove"), Qt::LeftButton);
    // Remove keeps a.mp3, the group's first entry, and drops b.mp3 and c.mp3. List3 holds the full
    // paths in playlist order, so it must shrink the same way.
    QCOMPARE(playlist->Items(), (QStringList{"a.mp3", "d.mp3"}));
    QCOMPARE(f.ui->List3->Items(), (QStringList{f.music + "/a.mp3", f.music + "/d.mp3"}));
    // The total falls to the two-track figure; QTRY waits because the label may update after the
    // removal returns.
    QTRY_COMPARE(f.ui->lblTimeTotal2->text(), QString("Playlist Time: 0:00:08:18"));

    QVERIFY(ActivateWindow(&w));
    playlist->setFocus();
    // One Ctrl+Z must bring back both removed entries in their old places, which is what makes the
    // removal a single undo step.
    QTest::keyClick(playlist, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(playlist->Items(), (QStringList{"a.mp3", "b.mp3", "c.mp3", "d.mp3"}));
}

QTEST_MAIN(tst_frmVarevDuplicates)
#include "tst_frmvarev_duplicates.moc"
