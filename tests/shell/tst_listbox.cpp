#include "listbox.h"

#include <QScrollBar>
#include <QStringListModel>
#include <QTest>

// How far a list scrolls sideways: as far as its widest entry, measured without holding the
// window however long the list is.
class tst_ListBox final : public QObject {
    Q_OBJECT

private slots:
    void longListMeasuredInSlices();
    void shortListMeasuredAtOnce();
};

namespace {

QStringList Entries(int count, const QString& last)
{
    QStringList entries;
    for (int i = 0; i + 1 < count; ++i)
        entries << QStringLiteral("track %1.mp3").arg(i);
    entries << last;
    return entries;
}

} // namespace

void tst_ListBox::longListMeasuredInSlices()
{
    const QString widest = QStringLiteral("a very long name of the last track ").repeated(6) + QStringLiteral(".mp3");
    QStringListModel model(Entries(100000, widest));
    ListBox list;
    list.resize(200, 150);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setListModel(&model);
    // One turn does not measure the whole list: the last entry is not in the width yet.
    const int text = list.fontMetrics().horizontalAdvance(widest);
    QVERIFY(list.entryWidth() < text);
    // A few turns later it is, the list is laid out to its end, and the whole entry scrolls into view.
    QTRY_VERIFY(list.entryWidth() >= text);
    const QModelIndex last = model.index(99999);
    QTRY_VERIFY(list.visualRect(last).width() >= text);
    QScrollBar* bar = list.horizontalScrollBar();
    bar->setValue(bar->maximum());
    QVERIFY(list.visualRect(last).right() < list.viewport()->width());
    // The long entry goes: measured again from the start, the list is narrow again.
    model.removeRows(99999, 1);
    QTRY_VERIFY(list.entryWidth() < text);
}

void tst_ListBox::shortListMeasuredAtOnce()
{
    const QString widest = QStringLiteral("a long name ").repeated(10);
    QStringListModel model(Entries(50, widest));
    ListBox list;
    list.resize(200, 150);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setListModel(&model);
    QVERIFY(list.entryWidth() >= list.fontMetrics().horizontalAdvance(widest));
}

QTEST_MAIN(tst_ListBox)
#include "tst_listbox.moc"
