#pragma once

#include <QString>
#include <QStringList>

// "Duvorode Lists" inside the documents folder; at the root when the documents folder is unknown.
QString ListsFolderPath(const QString& documents);
// The text of txtDir: the lists folder with a trailing separator.
QString ListsFolderText(const QString& documents);

// Creates the lists folder (one level) unless an entry of that name exists. Returns an empty
// text on success, else the reason.
QString EnsureListsFolder(const QString& path);

// My Playlists: the "*.m3u" files of the folder, in order, each without its last four characters.
QStringList PlaylistNames(const QString& listsFolderText);
