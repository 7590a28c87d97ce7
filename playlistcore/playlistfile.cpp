#include "playlistfile.h"

#include "nativepath.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>

namespace {

// Qt keeps no reason for a write that stopped part way, as on a full disk ("Unknown error");
// errno, taken right after the failing call, still holds the system's own.
QString FailureReason(const QFileDevice& file, int error)
{
    return error != 0 ? qt_error_string(error) : file.errorString();
}

// A CR in a name (possible on this system) would split the entry in two when it is read back.
QString LineBreakText(const QByteArray& entry, qsizetype index)
{
    QByteArray shown = entry;
    shown.replace('\r', ' ');
    return QCoreApplication::translate("PlaylistFile", "entry %1, %2, holds a line break, which a playlist file cannot keep")
        .arg(index + 1)
        .arg(DisplayPath(shown.toStdString()));
}

} // namespace

bool WritePlaylist(QIODevice& device, const QByteArrayList& entries)
{
    return ListsFormat::write(device, entries).ok();
}

QString ReadFailureText(const ListsFormat::ReadStatus& status)
{
    switch (status.error) {
    case ListsFormat::ReadError::None:
        break;
    case ListsFormat::ReadError::DeviceFailed:
        return status.deviceError;
    case ListsFormat::ReadError::LineTooLong:
        return QCoreApplication::translate("PlaylistFile",
                                           "Line %1 is longer than any path (%2 bytes), so this is no playlist.")
            .arg(status.line)
            .arg(kLongestPlaylistLine);
    }
    return {};
}

QString ReadPlaylistLines(QIODevice& device, const std::function<bool(QByteArrayView line)>& take)
{
    return ReadFailureText(ListsFormat::readLines(device, take));
}

PlaylistReadResult ReadPlaylist(QIODevice& device)
{
    PlaylistReadResult result;
    result.error = ReadFailureText(ListsFormat::read(device, &result.entries));
    return result;
}

PlaylistReadResult ReadPlaylistFile(const QString& path)
{
    QString error;
    const std::unique_ptr<QFile> file = OpenRegularFile(QFile::encodeName(path), &error);
    if (!file)
        return {{}, error};
    return ReadPlaylist(*file);
}

PlaylistSaveResult SavePlaylistFile(const QString& path, const QByteArrayList& entries)
{
    PlaylistSaveResult result;
    QSaveFile file(path);
    // QSaveFile writes a temporary file beside the target and renames it over the target
    // only at commit(), so a failure leaves the old file whole.
    // commit() can report success when its own final flush fails (a full disk shows only
    // there for a small file), so every byte must have reached the file before it.
    QString error;
    ListsFormat::WriteStatus written;
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
    } else if (errno = 0, written = ListsFormat::write(file, entries);
               !written.ok() || !file.flush() || file.error() != QFileDevice::NoError) {
        if (written.error == ListsFormat::WriteError::LineBreakInEntry)
            error = LineBreakText(entries.at(written.entry), written.entry);
        else
            error = FailureReason(file, errno);   // before cancelWriting() replaces it
        file.cancelWriting();   // the destructor then removes the temporary file
    } else if (errno = 0; !file.commit()) {
        error = FailureReason(file, errno);
    } else {
        result.written << path;
        return result;
    }
    result.failedPath = path;
    result.error = error;
    return result;
}

PlaylistSaveResult SavePlaylistWithCopy(const QString& chosenPath, const QString& fileTitle,
                                        const QString& listsDir, const QByteArrayList& entries)
{
    PlaylistSaveResult result = SavePlaylistFile(chosenPath, entries);
    if (!result.ok())
        return result;
    // Exact text comparison: the same folder reached by another spelling gets written twice.
    const QString copyPath = listsDir + fileTitle;
    if (copyPath == chosenPath)
        return result;
    const PlaylistSaveResult copy = SavePlaylistFile(copyPath, entries);
    result.written += copy.written;
    result.failedPath = copy.failedPath;
    result.error = copy.error;
    return result;
}
