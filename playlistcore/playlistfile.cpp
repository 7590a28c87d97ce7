#include "playlistfile.h"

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

QString ReadPlaylistLines(QIODevice& device, const std::function<bool(QByteArrayView line)>& take)
{
    constexpr qint64 kPiece = 1024 * 1024;
    QByteArray piece(kPiece, Qt::Uninitialized);
    // The start of a line that the last piece cut off.
    QByteArray pending;
    bool lfEndsLine = false;   // the last piece ended at a CR
    qint64 lines = 0;
    for (;;) {
        const qint64 got = device.read(piece.data(), kPiece);
        if (got < 0)
            return device.errorString();
        if (got == 0)
            break;
        QByteArrayView rest(piece.constData(), got);
        if (lfEndsLine && rest.front() == '\n')
            rest = rest.sliced(1);
        lfEndsLine = false;
        while (!rest.isEmpty()) {
            const qsizetype cr = rest.indexOf('\r');
            const QByteArrayView text = cr < 0 ? rest : rest.first(cr);
            if (pending.size() + text.size() > kLongestPlaylistLine) {
                return QCoreApplication::translate("PlaylistFile",
                                                   "Line %1 is longer than any path (%2 bytes), so this is no playlist.")
                    .arg(lines + 1)
                    .arg(kLongestPlaylistLine);
            }
            if (cr < 0) {
                pending.append(text);
                break;
            }
            ++lines;
            bool more = true;
            if (pending.isEmpty()) {
                more = take(text);
            } else {
                pending.append(text);
                more = take(pending);
                pending.clear();
            }
            if (!more)
                return {};
            rest = rest.sliced(cr + 1);
            if (rest.isEmpty())
                lfEndsLine = true;
            else if (rest.front() == '\n')
                rest = rest.sliced(1);
        }
    }
    if (!pending.isEmpty())
        take(pending);
    return {};
}

PlaylistReadResult ReadPlaylist(QIODevice& device)
{
    PlaylistReadResult result;
    result.error = ReadPlaylistLines(device, [&result](QByteArrayView line) {
        result.entries << line.toByteArray();
        return true;
    });
    // What came before a failure is not the playlist.
    if (!result.ok())
        result.entries.clear();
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
