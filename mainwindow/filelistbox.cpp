/*
 * Shows the track-list model as a list; the folder path is read from the model and set on it.
 */
#include "filelistbox.h"

#include "nativepath.h"
#include "tracklistmodel.h"

FileListBox::FileListBox(TrackListModel* tracks, QWidget* parent) : ListBox(parent), m_tracks(tracks)
{
    setListModel(tracks);
}

QString FileListBox::Path() const
{
    return DisplayPath(m_tracks->folder());
}

void FileListBox::SetPath(const std::string& path)
{
    m_tracks->setFolder(path);
}
