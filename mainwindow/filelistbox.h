#pragma once

#include "listbox.h"

// The hidden file list: the names of the current folder's files matching a pattern, in the
// track list's order, with a current index (-1 for none).
class FileListBox final : public ListBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileListBox)
public:
    explicit FileListBox(const QString& pattern, QWidget* parent = nullptr);

    QString Path() const { return m_path; }
    // Lists the folder afresh, even when the path is unchanged.
    void SetPath(const QString& path);
    void Refresh();
    QString FileName() const { return List(ListIndex()); }

private:
    QString m_path;
    QString m_pattern;
};
