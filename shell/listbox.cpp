#include "listbox.h"

#include "dirsearch.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(this, &QListWidget::currentRowChanged, this, &ListBox::Click);
}

QString ListBox::List(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

bool ListBox::AddItem(const QString& text, int index)
{
    if (index < -1 || index > count())
        return false;
    auto* entry = new QListWidgetItem(text);
    if (m_checkBoxes) {
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    }
    if (m_sorted) {
        int lo = 0;
        int hi = count();
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (FileNameLess(text, item(mid)->text()))
                hi = mid;
            else
                lo = mid + 1;
        }
        index = lo;
    }
    insertItem(index < 0 ? count() : index, entry);
    return true;
}

bool ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        return false;
    // Removing the current entry leaves no current entry, rather than moving to a neighbour.
    const bool wasCurrent = currentRow() == index;
    const QSignalBlocker blocker(this);
    delete takeItem(index);
    if (wasCurrent) {
        setCurrentRow(-1);
        clearSelection();
    }
    return true;
}

void ListBox::Clear()
{
    const QSignalBlocker blocker(this);
    clear();
}

bool ListBox::SetListIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    if (index == -1) {
        setCurrentRow(-1);
        clearSelection();
    } else {
        setCurrentRow(index);
    }
    return true;
}

bool ListBox::Selected(int index) const
{
    const QListWidgetItem* entry = item(index);
    if (!entry)
        return false;
    return m_checkBoxes ? entry->checkState() == Qt::Checked : entry->isSelected();
}

void ListBox::SetSelected(int index, bool on)
{
    QListWidgetItem* entry = item(index);
    if (!entry)
        return;
    if (m_checkBoxes)
        entry->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    else
        entry->setSelected(on);
}

QStringList ListBox::Items() const
{
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts << item(i)->text();
    return texts;
}

void ListBox::setHorizontalExtent(int pixels)
{
    m_extent = std::max(0, pixels);
    updateGeometries();
}

void ListBox::updateGeometries()
{
    QListWidget::updateGeometries();
    // Showing the scroll bar lays the view out again, which lands here once more.
    if (m_inUpdateGeometries)
        return;
    m_inUpdateGeometries = true;
    // Entries may scroll sideways up to the extent even when none is that wide yet.
    QScrollBar* bar = horizontalScrollBar();
    const int wanted = m_extent - viewport()->width();
    if (wanted > bar->maximum())
        bar->setRange(0, wanted);
    m_inUpdateGeometries = false;
}
