#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// File paths as the file system's own bytes: what the system lists and opens is never
// decoded to text and back, so names that are not valid UTF-8 survive. On Windows the bytes
// are UTF-8, which is what the analyser's open expects there.

// Names of the normal files in folder (symbolic links followed) ending in ".mp3" in any
// letter case, hidden files left out, sorted by FileNameLess on their display text and by
// their bytes where that text is equal. *ok is false when the folder cannot be listed;
// *shown receives the display text of each name, in the same order.
std::vector<std::string> ListFolderFiles(const std::string& folder, bool* ok = nullptr,
                                         std::vector<QString>* shown = nullptr);
// The same for names ending in suffix (such as ".m3u") in any letter case.
std::vector<std::string> ListFolderFilesEndingIn(const std::string& folder, std::string_view suffix, bool* ok = nullptr,
                                                 std::vector<QString>* shown = nullptr);

// Names of the sub-folders of folder (symbolic links followed), hidden ones left out, in the
// same order as ListFolderFiles. *ok and *shown as there.
std::vector<std::string> ListSubFolders(const std::string& folder, bool* ok = nullptr,
                                        std::vector<QString>* shown = nullptr);

// Whether folder can be opened for listing, without reading its names.
bool CanListFolder(const std::string& folder);

// The order of the track list and of every sorted list: letter case ignored, ties broken
// by case so that names differing only in case still order the same way everywhere.
bool FileNameLess(const QString& a, const QString& b);

// Names of the normal files in folder matching a wildcard pattern without regard to letter
// case: no hidden files, no folders. Sorted by FileNameLess.
QStringList SearchFiles(const QString& folder, const QString& pattern);

// Folder, one separator, name; no second separator when the folder already ends in one (a root).
std::string JoinNativePath(const std::string& folder, const std::string& name);
QString JoinPath(const QString& folder, const QString& name);

// The folder above path, or an empty string at a root.
std::string NativeParent(const std::string& path);

// An absolute path without "." and ".." parts, and no trailing separator but a root's.
std::string CleanNativePath(const std::string& path);

// The last component of a path, after its last separator.
std::string NativeFileName(const std::string& path);
// The folder of a path with its last separator, as the path has it; empty for a bare name.
std::string NativeFolderOf(const std::string& path);

// Text for showing a path; bytes that do not decode show as replacement characters.
QString DisplayPath(const std::string& path);
// The bytes of a path typed or chosen as text.
std::string NativePath(const QString& path);

struct NativePathInfo {
    bool exists = false;
    bool isFolder = false;
    bool readable = false;
    // Last change of its contents, in nanoseconds; a folder's changes when a name comes or goes.
    std::int64_t modified = 0;
};
// What a path names, symbolic links followed.
NativePathInfo InspectPath(const std::string& path);

// The program's arguments after its name, as bytes. Call after QCoreApplication exists.
std::vector<std::string> NativeArguments(int argc, char* argv[]);
