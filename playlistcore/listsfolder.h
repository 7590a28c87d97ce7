#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// "Duvorode Lists" inside the documents folder; at the root when the documents folder is unknown.
QString ListsFolderPath(const QString& documents);
// The text of txtDir: the lists folder with a trailing separator.
QString ListsFolderText(const QString& documents);

// Creates the lists folder (one level) unless an entry of that name exists. Returns an empty
// text on success, else the reason.
QString EnsureListsFolder(const QString& path);

// One entry of My Playlists: the name it shows and the file it was listed from, as the file
// system's bytes. Case twins such as Mix.M3U and Mix.m3u show the same name, so every action
// on an entry goes to its file, never to a path made from its name.
struct ListedPlaylist {
    QString name;
    QByteArray file;
};

// My Playlists: the "*.m3u" files of the folder (any letter case), in order, each shown without
// its last four characters.
std::vector<ListedPlaylist> PlaylistNames(const QString& listsFolderText);

// The full path of a listed file, as bytes.
QByteArray ListedPlaylistPath(const QString& listsFolderText, const QByteArray& file);

// Deletes the file at path (bytes); returns the reason when it could not be deleted.
QString DeletePlaylistFile(const QByteArray& path);
