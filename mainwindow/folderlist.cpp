#include "folderlist.h"

#include "rawdir.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <vector>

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
    if (!info.isFolder || !info.readable)
        return false;
    bool listed = false;
    ListSubFolders(path, &listed);
    if (!listed)
        return false;
    std::string clean = CleanNativePath(path);
    const bool changed = clean != m_path;
    m_path = std::move(clean);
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
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto addItem = [](QTreeWidgetItem* item, const QString& text, const QIcon& icon, const std::string& path) {
        item->setText(0, text);
        item->setIcon(0, icon);
        item->setData(0, PathRole, QByteArray::fromStdString(path));
        return item;
    };

    // The chain from the root down to the current folder.
    std::vector<std::string> chain;
    for (std::string folder = m_path; !folder.empty(); folder = NativeParent(folder))
        chain.insert(chain.begin(), folder);

    QTreeWidgetItem* parentItem = nullptr;
    for (const std::string& folder : chain) {
        const std::string name = parentItem ? NativeFileName(folder) : folder;
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
        parentItem = addItem(item, DisplayPath(name), openIcon, folder);
    }
    std::vector<QString> shown;
    const std::vector<std::string> children = ListSubFolders(m_path, nullptr, &shown);
    for (std::size_t i = 0; i < children.size(); ++i)
        addItem(new QTreeWidgetItem(parentItem), shown[i], closedIcon, JoinNativePath(m_path, children[i]));
    expandAll();
    setCurrentItem(parentItem);
    scrollToItem(parentItem);
}
