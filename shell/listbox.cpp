#include "listbox.h"

#include "dirsearch.h"

#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Every entry is at least as wide as the extent, so the list scrolls sideways that far.
class ExtentDelegate final : public QStyledItemDelegate {
public:
    explicit ExtentDelegate(const int* extent, QObject* parent) : QStyledItemDelegate(parent), m_extent(extent) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::max(size.width(), *m_extent));
        return size;
    }

private:
    const int* m_extent;
};

} // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new ExtentDelegate(&m_extent, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(this, &QListWidget::currentRowChanged, this, &ListBox::emitClickOnChange);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::emitClickOnChange);
}

int ListBox::ListIndex() const
{
    const QListWidgetItem* entry = currentItem();
    return entry && entry->isSelected() ? currentRow() : -1;
}

void ListBox::emitClickOnChange()
{
    const int index = ListIndex();
    if (index == m_lastIndex)
        return;
    m_lastIndex = index;
    emit Click();
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    // A click on an entry's check box makes it the selected entry too, as a click on its text does.
    QListWidgetItem* entry = m_checkBoxes ? itemAt(event->position().toPoint()) : nullptr;
    if (entry && !entry->isSelected())
        setCurrentItem(entry);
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
    {
        const QSignalBlocker blocker(this);
        delete takeItem(index);
        if (wasCurrent) {
            setCurrentRow(-1);
            clearSelection();
        }
    }
    m_lastIndex = ListIndex();
    return true;
}

void ListBox::Clear()
{
    {
        const QSignalBlocker blocker(this);
        clear();
    }
    m_lastIndex = -1;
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
    scheduleDelayedItemsLayout();
}
