#pragma once

#include <functional>
#include <string>
#include <string_view>

// Walking a folder tree, folder by folder, with the names kept as the file system's bytes.

struct FolderTreeOptions {
    // Symbolic links to folders are walked into only when set; a folder reached twice counts once.
    bool followFolderLinks = false;
    // Folders whose names start with "." are walked into only when set.
    bool hiddenFolders = true;
    // Each folder's entries in FileNameLess order, and its sub-folders walked in that order
    // right after its own files; otherwise in the order the system lists them.
    bool sorted = false;
};

// One entry of a folder that is not walked into as a folder: a file, a link, a device.
class FolderTreeEntry {
public:
    FolderTreeEntry(const std::string& folder, std::string_view name, int folderFd)
        : m_folder(folder), m_name(name), m_folderFd(folderFd)
    {
    }
    const std::string& folder() const { return m_folder; }
    std::string_view name() const { return m_name; }
    std::string path() const;
    // A regular file, symbolic links followed; looked at only when asked, so a search by name
    // costs no look at the files whose names do not fit.
    bool isFile() const;

private:
    const std::string& m_folder;
    std::string_view m_name;
    int m_folderFd;
};

struct FolderTreeWalk {
    bool rootRead = false;   // false when root itself could not be listed
    bool cancelled = false;
    int folders = 0;         // folders read
};

// Calls onEntry for every entry under root that is not a folder walked into. After each folder
// read, keepGoing (when given) hears how many have been read and ends the walk by returning false.
FolderTreeWalk WalkFolderTree(const std::string& root, const FolderTreeOptions& options,
                              const std::function<void(const FolderTreeEntry&)>& onEntry,
                              const std::function<bool(int foldersRead)>& keepGoing = {});
