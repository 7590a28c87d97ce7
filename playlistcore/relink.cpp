#include "relink.h"

#include "nativepath.h"

#include <QTimer>
#include <QtConcurrent>

#ifdef _WIN32
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

bool IsAnySeparator(char c)
{
    return c == '/' || c == '\\';
}

// The folder part of an old path, without its last separator.
std::string OldFolder(const std::string& path)
{
    std::size_t end = path.size();
    while (end > 0 && !IsAnySeparator(path[end - 1]))
        --end;
    return end > 1 ? path.substr(0, end - 1) : path.substr(0, end);
}

std::vector<std::string> FolderNames(const std::vector<std::string>& parts)
{
    return parts.empty() ? parts : std::vector<std::string>(parts.begin(), parts.end() - 1);
}

bool IsFile(const std::string& path)
{
    const NativePathInfo info = InspectPath(path);
    return info.exists && !info.isFolder;
}

#ifndef _WIN32
// What an entry of a folder listing is, looking at the file only when the listing does not say.
bool EntryIs(int folderFd, const dirent* entry, mode_t type, bool followLinks)
{
    if (entry->d_type != DT_UNKNOWN && !(followLinks && entry->d_type == DT_LNK))
        return static_cast<mode_t>(DTTOIF(entry->d_type)) == type;
    struct stat info;
    return ::fstatat(folderFd, entry->d_name, &info, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) == 0
           && (info.st_mode & S_IFMT) == type;
}
#endif

} // namespace

std::vector<std::string> OldPathParts(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !IsAnySeparator(path[i]))
            continue;
        if (i > start)
            parts.push_back(path.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

std::string FolderOfPath(const std::string& path)
{
    return path.substr(0, path.size() - NativeFileName(path).size());
}

std::string NearestExistingFolder(const std::string& path)
{
    std::string folder = OldFolder(path);
    for (;;) {
        if (!folder.empty() && InspectPath(folder).isFolder)
            return folder;
        const std::string up = OldFolder(folder);
        if (up == folder || up.empty())
            return {};
        folder = up;
    }
}

std::vector<Relink> LocateSiblings(const std::vector<MissingEntry>& missing, int row,
                                   const std::string& oldPath, const std::string& newPath)
{
    std::vector<Relink> relinks;
    const std::string oldFolder = OldFolder(oldPath);
    const std::string newFolder = FolderOfPath(newPath);
    if (newFolder.empty())
        return relinks;
    for (const MissingEntry& entry : missing) {
        if (entry.row == row || OldFolder(entry.path) != oldFolder)
            continue;
        const std::vector<std::string> parts = OldPathParts(entry.path);
        if (parts.empty())
            continue;
        std::string candidate = JoinNativePath(newFolder, parts.back());
        if (IsFile(candidate))
            relinks.push_back({entry.row, std::move(candidate)});
    }
    return relinks;
}

int SharedTrailingFolders(const std::string& oldPath, const std::string& candidate)
{
    const std::vector<std::string> a = FolderNames(OldPathParts(oldPath));
    const std::vector<std::string> b = FolderNames(OldPathParts(candidate));
    int shared = 0;
    for (auto i = a.rbegin(), j = b.rbegin(); i != a.rend() && j != b.rend() && *i == *j; ++i, ++j)
        ++shared;
    return shared;
}

FindOutcome MatchMissing(const std::vector<MissingEntry>& missing, const FoundFiles& found)
{
    FindOutcome outcome;
    for (const MissingEntry& entry : missing) {
        const std::vector<std::string> parts = OldPathParts(entry.path);
        const auto hit = parts.empty() ? found.end() : found.find(parts.back());
        if (hit == found.end() || hit->second.empty()) {
            outcome.notFound.push_back(entry);
            continue;
        }
        const std::string* best = nullptr;
        int bestShared = -1;
        bool tie = false;
        for (const std::string& candidate : hit->second) {
            const int shared = SharedTrailingFolders(entry.path, candidate);
            tie = shared == bestShared;
            if (shared > bestShared) {
                best = &candidate;
                bestShared = shared;
            }
        }
        if (tie)
            outcome.ambiguous.push_back(entry);
        else
            outcome.relinked.push_back({entry.row, *best});
    }
    return outcome;
}

#ifdef _WIN32

bool FindFilesByName(const std::string& root, const FileNames& names, FoundFiles& found,
                     const std::atomic<bool>& cancel, std::atomic<int>* folders)
{
    const QString start = DisplayPath(root);
    if (!QFileInfo(start).isDir())
        return false;
    QDirIterator it(start, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext() && !cancel) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir()) {
            if (folders != nullptr)
                ++*folders;
            continue;
        }
        const std::string name = info.fileName().toUtf8().toStdString();
        if (names.find(name) != names.end())
            found[name].push_back(QDir::toNativeSeparators(info.filePath()).toUtf8().toStdString());
    }
    return true;
}

#else

bool FindFilesByName(const std::string& root, const FileNames& names, FoundFiles& found,
                     const std::atomic<bool>& cancel, std::atomic<int>* folders)
{
    std::vector<std::string> pending{root};
    bool first = true;
    while (!pending.empty() && !cancel.load(std::memory_order_relaxed)) {
        const std::string folder = std::move(pending.back());
        pending.pop_back();
        DIR* dir = ::opendir(folder.c_str());
        if (dir == nullptr) {
            if (first)
                return false;
            continue;
        }
        first = false;
        const int fd = ::dirfd(dir);
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            if (EntryIs(fd, entry, S_IFDIR, false)) {
                pending.push_back(JoinNativePath(folder, std::string(name)));
                continue;
            }
            if (names.find(name) != names.end() && EntryIs(fd, entry, S_IFREG, true))
                found[std::string(name)].push_back(JoinNativePath(folder, std::string(name)));
        }
        ::closedir(dir);
        if (folders != nullptr)
            folders->fetch_add(1, std::memory_order_relaxed);
    }
    return true;
}

#endif

FindMissingJob::FindMissingJob(QObject* parent) : QObject(parent), m_ticker(new QTimer(this))
{
    // Progress is read from the counter at a steady pace instead of sent for every folder.
    m_ticker->setInterval(100);
    connect(m_ticker, &QTimer::timeout, this, [this] { emit progress(m_folders.load()); });
    connect(&m_watcher, &QFutureWatcher<FindOutcome>::finished, this, [this] {
        m_ticker->stop();
        emit progress(m_folders.load());
        emit finished(m_watcher.result());
    });
}

FindMissingJob::~FindMissingJob()
{
    // The worker reads this object's flags, so it must end before they go.
    m_cancel = true;
    m_watcher.waitForFinished();
}

void FindMissingJob::start(const std::string& root, std::vector<MissingEntry> missing)
{
    cancel();
    m_watcher.waitForFinished();
    m_cancel = false;
    m_folders = 0;
    m_watcher.setFuture(QtConcurrent::run([this, root, missing = std::move(missing)] {
        FileNames names;
        for (const MissingEntry& entry : missing) {
            const std::vector<std::string> parts = OldPathParts(entry.path);
            if (!parts.empty())
                names.insert(parts.back());
        }
        FoundFiles found;
        const bool listed = FindFilesByName(root, names, found, m_cancel, &m_folders);
        FindOutcome outcome = MatchMissing(missing, found);
        outcome.cancelled = m_cancel.load();
        outcome.listed = listed;
        return outcome;
    }));
    m_ticker->start();
}

void FindMissingJob::cancel()
{
    m_cancel = true;
}
