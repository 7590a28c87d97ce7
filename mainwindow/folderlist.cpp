#include "folderlist.h"

#include "rawdir.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

namespace {
constexpr int PathRole = Qt::UserRole;
}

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

bool FolderList::SetPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable() || !QDir(path).isReadable())
        return false;
    const QString clean = QDir::toNativeSeparators(QDir::cleanPath(info.absoluteFilePath()));
    const bool changed = clean != m_path;
    m_path = clean;
    rebuild();
    if (changed)
        emit Change();
    return true;
}

void FolderList::open(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QString target = item->data(0, PathRole).toString();
    if (!SetPath(target))
        emit Refused(target);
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

    // The chain from the root down to the current folder.
    QStringList chain;
    QDir dir(QDir::fromNativeSeparators(m_path));
    do {
        chain.prepend(dir.absolutePath());
    } while (dir.cdUp());

    QTreeWidgetItem* parentItem = nullptr;
    for (const QString& folder : chain) {
        const QString name = QDir(folder).isRoot() ? QDir::toNativeSeparators(folder) : QFileInfo(folder).fileName();
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
        item->setText(0, name);
        item->setIcon(0, openIcon);
        item->setData(0, PathRole, QDir::toNativeSeparators(folder));
        parentItem = item;
    }
    QStringList children = QDir(QDir::fromNativeSeparators(m_path)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(children.begin(), children.end(), FileNameLess);
    for (const QString& child : children) {
        auto* item = new QTreeWidgetItem(parentItem);
        item->setText(0, child);
        item->setIcon(0, closedIcon);
        item->setData(0, PathRole, QDir::toNativeSeparators(QDir(QDir::fromNativeSeparators(m_path)).filePath(child)));
    }
    expandAll();
    setCurrentItem(parentItem);
    scrollToItem(parentItem);
}
