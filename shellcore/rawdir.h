#pragma once

#include <QString>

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

// Folder, one separator, name; no second separator when the folder already ends in one.
std::string JoinNativePath(const std::string& folder, const std::string& name);

// The last component of a path, after its last separator.
std::string NativeFileName(const std::string& path);

// Text for showing a path; bytes that do not decode show as replacement characters.
QString DisplayPath(const std::string& path);

struct NativePathInfo {
    bool exists = false;
    bool isFolder = false;
    bool readable = false;
};
// What a path names, symbolic links followed.
NativePathInfo InspectPath(const std::string& path);

// The program's arguments after its name, as bytes. Call after QCoreApplication exists.
std::vector<std::string> NativeArguments(int argc, char* argv[]);
