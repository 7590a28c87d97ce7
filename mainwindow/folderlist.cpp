/*
 * Shows the current folder as a chain of open folders from the root down, with its subfolders
 * listed beneath it once a background listing finishes. SetNativePath checks and cleans a path,
 * stores it in m_path and calls rebuild. rebuild redraws the chain and starts the listing, and
 * takeSubFolders then adds the folders found under m_current. Activating any item opens its path,
 * or raises Refused when that path cannot be listed.
 */
#include "folderlist.h"

#include "nativepath.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QtConcurrent>

#include <vector>

namespace {

QTreeWidgetItem* FillItem(QTreeWidgetItem* item, const QString& text, const QIcon& icon, const std::string& path)
{
    item->setText(0, text);
    item->setIcon(0, icon);
    // The full native path is stored as bytes, so opening an item uses the exact path whatever its
    // display text shows.
    item->setData(0, FolderList::PathRole, QByteArray::fromStdString(path));
    return item;
}

} // namespace

FolderList::FolderList(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(10);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { open(item); });
    connect(&m_listing, &QFutureWatcherBase::finished, this, &FolderList::takeSubFolders);
}

QString FolderList::Path() const
{
    return DisplayPath(m_path);
}

bool FolderList::SetPath(const QString& path)
{
    return SetNativePath(::NativePath(path));
}

bool FolderList::SetNativePath(const std::string& path)
{
    const NativePathInfo info = InspectPath(path);
    // A path that is not a readable, listable folder is rejected, and the list is left unchanged.
    if (!info.isFolder || !info.readable || !CanListFolder(path))
        return false;
    std::string clean = CleanNativePath(path);
    const bool changed = clean != m_path;
    m_path = std::move(clean);
    // The tree is rebuilt even for the same path, so subfolders are listed afresh; Change is
    // raised only for a new path.
    rebuild();
    if (changed)
        emit Change();
    return true;
}

void FolderList::open(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const std::string target = item->data(0, PathRole).toByteArray().toStdString();
    if (!SetNativePath(target))
        emit Refused(DisplayPath(target));
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        open(currentItem());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void FolderList::rebuild()
{
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);

    // The chain from the root down to the current folder.
    std::vector<std::string> chain;
    // Each NativeParent step is inserted at the front, so the chain runs from the root down; the
    // loop ends when NativeParent gives an empty string.
    for (std::string folder = m_path; !folder.empty(); folder = NativeParent(folder))
        chain.insert(chain.begin(), folder);

    QTreeWidgetItem* parentItem = nullptr;
    for (const std::string& folder : chain) {
        // The top item shows its whole path; those below show only their own names.
        const std::string name = parentItem ? NativeFileName(folder) : folder;
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
        parentItem = FillItem(item, DisplayPath(name), openIcon, folder);
    }
    m_current = parentItem;
    expandAll();
    setCurrentItem(parentItem);
    scrollToItem(parentItem);
    // Listed off the window's thread; a newer folder's listing leaves this one unheard.
    m_pending = true;
    // The lambda captures a copy of the path, since m_path may change while the listing runs.
    m_listing.setFuture(QtConcurrent::run([folder = m_path] {
        SubFolders found;
        found.names = ListSubFolders(folder, nullptr, &found.shown);
        return found;
    }));
}

void FolderList::takeSubFolders()
{
    m_pending = false;
    SubFolders found = m_listing.future().takeResult();
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(found.names.size()));
    for (std::size_t i = 0; i < found.names.size(); ++i)
        items.push_back(FillItem(new QTreeWidgetItem, found.shown[i], closedIcon, JoinNativePath(m_path, found.names[i])));
    // Only the latest listing is heard, so m_path and m_current still belong to the folder it
    // listed.
    m_current->addChildren(items);
    m_current->setExpanded(true);
}
