/*
 * Opens another player's ".m3u" or ".m3u8" playlist and turns it into an ImportedPlaylist: only a
 * regular file is opened, one over 64 MiB is refused, and UTF-8 is chosen by the name's extension
 * alone. ReadOptions supplies the folder that relative entries are read from and a file check that
 * remembers one missing folder. Imported turns the error codes of M3uFormat::read into translated
 * reasons, and the kept skipped lines into examples for the user.
 */
#include "playlistimport.h"

#include "m3uformat.h"
#include "nativepath.h"
#include "regularfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <memory>

namespace {

// Far beyond any playlist a player writes; a bigger file is not a playlist.
constexpr qint64 kMaxPlaylistBytes = 64 * 1024 * 1024;
// How many skipped lines are kept with their reasons to be shown as examples.
constexpr int kSkippedListed = 5;

// Exists only to give tr() the translation context "PlaylistImport".
struct PlaylistImport {
    Q_DECLARE_TR_FUNCTIONS(PlaylistImport)
};

bool EndsWithNoCase(const QByteArray& text, const char* ending)
{
    const QByteArray end(ending);
    // Only the text's tail is lowercased, so the ending must be given in lowercase: "Mix.M3U"
    // matches ".m3u".
    return text.size() >= end.size() && text.right(end.size()).toLower() == end;
}

QString SkippedText(const M3uSkipped& skipped)
{
    const QString line = DisplayPath(skipped.text.toStdString());
    switch (skipped.reason) {
    case M3uSkipped::Reason::WebAddress:
        return PlaylistImport::tr("%1 (a web address)").arg(line);
    case M3uSkipped::Reason::OtherComputer:
        return PlaylistImport::tr("%1 (a file on another computer)").arg(line);
    case M3uSkipped::Reason::NotMp3:
        return PlaylistImport::tr("%1 (not an MP3 file)").arg(line);
    case M3uSkipped::Reason::NotUtf8:
        return PlaylistImport::tr("%1 (not UTF-8 text)").arg(line);
    case M3uSkipped::Reason::ControlCharacter:
        return PlaylistImport::tr("%1 (holds a control character)").arg(line);
    case M3uSkipped::Reason::TooLong:
        // A TooLong entry's text is cut short, hence the "...".
        return PlaylistImport::tr("%1... (longer than any path)").arg(line);
    }
    // A reason outside the enum shows the line alone.
    return line;
}

ImportedPlaylist Imported(M3uReadResult read)
{
    ImportedPlaylist result;
    switch (read.error) {
    case M3uReadResult::Error::None:
        break;
    case M3uReadResult::Error::DeviceFailed:
        result.error = read.deviceError;
        return result;
    case M3uReadResult::Error::NotText:
        result.error = PlaylistImport::tr("it holds binary data, not lines of text");
        return result;
    case M3uReadResult::Error::Cancelled:
        result.error = PlaylistImport::tr("its reading was cancelled");
        // Lets a caller tell a cancelled read from a failed one.
        result.cancelled = true;
        return result;
    }
    // Paths and counts are given only for a read with no error.
    result.paths = std::move(read.paths);
    result.missing = static_cast<int>(read.missing);
    result.skipped = static_cast<int>(read.skippedCount);
    for (const M3uSkipped& skipped : read.skipped)
        result.skippedExamples << SkippedText(skipped);
    return result;
}

M3uReadOptions ReadOptions(const std::string& folder, bool utf8)
{
    M3uReadOptions options;
    options.folder = folder;
    options.encoding = utf8 ? M3uEncoding::Utf8 : M3uEncoding::OwnBytes;
    // A playlist from another computer names thousands of files in folders that are not
    // here: one look at such a folder answers for all of its files.
    options.isFile = [missingFolder = std::string()](const std::string& path) mutable {
        const std::string folder = NativeParent(path);
        if (!missingFolder.empty() && folder == missingFolder)
            return false;
        if (IsRegularFile(path))
            return true;
        if (!InspectPath(folder).isFolder)
            missingFolder = folder;
        return false;
    };
    options.skippedKept = kSkippedListed;
    return options;
}

std::string FolderOf(const std::string& path)
{
    const std::string folder = NativeParent(path);
    // A bare file name has no parent, so its relative entries are read from ".".
    return folder.empty() ? std::string(".") : folder;
}

} // namespace

bool IsPlaylistFileName(const std::string& path)
{
    const QByteArray name = QByteArray::fromStdString(NativeFileName(path));
    // Any letter case matches, as in "LIST.M3U8".
    return EndsWithNoCase(name, ".m3u") || EndsWithNoCase(name, ".m3u8");
}

ImportedPlaylist ReadForeignPlaylist(QIODevice& device, const std::string& folder, bool utf8)
{
    return Imported(M3uFormat::read(device, ReadOptions(folder, utf8)));
}

ImportedPlaylist ImportPlaylistFile(const std::string& path)
{
    return ImportPlaylistFile(path, {});
}

ImportedPlaylist ImportPlaylistFile(const std::string& path, const ImportControl& control)
{
    ImportedPlaylist result;
    QString error;
    const std::unique_ptr<QFile> file = OpenRegularFile(QByteArray::fromStdString(path), &error);
    if (!file) {
        result.error = error;
        return result;
    }
    const qint64 size = file->size();
    // The size of the opened file is checked before any of it is read.
    if (size > kMaxPlaylistBytes) {
        result.error = PlaylistImport::tr("it is too large to be a playlist");
        return result;
    }
    M3uReadOptions options = ReadOptions(FolderOf(path), M3uFormat::encodingOfName(NativeFileName(path)) == M3uEncoding::Utf8);
    if (control.progress)
        options.progress = [&control, size](qint64 done) { control.progress(done, size); };
    options.cancelled = control.cancelled;
    return Imported(M3uFormat::read(*file, options));
}
