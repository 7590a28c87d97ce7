/*
 * Implements the list box over a list widget: a delegate widens every entry to entryWidth, so the
 * list scrolls sideways to the extent or its widest text, and Click fires only when ListIndex
 * really changes. The widest text width is cached, with -1 meaning measure again; adding a text
 * raises it, while removal and font or style changes reset it.
 */
#include "listbox.h"

#include "dirsearch.h"

#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Every entry is as wide as the list's entry width, so the list scrolls sideways that far.
class ExtentDelegate final : public QStyledItemDelegate {
public:
    // Parented to the list, so the delegate is deleted with it.
    explicit ExtentDelegate(const ListBox* list) : QStyledItemDelegate(const_cast<ListBox*>(list)), m_list(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::max(size.width(), m_list->entryWidth()));
        return size;
    }

private:
    const ListBox* m_list;
};

} // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new ExtentDelegate(this));
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Both signals can fire for one change; emitClickOnChange compares with m_lastIndex, so Click
    // comes once.
    connect(this, &QListWidget::currentRowChanged, this, &ListBox::emitClickOnChange);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::emitClickOnChange);
}

int ListBox::ListIndex() const
{
    const QListWidgetItem* entry = currentItem();
    // A current entry that is not selected, as after focus alone, counts as none.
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
    // Sorted lists ignore index and binary-search past equal names; inserting b into a, c: mid 1
    // sets hi 1, mid 0 sets lo 1, so b lands at 1.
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
    // While the cache is valid, a wider text raises it and relays out; at -1 the next entryWidth
    // measures every entry anyway.
    if (const int width = textWidth(text); m_widestText >= 0 && width > m_widestText) {
        m_widestText = width;
        scheduleDelayedItemsLayout();
    }
    return true;
}

bool ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        return false;
    // Removing the current entry leaves no current entry, rather than moving to a neighbour.
    const bool wasCurrent = currentRow() == index;
    {
        // Signals are blocked, so removal emits no Click; m_lastIndex is then set to the new
        // state, so the next change compares correctly.
        const QSignalBlocker blocker(this);
        delete takeItem(index);
        if (wasCurrent) {
            setCurrentRow(-1);
            clearSelection();
        }
    }
    m_lastIndex = ListIndex();
    // The removed text may have been the widest, so all are measured again.
    m_widestText = -1;
    scheduleDelayedItemsLayout();
    return true;
}

void ListBox::Clear()
{
    {
        const QSignalBlocker blocker(this);
        clear();
    }
    m_lastIndex = -1;
    m_widestText = 0;
    scheduleDelayedItemsLayout();
}

bool ListBox::SetListIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    // -1 clears both the current row and the selection, so ListIndex reads -1.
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

int ListBox::textWidth(const QString& text) const
{
    return fontMetrics().horizontalAdvance(text);
}

int ListBox::entryWidth() const
{
    // Measuring walks every entry once; the result stays until an edit, font or style change sets
    // -1 again.
    if (m_widestText < 0) {
        m_widestText = 0;
        for (int i = 0; i < count(); ++i)
            m_widestText = std::max(m_widestText, textWidth(item(i)->text()));
    }
    if (m_widestText == 0)
        return m_extent;
    // The style's own size of an entry adds the check box, the icon space and the margins.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = QStringLiteral("x");
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (m_checkBoxes)
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    // Margins are the style's width for a one-character entry less that character's width; e.g. 30
    // for x at 7 pixels gives 23, so a 200-pixel widest text lays out at 223 unless the extent is
    // larger.
    const int margins = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width()
                        - textWidth(option.text);
    return std::max(m_extent, m_widestText + margins);
}

void ListBox::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    // Text widths depend on font and style, so the cache is dropped.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_widestText = -1;
        scheduleDelayedItemsLayout();
    }
}
