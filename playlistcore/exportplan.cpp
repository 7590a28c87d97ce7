/*
 * Works out an export before anything is written. PlanExport measures the target's space, looks at
 * each source path, and either turns it into a track line when no copies are made or collects it
 * for copying. For copies, names come from ExportFileNames over the present paths, each distinct
 * copy is checked against the target folder with StateInFolder, and lines maps each playlist line
 * to an index in copies. clashes and bytesOnDevice read the finished copies afterwards.
 */
#include "exportplan.h"

#include "exportnames.h"
#include "nativepath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unordered_map>

#ifndef _WIN32
#include <cerrno>
#include <sys/stat.h>
#endif

namespace {

// Gives the free functions here a tr() context for the reasons shown to the user.
struct ExportPlanText {
    Q_DECLARE_TR_FUNCTIONS(ExportPlanText)
};

enum class Source { Regular, Missing, NotAFile };

// On POSIX, stat follows symbolic links, so a link to a file counts as Regular and a dangling link
// as Missing; size is set only when stat succeeds.
Source LookAtSource(const std::string& path, qint64* size)
{
#ifdef _WIN32
    const QFileInfo info(DisplayPath(path));
    *size = info.size();
    return !info.exists() ? Source::Missing : info.isFile() ? Source::Regular : Source::NotAFile;
#else
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return Source::Missing;
    *size = static_cast<qint64>(info.st_size);
    return S_ISREG(info.st_mode) ? Source::Regular : Source::NotAFile;
#endif
}

} // namespace

int ExportPlan::clashes() const
{
    return static_cast<int>(std::count_if(copies.begin(), copies.end(),
                                          [](const ExportCopy& copy) { return copy.state == ExportCopy::Clash; }));
}

qint64 ExportPlan::bytesOnDevice(qint64 unit) const
{
    // The playlist takes a unit of its own; a replaced file gives its room back only once its copy is complete.
    qint64 bytes = SpaceOnDevice(1, unit);
    // Present copies add nothing; every other copy, Clash included, counts in whole units, so a
    // 5000-byte file with 4096-byte units adds 8192.
    for (const ExportCopy& copy : copies)
        if (copy.state != ExportCopy::Present)
            bytes += SpaceOnDevice(copy.size, unit);
    return bytes;
}

QString ExportPlaylistFileName(const ExportOptions& options)
{
    // A name of only white space counts as empty, but a non-empty name goes on untrimmed;
    // SafeFileName then drops leading spaces and keeps ".m3u" in the base, as it is not ".mp3".
    const QString name = options.playlistName.trimmed().isEmpty() ? QStringLiteral("Playlist") : options.playlistName;
    return SafeFileName(name + (options.utf8 ? QStringLiteral(".m3u8") : QStringLiteral(".m3u")));
}

ExportCopy::State StateInFolder(const QString& folder, const ExportCopy& copy)
{
#ifdef _WIN32
    const QFileInfo there(QDir(folder).filePath(copy.name));
    // A dangling symbolic link does not exist for QFileInfo yet still holds the name, so it gives
    // Clash rather than Copy.
    if (!there.exists() && !there.isSymLink())
        return ExportCopy::Copy;
    return there.isFile() && there.size() == copy.size ? ExportCopy::Present : ExportCopy::Clash;
#else
    // One look per copy: this runs for every copy, twice.
    const QByteArray path = QFile::encodeName(folder) + '/' + QFile::encodeName(copy.name);
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        return errno == ENOENT && ::lstat(path.constData(), &info) != 0 ? ExportCopy::Copy : ExportCopy::Clash;
    // Present needs a regular file of exactly the source's size; contents are not compared.
    return S_ISREG(info.st_mode) && info.st_size == copy.size ? ExportCopy::Present : ExportCopy::Clash;
#endif
}

ExportPlan PlanExport(const std::vector<std::string>& paths, const ExportOptions& options,
                      const std::function<bool(int done)>& keepGoing)
{
    ExportPlan plan;
    plan.space = MeasureTargetSpace(options.folder);
    std::vector<std::string> present;
    std::vector<qint64> sizes;
    // Line rules, and with them the volume roots, are worked out only for exports without copies.
    const LineRules rules = options.copyTracks ? LineRules() : LineRulesFor(options, VolumeRoots());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // keepGoing is asked before each entry with the count done so far; false drops the partial
        // plan and returns an empty one.
        if (keepGoing && !keepGoing(static_cast<int>(i)))
            return {};
        const std::string& path = paths[i];
        qint64 size = 0;
        switch (LookAtSource(path, &size)) {
        case Source::Missing:
            plan.missing.push_back(path);
            continue;
        case Source::NotAFile:
            plan.unreadable.push_back({path, ExportPlanText::tr("it is not a file but a folder, a pipe or the like")});
            continue;
        case Source::Regular:
            break;
        }
        if (!options.copyTracks) {
            TrackLine line = LineForTrack(path, rules);
            if (line.problem == LineProblem::None)
                plan.trackLines.push_back(std::move(line.text));
            else
                plan.unlisted.push_back({path, LineProblemText(line.problem)});
            continue;
        }
        present.push_back(path);
        sizes.push_back(size);
    }
    // names has one entry per present path, so names[i] lines up with present[i].
    const std::vector<QString> names = ExportFileNames(present, options.numbered);
    std::unordered_map<std::string, int> copyOfPath;
    for (std::size_t i = 0; i < present.size(); ++i) {
        // A repeated path reuses its first copy's index, so lines can be longer than copies;
        // numbered, every occurrence becomes a copy of its own.
        if (!options.numbered) {
            if (const auto same = copyOfPath.find(present[i]); same != copyOfPath.end()) {
                plan.lines.push_back(same->second);
                continue;
            }
        }
        ExportCopy copy{present[i], names[i], sizes[i], ExportCopy::Copy};
        // The folder is looked at once per distinct copy; Clash copies stay in the plan and add to
        // bytesToCopy like Copy ones.
        copy.state = StateInFolder(options.folder, copy);
        if (copy.state != ExportCopy::Present)
            plan.bytesToCopy += copy.size;
        copyOfPath.emplace(present[i], static_cast<int>(plan.copies.size()));
        plan.lines.push_back(static_cast<int>(plan.copies.size()));
        plan.copies.push_back(std::move(copy));
    }
    // A last call reports every entry done; its answer is ignored, as nothing is left to stop.
    if (keepGoing)
        keepGoing(static_cast<int>(paths.size()));
    return plan;
}
