#pragma once

#include "listbox.h"

#include <string>

class TrackListModel;

// The hidden file list: a view of the track-list model, whose current index (-1 for none)
// names the file shown in Track Stats.
class FileListBox final : public ListBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileListBox)
public:
    FileListBox(TrackListModel* tracks, QWidget* parent = nullptr);

    // The folder as text, with a trailing separator.
    QString Path() const;
    // Lists the folder afresh, even when the path is unchanged.
    void SetPath(const std::string& path);

private:
    TrackListModel* m_tracks;
};
