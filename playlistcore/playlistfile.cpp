#include "playlistfile.h"

#include "regularfile.h"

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

} // namespace

bool WritePlaylist(QIODevice& device, const QByteArrayList& entries)
{
    for (const QByteArray& entry : entries) {
        QByteArray line = entry;
        line.append("\r\n", 2);
        if (device.write(line) != line.size())
            return false;
    }
    return true;
}

QByteArrayList ReadPlaylist(QIODevice& device)
{
    const QByteArray data = device.readAll();
    QByteArrayList entries;
    qsizetype pos = 0;
    while (pos < data.size()) {
        const qsizetype cr = data.indexOf('\r', pos);
        const qsizetype end = cr < 0 ? data.size() : cr;
        entries << data.mid(pos, end - pos);
        pos = cr < 0 ? data.size() : cr + 1;
        if (pos < data.size() && data.at(pos) == '\n')
            ++pos;
    }
    return entries;
}

PlaylistReadResult ReadPlaylistFile(const QString& path)
{
    PlaylistReadResult result;
    const std::unique_ptr<QFile> file = OpenRegularFile(QFile::encodeName(path), &result.error);
    if (!file)
        return result;
    result.entries = ReadPlaylist(*file);
    // readAll() gives what it got so far; an error on the way must not pass as a short list.
    if (file->error() != QFileDevice::NoError) {
        result.error = file->errorString();
        result.entries.clear();
    }
    return result;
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
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
    } else if (errno = 0; !WritePlaylist(file, entries) || !file.flush() || file.error() != QFileDevice::NoError) {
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
