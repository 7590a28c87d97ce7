#include "filelistbox.h"

#include "rawdir.h"
#include "tracklistmodel.h"

#include <QFile>

FileListBox::FileListBox(TrackListModel* tracks, QWidget* parent) : ListBox(parent), m_tracks(tracks)
{
    setListModel(tracks);
}

QString FileListBox::Path() const
{
    return DisplayPath(m_tracks->folder());
}

void FileListBox::SetPath(const QString& path)
{
    // The folder browser names folders as text; the names listed in it stay bytes.
    m_tracks->setFolder(QFile::encodeName(path).toStdString());
}
