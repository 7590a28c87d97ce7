#pragma once

#include <QObject>
#include <QFutureWatcher>
#include <QString>

#include <atomic>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QTimer;

// Repairing entries whose files moved: where to look, and which file each one now is.

struct MissingEntry {
    int row = -1;
    std::string path;
};

struct Relink {
    int row = -1;
    std::string path;   // the file the entry names from now on
};

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};
using FileNames = std::unordered_set<std::string, NameHash, std::equal_to<>>;
using FoundFiles = std::unordered_map<std::string, std::vector<std::string>>;

// Old paths may come from another system, so "\" divides them as well as "/".
std::vector<std::string> OldPathParts(const std::string& path);

// The folder of a path the system gave, with its last separator; empty for a bare name.
std::string FolderOfPath(const std::string& path);

// The deepest folder of path that still exists; empty when none does.
std::string NearestExistingFolder(const std::string& path);

// The other missing entries that came from the folder of oldPath and whose file names exist in
// the folder of newPath, each relinked there. The entry at row itself is left out.
std::vector<Relink> LocateSiblings(const std::vector<MissingEntry>& missing, int row,
                                   const std::string& oldPath, const std::string& newPath);

// How many folder names the two paths share, counted back from their files' folders.
int SharedTrailingFolders(const std::string& oldPath, const std::string& candidate);

struct FindOutcome {
    std::vector<Relink> relinked;
    std::vector<MissingEntry> ambiguous;
    std::vector<MissingEntry> notFound;
    bool cancelled = false;
    bool listed = true;   // false when the folder chosen could not be read
};

// For each missing entry, the files found of its name: one wins outright, several are decided
// by the most trailing folder names shared with the old path, and a tie decides nothing.
FindOutcome MatchMissing(const std::vector<MissingEntry>& missing, const FoundFiles& found);

// Every file under root whose name is one of names, by name. Folders are counted into *folders
// as they are read; symbolic links to folders are not followed. Stops early when cancel becomes
// true. False when root itself cannot be read.
bool FindFilesByName(const std::string& root, const FileNames& names, FoundFiles& found,
                     const std::atomic<bool>& cancel, std::atomic<int>* folders = nullptr);

// Searches a folder tree for the missing entries on a worker thread.
class FindMissingJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindMissingJob)
public:
    explicit FindMissingJob(QObject* parent = nullptr);
    ~FindMissingJob() override;

    void start(const std::string& root, std::vector<MissingEntry> missing);
    void cancel();
    bool isRunning() const { return m_watcher.isRunning(); }

signals:
    // Folders read so far, sent now and then while the search runs.
    void progress(int folders);
    void finished(const FindOutcome& outcome);

private:
    QFutureWatcher<FindOutcome> m_watcher;
    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_folders{0};
    QTimer* m_ticker;
};
