#include "listbox.h"

#include "contrast.h"

#include <QDropEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringListModel>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>

namespace {

// Every entry is as wide as the list's entry width, so the list scrolls sideways that far.
class ExtentDelegate final : public QStyledItemDelegate {
public:
    explicit ExtentDelegate(ListBox* list) : QStyledItemDelegate(list), m_list(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::max(size.width(), m_list->entryWidth()));
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_list->greyedRole() >= 0 && index.data(m_list->greyedRole()).toBool())
            option->palette.setColor(QPalette::Text, GreyedText(option->palette));
    }

private:
    const ListBox* m_list;
};

} // namespace

ListBox::ListBox(QWidget* parent) : QListView(parent), m_texts(new QStringListModel(this))
{
    setItemDelegate(new ExtentDelegate(this));
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // A long list is laid out a batch per turn of the event loop, so a load never holds the window.
    setLayoutMode(QListView::Batched);
    setBatchSize(5000);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(this, &QAbstractItemView::doubleClicked, this, &ListBox::DblClick);
    m_measuring.setSingleShot(true);
    m_measuring.setInterval(0);
    connect(&m_measuring, &QTimer::timeout, this, &ListBox::measureSlice);
    setListModel(m_texts);
}

void ListBox::setListModel(QAbstractItemModel* model, int textRole)
{
    if (this->model())
        this->model()->disconnect(this);
    m_textRole = textRole;
    setModel(model);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &ListBox::emitClickOnChange);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListBox::emitClickOnChange);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { measureRows(first, last); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ListBox::forgetWidest);
    connect(model, &QAbstractItemModel::modelReset, this, &ListBox::forgetWidest);
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // Only the text changes a width; measuring a long list again is not cheap.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(m_textRole))
                    forgetWidest();
            });
    // Rows removed or moved under the selection change the index without a selection signal.
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { m_lastIndex = ListIndex(); });
    // An entry moved (by a button, a drag, an undo) is the selected entry afterwards.
    connect(model, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                if (first == last)
                    SetListIndex(destination > first ? destination - 1 : destination);
                m_lastIndex = ListIndex();
            });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { m_lastIndex = -1; });
    m_lastIndex = -1;
    forgetWidest();
}

bool ListBox::ownTexts() const
{
    return model() == m_texts;
}

bool ListBox::hasCheckBoxes() const
{
    return model()->rowCount() > 0 && (model()->flags(model()->index(0, 0)) & Qt::ItemIsUserCheckable);
}

int ListBox::ListCount() const
{
    return model()->rowCount();
}

QString ListBox::List(int index) const
{
    return model()->index(index, 0).data(m_textRole).toString();
}

bool ListBox::AddItem(const QString& text, int index)
{
    if (!ownTexts() || index < -1 || index > ListCount())
        return false;
    const int row = index < 0 ? ListCount() : index;
    m_texts->insertRows(row, 1);
    m_texts->setData(m_texts->index(row), text);
    return true;
}

bool ListBox::RemoveItem(int index)
{
    if (!ownTexts() || index < 0 || index >= ListCount())
        return false;
    // Removing the current entry leaves no current entry, rather than moving to a neighbour.
    const bool wasCurrent = currentIndex().row() == index;
    {
        const QSignalBlocker blocker(selectionModel());
        m_texts->removeRows(index, 1);
        if (wasCurrent)
            selectionModel()->clear();
    }
    m_lastIndex = ListIndex();
    return true;
}

void ListBox::Clear()
{
    if (ownTexts())
        m_texts->setStringList({});
}

int ListBox::ListIndex() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

bool ListBox::SetListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        return false;
    if (index == -1)
        selectionModel()->clear();
    else
        selectionModel()->setCurrentIndex(model()->index(index, 0), QItemSelectionModel::ClearAndSelect);
    return true;
}

bool ListBox::SelectForKey()
{
    if (ListIndex() >= 0)
        return true;
    if (ListCount() == 0)
        return false;
    const QModelIndex current = currentIndex();
    return SetListIndex(current.isValid() ? current.row() : 0);
}

bool ListBox::Selected(int index) const
{
    const QModelIndex entry = model()->index(index, 0);
    if (!entry.isValid())
        return false;
    if (entry.flags() & Qt::ItemIsUserCheckable)
        return entry.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return selectionModel()->isSelected(entry);
}

void ListBox::SetSelected(int index, bool on)
{
    const QModelIndex entry = model()->index(index, 0);
    if (!entry.isValid())
        return;
    if (entry.flags() & Qt::ItemIsUserCheckable)
        model()->setData(entry, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    else if (on)
        selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);   // one selected entry
    else
        selectionModel()->select(entry, QItemSelectionModel::Deselect);
}

QStringList ListBox::Items() const
{
    QStringList texts;
    const int count = ListCount();
    texts.reserve(count);
    for (int i = 0; i < count; ++i)
        texts << List(i);
    return texts;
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
    QListView::mousePressEvent(event);
    // A click on an entry's check box makes it the selected entry too, as a click on its text does.
    const QModelIndex entry = indexAt(event->position().toPoint());
    if (entry.isValid() && (entry.flags() & Qt::ItemIsUserCheckable) && !selectionModel()->isSelected(entry))
        selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    // Qt makes the first entry current on focus; with nothing selected that would make the
    // first Down key select the second entry.
    if (ListIndex() < 0 && currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // Focus alone selects nothing, so Space and Enter, as the arrows do, take the first entry.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter))
        SelectForKey();
    QListView::keyPressEvent(event);
}

void ListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    const int selected = ListIndex();
    // Removing the selected entry leaves none selected, rather than moving to a neighbour, and
    // is no click.
    const QSignalBlocker quiet(selectionModel());
    QListView::rowsAboutToBeRemoved(parent, first, last);
    if (selected >= first && selected <= last)
        selectionModel()->clear();
}

void ListBox::setEntryDrops(bool on)
{
    setDragEnabled(on);
    setAcceptDrops(on);
    setDropIndicatorShown(on);
    setDragDropOverwriteMode(false);
    setDragDropMode(on ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

void ListBox::setDragOut()
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setAutoScroll(false);
}

namespace {

// Files dropped from outside are copied in, never moved: a file manager would delete them.
void CopyFilesDropped(QDropEvent* event)
{
    if (event->isAccepted() && event->mimeData()->hasUrls())
        event->setDropAction(Qt::CopyAction);
}

} // namespace

int ListBox::dropRowAt(QPoint pos) const
{
    // As Qt places the drop line between entries: before the entry for its upper half, after it
    // for its lower half, and at the end below the last.
    const QModelIndex entry = indexAt(pos);
    if (!entry.isValid())
        return -1;
    return pos.y() < visualRect(entry).center().y() ? entry.row() : entry.row() + 1;
}

void ListBox::dragEnterEvent(QDragEnterEvent* event)
{
    QListView::dragEnterEvent(event);
    // Qt takes any drag of a type the model knows; what the model cannot take is refused at once.
    if (event->isAccepted()
        && !model()->canDropMimeData(event->mimeData(), event->dropAction(), dropRowAt(event->position().toPoint()), 0, {})) {
        event->ignore();
        setState(NoState);
    }
    CopyFilesDropped(event);
}

void ListBox::dragMoveEvent(QDragMoveEvent* event)
{
    QListView::dragMoveEvent(event);
    CopyFilesDropped(event);
}

void ListBox::dropEvent(QDropEvent* event)
{
    // An entry of this list is moved by QListView through the model's moveRows; anything
    // else goes to the model's dropMimeData.
    QListView::dropEvent(event);
    CopyFilesDropped(event);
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

namespace {

// About a few milliseconds of measuring.
constexpr int kMeasureSlice = 5000;

} // namespace

void ListBox::measureRows(int first, int last)
{
    // Rows that land among the measured ones are measured now when they are few; otherwise
    // everything from them on is measured again, which only ever widens the list.
    if (first <= m_measured && last - first < kMeasureSlice && isVisible()) {
        m_widestText = std::max(m_widestText, widestText(first, last));
        m_measured += last - first + 1;
    } else {
        m_measured = std::min(m_measured, first);
    }
    scheduleDelayedItemsLayout();
}

void ListBox::measureRest() const
{
    const int count = ListCount();
    if (m_measured >= count || m_measuring.isActive())
        return;
    if (count - m_measured <= kMeasureSlice) {
        m_widestText = std::max(m_widestText, widestText(m_measured, count - 1));
        m_measured = count;
        return;
    }
    m_measuring.start();
}

void ListBox::measureSlice()
{
    const int count = ListCount();
    if (m_measured >= count)
        return;
    const int last = std::min(count, m_measured + kMeasureSlice) - 1;
    m_widestText = std::max(m_widestText, widestText(m_measured, last));
    m_measured = last + 1;
    if (m_measured < count)
        m_measuring.start();
    scheduleDelayedItemsLayout();
}

int ListBox::widestText(int first, int last) const
{
    // Shaping every entry of a long list costs more than listing it, so widths are summed from
    // each character's advance, kept per character: never narrower than the shaped text but
    // for kerning, which the extra average character covers.
    const QFontMetrics metrics = fontMetrics();
    std::array<int, 256> latin1{};
    for (int c = 0; c < 256; ++c)
        latin1[std::size_t(c)] = metrics.horizontalAdvance(QChar(c));
    QHash<char16_t, int> others;
    int widest = 0;
    for (int row = first; row <= last; ++row) {
        const QString text = model()->index(row, 0).data().toString();
        int width = 0;
        for (const QChar c : text) {
            if (c.unicode() < 256) {
                width += latin1[c.unicode()];
                continue;
            }
            auto advance = others.constFind(c.unicode());
            if (advance == others.cend())
                advance = others.insert(c.unicode(), metrics.horizontalAdvance(c));
            width += *advance;
        }
        widest = std::max(widest, width);
    }
    return widest == 0 ? 0 : widest + metrics.averageCharWidth();
}

void ListBox::forgetWidest()
{
    // An entry went or changed: the list may be narrower now, so it is measured again.
    m_widestText = 0;
    m_measured = 0;
    m_measuring.stop();
    scheduleDelayedItemsLayout();
}

int ListBox::entryWidth() const
{
    if (!isVisible())
        return m_extent;
    measureRest();
    if (m_widestText == 0)
        return m_extent;
    // The style's own size of an entry adds the check box, the icon space and the margins.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = QStringLiteral("x");
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (hasCheckBoxes())
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const int margins = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width()
                        - textWidth(option.text);
    return std::max(m_extent, m_widestText + margins);
}

void ListBox::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetWidest();
}
