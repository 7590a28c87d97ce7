#include "playlistediting.h"
#include "takeinprogress.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// The progress of a drop over a window: shown only after a moment, following the job, and its
// Cancel ends the drop with nothing taken in.
class tst_TakeInProgress final : public QObject {
    Q_OBJECT

private slots:
    void showsLateAndCancels();
};

void tst_TakeInProgress::showsLateAndCancels()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("Box/Disc"));
    QFile track(dir.filePath("Box/Disc/a.mp3"));
    QVERIFY(track.open(QIODevice::WriteOnly));
    QWidget window;
    PlaylistEditing editing(DoubleRows, FileText);
    new TakeInProgress(&editing, &window);
    QSignalSpy taken(&editing, &PlaylistEditing::takenIn);
    const auto dialog = [&window] { return window.findChild<QProgressDialog*>("prgTakeIn"); };

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dir.filePath("Box")), QUrl::fromLocalFile(dir.filePath("Box/Disc"))});
    QVERIFY(editing.model()->dropMimeData(&data, Qt::CopyAction, -1, 0, {}));
    QVERIFY(dialog() != nullptr);
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(dialog()->minimumDuration(), TakeInProgress::kShowAfterMs);
    QPushButton* cancel = dialog()->findChild<QPushButton*>();
    QVERIFY(cancel != nullptr);
    cancel->click();
    QVERIFY(!editing.takingIn());
    QTRY_VERIFY(dialog() == nullptr);
    QCOMPARE(editing.model()->count(), 0);
    QCOMPARE(taken.size(), 0);

    // Left to run, it follows the dropped paths done and goes when the tracks are in.
    QVERIFY(editing.model()->dropMimeData(&data, Qt::CopyAction, -1, 0, {}));
    emit editing.takingInProgressed(1, 2);
    QCOMPARE(dialog()->maximum(), 2);
    QCOMPARE(dialog()->value(), 1);
    QTRY_COMPARE(editing.model()->count(), 1);
    QTRY_VERIFY(dialog() == nullptr);
}

QTEST_MAIN(tst_TakeInProgress)
#include "tst_takeinprogress.moc"
