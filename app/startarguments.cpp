#include "startarguments.h"

#include "nativepath.h"
#include "playlistimport.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>

namespace {

// Gives tr() the context StartArguments, under which these sentences are translated.
struct StartArguments {
    Q_DECLARE_TR_FUNCTIONS(StartArguments)
};

bool EndsWithNoCase(const std::string& text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char c = text[text.size() - suffix.size() + i];
        // Only ASCII A to Z is folded, and suffix must be lower case: "Song.MP3" matches ".mp3".
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != suffix[i])
            return false;
    }
    return true;
}

std::string LocalPath(const std::string& argument, const std::string& workingDir)
{
    std::string path = argument;
    constexpr std::string_view scheme = "file://";
    if (path.compare(0, scheme.size(), scheme) == 0) {
        const QByteArray decoded = QByteArray::fromPercentEncoding(QByteArray::fromStdString(path.substr(scheme.size())));
        // An escaped control byte would make the path name another file than it shows: kept as
        // written, it names none.
        const bool control = std::any_of(decoded.begin(), decoded.end(),
                                         [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
        if (!control) {
            path = decoded.toStdString();
            // "file://host/path": only the path counts.
            if (!path.empty() && path.front() != '/')
                path.erase(0, path.find('/'));
        }
    }
    if (path.empty() || path.front() == '/')
        return CleanNativePath(path);
    return CleanNativePath(JoinNativePath(workingDir, path));
}

} // namespace

StartRequest ReadStartArguments(const std::vector<std::string>& arguments, const std::string& workingDir,
                                const std::string& listsFolder)
{
    StartRequest request;
    // Cleaned like every argument path, so the NativeParent comparison below sees the same
    // spelling.
    const std::string lists = listsFolder.empty() ? std::string() : CleanNativePath(listsFolder);
    for (const std::string& argument : arguments) {
        // Empty arguments are skipped without a problem sentence.
        if (argument.empty())
            continue;
        const std::string path = LocalPath(argument, workingDir);
        const QString shown = DisplayPath(path);
        const NativePathInfo info = InspectPath(path);
        if (!info.exists) {
            request.problems << StartArguments::tr("%1 does not exist.").arg(shown);
        } else if (info.isFolder) {
            // Checked before the one-folder rule, so an unreadable folder never takes the slot;
            // later readable folders are reported and dropped.
            if (!CanListFolder(path))
                request.problems << StartArguments::tr("The folder %1 cannot be read.").arg(shown);
            else if (!request.folder.empty())
                request.problems
                    << StartArguments::tr("Only one folder opens at a time; %1 was left out.").arg(shown);
            else
                request.folder = path;
        } else if (!info.readable) {
            request.problems << StartArguments::tr("%1 cannot be read.").arg(shown);
        } else if (IsPlaylistFileName(path)) {
            // Listed means directly in the lists folder, ending in .m3u in any case and not hidden
            // by a leading dot; only the first such one goes to the editor, and further ones join
            // the tracks.
            const bool listed = !lists.empty() && NativeParent(path) == lists && EndsWithNoCase(path, ".m3u")
                                && NativeFileName(path).front() != '.';
            if (listed && request.listedPlaylist.empty()) {
                request.listedPlaylist = path;
            } else {
                request.tracks.push_back(path);
                // Tells the caller that the tracks include playlists to be read.
                request.tracksHavePlaylists = true;
            }
        } else if (EndsWithNoCase(path, ".mp3")) {
            request.tracks.push_back(path);
        } else {
            request.problems
                << StartArguments::tr("%1 is neither an MP3 file, a playlist nor a folder.").arg(shown);
        }
    }
    return request;
}

QString StartProblemsMessage(const QStringList& problems)
{
    if (problems.isEmpty())
        return {};
    // %n takes the count, so the translation can choose a singular or plural heading.
    return StartArguments::tr("%n of the files and folders given to Duvorode could not be opened:", nullptr,
                              static_cast<int>(problems.size()))
           + QStringLiteral("\n\n") + problems.join(QLatin1Char('\n'));
}
