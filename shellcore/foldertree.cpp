/*
 * Walks a folder tree depth-first from a stack of pending paths, reading each folder once and
 * handing every entry that is not walked into to onEntry as a FolderTreeEntry. Sorted walks gather
 * a folder's entries and order them by display text, while unsorted walks on POSIX call back
 * straight from readdir. A FolderTreeEntry refers to the current folder string, name and open
 * descriptor, so it holds only during the callback. A folder that cannot be opened ends the walk
 * while nothing has been read yet, and is otherwise skipped.
 */
#include "foldertree.h"

#include "nativepath.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <QDir>
#include <QFileInfo>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

struct Listed {
    std::string name;
    bool folder = false;
};

// Orders entries by FileNameLess on their display text, then by raw bytes where the texts tie, so
// names that decode alike still get a fixed order. Each display text is made once per entry, and
// entries are moved into their places.
void SortListed(std::vector<Listed>& entries)
{
    std::vector<std::pair<QString, std::size_t>> shown;
    shown.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        shown.emplace_back(DisplayPath(entries[i].name), i);
    std::sort(shown.begin(), shown.end(), [&](const auto& a, const auto& b) {
        if (FileNameLess(a.first, b.first))
            return true;
        return !FileNameLess(b.first, a.first) && entries[a.second].name < entries[b.second].name;
    });
    std::vector<Listed> ordered;
    ordered.reserve(entries.size());
    for (const auto& [text, i] : shown)
        ordered.push_back(std::move(entries[i]));
    entries = std::move(ordered);
}

#ifndef _WIN32
// Whether the entry is a folder to walk into, looking at it only when the listing does not say.
bool IsFolderToWalk(int folderFd, const dirent* entry, bool followLinks)
{
    // The listed type is used unless it is unknown, or unless it is a link while links are
    // followed; then fstatat on the open folder decides, following the link only when asked.
    if (entry->d_type != DT_UNKNOWN && !(followLinks && entry->d_type == DT_LNK))
        return entry->d_type == DT_DIR;
    struct stat info;
    return ::fstatat(folderFd, entry->d_name, &info, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) == 0
           && S_ISDIR(info.st_mode);
}
#endif

} // namespace

std::string FolderTreeEntry::path() const
{
    return JoinNativePath(m_folder, std::string(m_name));
}

bool FolderTreeEntry::isFile() const
{
#ifdef _WIN32
    const NativePathInfo info = InspectPath(path());
    return info.exists && !info.isFolder;
#else
    struct stat info;
    // The stat is made relative to the folder's descriptor, which is closed once the folder is
    // done, so this works only inside the callback.
    return ::fstatat(m_folderFd, std::string(m_name).c_str(), &info, 0) == 0 && S_ISREG(info.st_mode);
#endif
}

FolderTreeWalk WalkFolderTree(const std::string& root, const FolderTreeOptions& options,
                              const std::function<void(const FolderTreeEntry&)>& onEntry,
                              const std::function<bool(int foldersRead)>& keepGoing)
{
    FolderTreeWalk walk;
    std::vector<std::string> pending{root};
#ifndef _WIN32
    // Followed links can lead back up the tree; each folder is known by its device and node.
    std::set<std::pair<dev_t, ino_t>> seen;
#endif
    while (!pending.empty()) {
        // Popping from the back walks depth-first: all of a folder's sub-folders are read before
        // its next sibling.
        const std::string folder = std::move(pending.back());
        pending.pop_back();
        std::vector<Listed> entries;
        std::vector<std::string> subFolders;
#ifdef _WIN32
        const QDir dir(DisplayPath(folder));
        if (!dir.exists()) {
            // Only the root's failure ends the walk, leaving rootRead false; a sub-folder that is
            // gone or unreadable is skipped.
            if (!walk.rootRead)
                return walk;
            continue;
        }
        const QFileInfoList listed = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& info : listed)
            entries.push_back({NativePath(info.fileName()), info.isDir() && (options.followFolderLinks || !info.isSymLink())});
        const int fd = -1;
#else
        DIR* dir = ::opendir(folder.c_str());
        if (dir == nullptr) {
            if (!walk.rootRead)
                return walk;
            continue;
        }
        const int fd = ::dirfd(dir);
        struct stat self;
        // A device and node already seen means a link loop or a second way in, so the folder is
        // skipped and not counted.
        if (options.followFolderLinks && ::fstat(fd, &self) == 0 && !seen.insert({self.st_dev, self.st_ino}).second) {
            ::closedir(dir);
            continue;
        }
        walk.rootRead = true;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            const bool folderToWalk = IsFolderToWalk(fd, entry, options.followFolderLinks);
            // Unsorted, an entry is handed on straight from the listing, with no copy of its name.
            if (options.sorted)
                entries.push_back({std::string(name), folderToWalk});
            else if (folderToWalk && (options.hiddenFolders || name.front() != '.'))
                subFolders.push_back(JoinNativePath(folder, std::string(name)));
            else if (!folderToWalk && onEntry)
                onEntry(FolderTreeEntry(folder, name, fd));
        }
#endif
        walk.rootRead = true;
        if (options.sorted)
            SortListed(entries);
        for (const Listed& entry : entries) {
            if (entry.folder) {
                // A hidden folder that is not walked into is dropped; it is not passed to onEntry.
                if (options.hiddenFolders || entry.name.front() != '.')
                    subFolders.push_back(JoinNativePath(folder, entry.name));
                continue;
            }
            if (onEntry)
                onEntry(FolderTreeEntry(folder, entry.name, fd));
        }
#ifndef _WIN32
        ::closedir(dir);
#endif
        ++walk.folders;
        // Last pushed is walked first, so the first sub-folder goes on top.
        pending.insert(pending.end(), std::make_move_iterator(subFolders.rbegin()),
                       std::make_move_iterator(subFolders.rend()));
        // Checked only after a folder's sub-folders are queued, so on cancel every folder already
        // read has had all its entries reported.
        if (keepGoing && !keepGoing(walk.folders)) {
            walk.cancelled = true;
            return walk;
        }
    }
    return walk;
}
