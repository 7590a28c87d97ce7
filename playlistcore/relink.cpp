/*
 * Finds and repairs playlist entries whose files are gone. MissingEntries lists them after the
 * model rechecks its files. Once one file has been located, LocateSiblings relinks the other
 * entries from that entry's old folder. FindMissing walks a chosen tree for the missing file
 * names, and MatchMissing picks a file for each entry by how many trailing folder names it shares
 * with the old path. FindMissingJob runs that search on a worker thread and reports progress and
 * the outcome by signals, and the summary functions turn the outcomes into translated messages.
 */
#include "relink.h"

#include "exportjob.h"
#include "nativepath.h"
#include "playlistmodel.h"

#include <QCoreApplication>
#include <QtConcurrent>

#include <algorithm>
#include <map>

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
    // "a/b/c.mp3" gives "a/b"; "/c.mp3" keeps "/" because end stops at 1; a bare "c.mp3" gives an
    // empty string.
    return end > 1 ? path.substr(0, end - 1) : path.substr(0, end);
}

std::vector<std::string> FolderNames(const std::vector<std::string>& parts)
{
    // Drops the last part, the file name; an empty list stays empty.
    return parts.empty() ? parts : std::vector<std::string>(parts.begin(), parts.end() - 1);
}

bool IsFile(const std::string& path)
{
    const NativePathInfo info = InspectPath(path);
    // A folder of that name does not count as a file.
    return info.exists && !info.isFolder;
}

// A count for a plural; a cast in the call itself hides the text from lupdate.
template <typename List>
int Count(const List& list)
{
    return static_cast<int>(list.size());
}

template <typename Entries>
QString Listed(const Entries& entries)
{
    QStringList names;
    for (const auto& entry : entries)
        names << DisplayPath(entry.path);
    return SummaryList(names);
}

QString ListedRepairs(const std::vector<Relink>& relinks)
{
    QStringList lines;
    for (const Relink& relink : relinks)
        lines << QCoreApplication::translate("Relink", "%1 → %2").arg(DisplayPath(relink.oldPath), DisplayPath(relink.path));
    return SummaryList(lines);
}

QString ListedPaths(const std::vector<std::string>& paths)
{
    QStringList lines;
    for (const std::string& path : paths)
        lines << DisplayPath(path);
    return SummaryList(lines);
}

} // namespace

std::vector<std::string> OldPathParts(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The loop runs one past the end so that the last part is pushed. Empty parts from doubled or
    // edge separators are dropped, so "/a//b.mp3" gives "a" and "b.mp3".
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !IsAnySeparator(path[i]))
            continue;
        if (i > start)
            parts.push_back(path.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

std::string NearestExistingFolder(const std::string& path)
{
    std::string folder = OldFolder(path);
    for (;;) {
        // The search starts at the folder of path, not at path itself, and climbs one level at a
        // time.
        if (!folder.empty() && InspectPath(folder).isFolder)
            return folder;
        const std::string up = OldFolder(folder);
        // Climbing stops with an empty result at a root such as "/", which is its own folder, or
        // when nothing is left.
        if (up == folder || up.empty())
            return {};
        folder = up;
    }
}

std::vector<MissingEntry> MissingEntries(PlaylistModel& model)
{
    // The recheck comes first so MissingRole tells the state on disk now, not when the entries
    // were last looked at.
    model.recheckFiles();
    std::vector<MissingEntry> missing;
    for (int row = 0; row < model.count(); ++row)
        if (model.index(row).data(PlaylistModel::MissingRole).toBool())
            missing.push_back({row, model.at(row).path});
    return missing;
}

std::vector<Relink> LocateSiblings(const std::vector<MissingEntry>& missing, int row,
                                   const std::string& oldPath, const std::string& newPath)
{
    std::vector<Relink> relinks;
    const std::string oldFolder = OldFolder(oldPath);
    const std::string newFolder = NativeFolderOf(newPath);
    // No folder for newPath leaves nowhere to look, so nothing is relinked.
    if (newFolder.empty())
        return relinks;
    for (const MissingEntry& entry : missing) {
        // Only entries from the very same old folder, compared as text, are candidates.
        if (entry.row == row || OldFolder(entry.path) != oldFolder)
            continue;
        const std::vector<std::string> parts = OldPathParts(entry.path);
        if (parts.empty())
            continue;
        // The sibling keeps its file name and takes the new folder; it is relinked only when that
        // names an existing file.
        std::string candidate = JoinNativePath(newFolder, parts.back());
        if (IsFile(candidate))
            relinks.push_back({entry.row, entry.path, std::move(candidate)});
    }
    return relinks;
}

int SharedTrailingFolders(const std::string& oldPath, const std::string& candidate)
{
    const std::vector<std::string> a = FolderNames(OldPathParts(oldPath));
    const std::vector<std::string> b = FolderNames(OldPathParts(candidate));
    int shared = 0;
    // Folder names are compared from the innermost outward, stopping at the first difference:
    // "x/music/rock/a.mp3" and "/mnt/music/rock/a.mp3" share 2.
    for (auto i = a.rbegin(), j = b.rbegin(); i != a.rend() && j != b.rend() && *i == *j; ++i, ++j)
        ++shared;
    return shared;
}

FindOutcome MatchMissing(const std::vector<MissingEntry>& missing, const FoundFiles& found, const FileNames& named)
{
    enum class Verdict { NotFound, Ambiguous, Taken, Relinked };
    struct Choice {
        Verdict verdict = Verdict::NotFound;
        const std::string* file = nullptr;
        int shared = -1;
    };
    // Entries of one old path are one track (the editor may hold it twice): they share a choice.
    std::map<std::string, Choice> choices;
    for (const MissingEntry& entry : missing) {
        // A choice is made only for the first entry of each old path; later entries of that path
        // reuse it.
        auto [it, added] = choices.try_emplace(entry.path);
        if (!added)
            continue;
        Choice& choice = it->second;
        const std::vector<std::string> parts = OldPathParts(entry.path);
        const auto hit = parts.empty() ? found.end() : found.find(parts.back());
        // No file of that name leaves the verdict NotFound.
        if (hit == found.end() || hit->second.empty())
            continue;
        // The best score first, then how many files reach it: the order of the files cannot matter.
        int tied = 0;
        // shared starts at -1, so the first candidate always leads. A higher score resets tied to
        // 1, and an equal score from a different path adds to it. Scores 1, 2, 2 end with shared 2
        // and tied 2, so the entry is Ambiguous.
        for (const std::string& candidate : hit->second) {
            const int shared = SharedTrailingFolders(entry.path, candidate);
            if (shared > choice.shared) {
                choice.shared = shared;
                choice.file = &candidate;
                tied = 1;
            } else if (shared == choice.shared && candidate != *choice.file) {
                ++tied;
            }
        }
        // A single best file that the playlist already names (named holds whole paths) is Taken
        // rather than given.
        choice.verdict = tied > 1                           ? Verdict::Ambiguous
                         : named.find(*choice.file) != named.end() ? Verdict::Taken
                                                                   : Verdict::Relinked;
    }
    // A file that several old paths would take goes to the one it fits best, or to none of them.
    std::map<std::string_view, std::vector<Choice*>> claims;
    // The keys view the strings inside found that the choices point to.
    for (auto& [path, choice] : choices)
        if (choice.verdict == Verdict::Relinked)
            claims[*choice.file].push_back(&choice);
    for (auto& [file, claimants] : claims) {
        if (claimants.size() < 2)
            continue;
        // Only one claimant at the top score keeps the file: scores 3 and 1 leave the 3 relinked
        // and the 1 taken, while 2 and 2 make both taken.
        const auto best = std::max_element(claimants.begin(), claimants.end(),
                                           [](const Choice* a, const Choice* b) { return a->shared < b->shared; });
        const int bestShared = (*best)->shared;
        const auto atBest = std::count_if(claimants.begin(), claimants.end(),
                                          [&](const Choice* c) { return c->shared == bestShared; });
        for (Choice* claimant : claimants)
            if (atBest > 1 || claimant->shared < bestShared)
                claimant->verdict = Verdict::Taken;
    }
    FindOutcome outcome;
    // The lists follow the order of missing, and every entry of one old path lands in the same
    // list.
    for (const MissingEntry& entry : missing) {
        const Choice& choice = choices.at(entry.path);
        switch (choice.verdict) {
        case Verdict::NotFound:
            outcome.notFound.push_back(entry);
            break;
        case Verdict::Ambiguous:
            outcome.ambiguous.push_back(entry);
            break;
        case Verdict::Taken:
            outcome.taken.push_back(entry);
            break;
        case Verdict::Relinked:
            outcome.relinked.push_back({entry.row, entry.path, *choice.file});
            break;
        }
    }
    return outcome;
}

FolderTreeWalk FindFilesByName(const std::string& root, const FileNames& names, FoundFiles& found,
                               const std::function<bool(int foldersRead)>& keepGoing)
{
    FolderTreeOptions options;
    options.followFolderLinks = false;
    options.hiddenFolders = true;
    return WalkFolderTree(
        root, options,
        [&](const FolderTreeEntry& entry) {
            const auto name = names.find(entry.name());
            // Only files whose names were asked for are kept; one name may collect several paths.
            if (name != names.end() && entry.isFile())
                found[*name].push_back(entry.path());
        },
        keepGoing);
}

FindOutcome FindMissing(const std::string& root, const std::vector<MissingEntry>& missing, const FileNames& named,
                        const std::function<bool(int foldersRead)>& keepGoing)
{
    // The names go into a set, so a name shared by several entries is searched for once.
    FileNames names;
    for (const MissingEntry& entry : missing) {
        const std::vector<std::string> parts = OldPathParts(entry.path);
        if (!parts.empty())
            names.insert(parts.back());
    }
    FoundFiles found;
    const FolderTreeWalk walk = FindFilesByName(root, names, found, keepGoing);
    FindOutcome outcome;
    // A root that could not be read, or a cancelled walk, gives no matches at all rather than
    // partial ones.
    if (walk.rootRead && !walk.cancelled)
        outcome = MatchMissing(missing, found, named);
    outcome.listed = walk.rootRead;
    outcome.cancelled = walk.cancelled;
    outcome.folders = walk.folders;
    return outcome;
}

FindMissingJob::FindMissingJob(QObject* parent) : QObject(parent)
{
    // Qt sends the progress now and then, however often the worker sets it.
    connect(&m_watcher, &QFutureWatcher<FindOutcome>::progressValueChanged, this, &FindMissingJob::progress);
    // The result is read only when neither this object nor the watcher was cancelled and a result
    // exists; otherwise the outcome reports cancelled with empty lists.
    connect(&m_watcher, &QFutureWatcher<FindOutcome>::finished, this, [this] {
        FindOutcome outcome;
        // Cancelled just as the search ended: still nothing is changed, as the user asked.
        if (m_cancelled || m_watcher.isCanceled() || m_watcher.future().resultCount() == 0)
            outcome.cancelled = true;
        else
            outcome = m_watcher.result();
        emit finished(outcome);
    });
}

FindMissingJob::~FindMissingJob()
{
    m_watcher.cancel();
}

void FindMissingJob::start(const std::string& root, std::vector<MissingEntry> missing, FileNames named)
{
    // A search still running is cancelled before the watcher takes the new one.
    m_watcher.cancel();
    m_cancelled = false;
    // QtConcurrent::run stores the arguments with the task, so the worker reads its own root,
    // missing and named.
    m_watcher.setFuture(QtConcurrent::run(
        [](QPromise<FindOutcome>& promise, const std::string& root, const std::vector<MissingEntry>& missing,
           const FileNames& named) {
            // How many folders there are is not known until they are read.
            promise.setProgressRange(0, 0);
            FindOutcome outcome = FindMissing(root, missing, named, [&promise](int folders) {
                promise.setProgressValue(folders);
                // Returning false ends the walk, which is how a cancel reaches the worker.
                return !promise.isCanceled();
            });
            // The outcome is added even after a cancel; the finished handler decides whether to
            // use it.
            promise.addResult(std::move(outcome));
        },
        root, std::move(missing), std::move(named)));
}

void FindMissingJob::cancel()
{
    m_cancelled = true;
    m_watcher.cancel();
}

QString FindMissingSummary(const FindOutcome& outcome, const RelinkResult& applied)
{
    // The relinked, ambiguous and not-found sections always appear, even at zero; doubles and
    // taken appear only when they have entries.
    QString text = QCoreApplication::translate("Relink", "Relinked: %n", nullptr, Count(applied.relinked))
                   + ListedRepairs(applied.relinked);
    if (!applied.doublesRemoved.empty())
        text += QStringLiteral("\n\n") + RelinkDoublesSummary(applied);
    text += QStringLiteral("\n\n")
            + QCoreApplication::translate("Relink", "Left alone, several files fit equally well: %n", nullptr,
                                          Count(outcome.ambiguous))
            + Listed(outcome.ambiguous);
    if (!outcome.taken.empty())
        text += QStringLiteral("\n\n")
                + QCoreApplication::translate("Relink", "Left alone, the file that fits best belongs to another entry: %n",
                                              nullptr, Count(outcome.taken))
                + Listed(outcome.taken);
    text += QStringLiteral("\n\n")
            + QCoreApplication::translate("Relink", "Not found: %n", nullptr, Count(outcome.notFound))
            + Listed(outcome.notFound);
    return text;
}

QString RelinkDoublesSummary(const RelinkResult& applied)
{
    if (applied.doublesRemoved.empty())
        return {};
    return QCoreApplication::translate("Relink", "Removed as doubles, the playlist holds each file once: %n", nullptr,
                                       Count(applied.doublesRemoved))
           + ListedPaths(applied.doublesRemoved);
}

QString RemovedMissingSummary(const std::vector<MissingEntry>& removed)
{
    return QCoreApplication::translate("Relink", "Entries removed, their files are missing: %n", nullptr,
                                       Count(removed))
           + Listed(removed);
}
