#include "editorfixture.h"

#include "contextmenu.h"
#include "duplicatesaction.h"
#include "duplicatesdialog.h"
#include "keyboardpath.h"

#include <QPushButton>
#include <QTreeWidget>

// Find Duplicates through the editor's list, where one path may stand twice.
class tst_frmPlaylistDuplicates final : public QObject {
    Q_OBJECT

private slots:
    void samePathAndSameTagsGoAsOneUndoStep();
};

void tst_frmPlaylistDuplicates::samePathAndSameTagsGoAsOneUndoStep()
{
    EditorFixture f;
    const QString a = f.music + "/a.mp3";
    const QString b = f.music + "/Live/b.mp3";
    const QString c = f.music + "/c.mp3";
    QVERIFY(QDir().mkpath(f.music + "/Live"));
    // b is another encoding of a: other bytes, the same tags, a third of a second longer.
    QVERIFY(WriteTaggedMp3AtBytes(QFile::encodeName(a), "Song", "Band", 383));
    QVERIFY(WriteTaggedMp3AtBytes(QFile::encodeName(b), "Song", "Band", 396));
    QVERIFY(WriteTaggedMp3AtBytes(QFile::encodeName(c), "Other Song", "Band", 383));
    const QByteArray lines = (a + "\r\n" + b + "\r\n" + c + "\r\n" + a + "\r\n").toLocal8Bit();
    frmPlaylist* editor = f.open(lines);
    QVERIFY(editor != nullptr);
    QVERIFY(ActivateWindow(editor));
    ListBox* list = f.controls.lstPlay;

    QVERIFY(PickFromContextMenu(list, 0, "Find &Duplicates..."));
    auto* action = list->findChild<DuplicatesAction*>();
    QVERIFY(action != nullptr);
    QTRY_VERIFY(action->dialog() != nullptr && action->dialog()->isVisible());
    auto* tree = action->dialog()->findChild<QTreeWidget*>("tvwDuplicates");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QString("The same file: 2 entries"));
    QCOMPARE(tree->topLevelItem(1)->text(0), QString("The same title and artist: 2 entries"));
    // The editor names entries by their paths: no second column of them.
    QVERIFY(tree->isColumnHidden(2));
    QTest::mouseClick(action->dialog()->findChild<QPushButton*>("cmdRemove"), Qt::LeftButton);
    QCOMPARE(f.entries(), (QStringList{a, c}));

    QVERIFY(ActivateWindow(editor));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.entries(), (QStringList{a, b, c, a}));
}

QTEST_MAIN(tst_frmPlaylistDuplicates)
#include "tst_frmplaylist_duplicates.moc"
