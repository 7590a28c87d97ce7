#pragma once

#include "foldertree.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class PlaylistModel;

// Repairing entries whose files moved: where to look, and which file each one now is.

struct MissingEntry {
    int row = -1;
    std::string path;
};

struct Relink {
    int row = -1;
    std::string oldPath;   // what the entry names now, so a changed list is not repaired blindly
    std::string path;      // the file the entry names from now on
};

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};
// File names, or whole paths, looked up without making a string of each one listed.
using FileNames = std::unordered_set<std::string, NameHash, std::equal_to<>>;
using FoundFiles = std::unordered_map<std::string, std::vector<std::string>>;

// Old paths may come from another system, so "\" divides them as well as "/".
std::vector<std::string> OldPathParts(const std::string& path);

// The deepest folder of path that still exists; empty when none does.
std::string NearestExistingFolder(const std::string& path);

// The entries the list greys, their files looked at again first: no file, a folder, or a file
// that cannot be read. Blank entries name no file and are never missing.
std::vector<MissingEntry> MissingEntries(PlaylistModel& model);

// The other missing entries that came from the folder of oldPath and whose file names exist in
// the folder of newPath, each relinked there. The entry at row itself is left out.
std::vector<Relink> LocateSiblings(const std::vector<MissingEntry>& missing, int row,
                                   const std::string& oldPath, const std::string& newPath);

// How many folder names the two paths share, counted back from their files' folders.
int SharedTrailingFolders(const std::string& oldPath, const std::string& candidate);

struct FindOutcome {
    std::vector<Relink> relinked;
    std::vector<MissingEntry> ambiguous;   // several files fit equally well
    std::vector<MissingEntry> taken;       // the file that fits best is another entry's
    std::vector<MissingEntry> notFound;
    bool cancelled = false;
    bool listed = true;   // false when the folder chosen could not be read
    int folders = 0;      // folders read
};

// For each missing entry, the files found of its name: one wins outright, several are decided
// by the most trailing folder names shared with the old path, and a tie decides nothing, in
// whatever order the files were found. A file is never given to an entry when the playlist
// names it already (named holds its paths), nor to two entries of different old paths: the one
// it fits best gets it, and when it fits several equally well none does. Each list comes in
// the order of missing.
FindOutcome MatchMissing(const std::vector<MissingEntry>& missing, const FoundFiles& found,
                         const FileNames& named = {});

// Every file under root whose name is one of names, by name, hidden folders included and
// symbolic links to folders not followed. keepGoing as for WalkFolderTree.
FolderTreeWalk FindFilesByName(const std::string& root, const FileNames& names, FoundFiles& found,
                               const std::function<bool(int foldersRead)>& keepGoing = {});

// The whole search as its worker runs it: the tree listed for the entries' names, then matched.
FindOutcome FindMissing(const std::string& root, const std::vector<MissingEntry>& missing, const FileNames& named,
                        const std::function<bool(int foldersRead)>& keepGoing = {});

// Searches a folder tree for the missing entries on a worker thread; cancel() ends it after
// the folder being read.
class FindMissingJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindMissingJob)
public:
    explicit FindMissingJob(QObject* parent = nullptr);
    // A search under way is cancelled and left to end on its own; it touches nothing of this object.
    ~FindMissingJob() override;

    // named: the paths the playlist names, which no entry is given again.
    void start(const std::string& root, std::vector<MissingEntry> missing, FileNames named);
    void cancel();
    bool isRunning() const { return m_watcher.isRunning(); }

signals:
    // Folders read so far, now and then while the search runs.
    void progress(int folders);
    void finished(const FindOutcome& outcome);

private:
    QFutureWatcher<FindOutcome> m_watcher;
    bool m_cancelled = false;
};

// What a repair came to once applied to the playlist.
struct RelinkResult {
    std::vector<Relink> relinked;
    // Entries removed because a repair gave an entry the file of another, in a playlist that
    // holds each file once: their paths.
    std::vector<std::string> doublesRemoved;
};

// The closing message of a search: each repair as old path → new path, the doubles a repair
// removed, and the entries left alone with why.
QString FindMissingSummary(const FindOutcome& outcome, const RelinkResult& applied);
// The closing message of Locate, when a repair removed doubles; empty when it removed none.
QString RelinkDoublesSummary(const RelinkResult& applied);
// The message after Remove Missing Entries.
QString RemovedMissingSummary(const std::vector<MissingEntry>& removed);
