#include "filelistbox.h"

#include "dirsearch.h"

FileListBox::FileListBox(const QString& pattern, QWidget* parent) : ListBox(parent), m_pattern(pattern)
{
    setSorted(true);
}

void FileListBox::SetPath(const QString& path)
{
    m_path = path;
    Refresh();
}

void FileListBox::Refresh()
{
    Clear();
    const QStringList names = SearchFiles(m_path, m_pattern);
    // Already in order: appending keeps the sorted invariant without searching.
    setSorted(false);
    for (const QString& name : names)
        AddItem(name);
    setSorted(true);
}
