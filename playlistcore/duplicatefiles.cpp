/*
 * Reads what the duplicate search needs from each file. InspectEntry opens the path as a regular
 * file and takes the device, inode and size from the open handle, then its tags. DigestFile folds
 * a byte range into a two-part hash, piece by piece. Failure ends each early: facts with readable
 * false, or false from DigestFile.
 */
#include "duplicatefiles.h"

#include "regularfile.h"
#include "tracktags.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <sys/stat.h>

EntryFacts InspectEntry(int row, const std::string& path, const std::function<bool()>& keepGoing)
{
    EntryFacts facts;
    facts.row = row;
    if (path.empty())
        return facts;
    QString error;
    const std::unique_ptr<QFile> file = OpenRegularFile(QByteArray::fromStdString(path), &error);
    if (!file)
        return facts;
    struct stat info;
    // fstat on the open handle describes the same file whose tags are read next, not whatever the
    // path names later.
    if (::fstat(file->handle(), &info) != 0)
        return facts;
    facts.readable = true;
    facts.device = static_cast<std::uint64_t>(info.st_dev);
    facts.inode = static_cast<std::uint64_t>(info.st_ino);
    facts.size = static_cast<std::int64_t>(info.st_size);
    if (const std::optional<TrackTags> tags = ReadTrackTags(file->handle(), keepGoing)) {
        facts.title = QString::fromStdString(tags->title);
        facts.artist = QString::fromStdString(tags->artist);
        facts.lengthMs = tags->lengthMs;
    }
    return facts;
}

ContentDigest InitialDigest()
{
    // Two chains of different seeds give 128 bits.
    return {0x9e3779b97f4a7c15ULL, 0xc2b2ae3d27d4eb4fULL};
}

bool DigestFile(const std::string& path, qint64 from, qint64 until, ContentDigest* digest,
                const std::function<bool(qint64 bytes)>& keepGoing)
{
    QString error;
    const std::unique_ptr<QFile> file = OpenRegularFile(QByteArray::fromStdString(path), &error);
    if (!file || (from > 0 && !file->seek(from)))
        return false;
    QByteArray piece(kDigestPiece, Qt::Uninitialized);
    qint64 at = from;
    while (at < until) {
        // A piece is filled whole, even from a volume that answers in short reads, so that
        // equal files always meet the same pieces.
        qint64 filled = 0;
        // The last piece before until may be shorter than kDigestPiece, so a digest can stop
        // exactly at until.
        const qint64 wanted = qMin(kDigestPiece, until - at);
        while (filled < wanted) {
            const qint64 got = file->read(piece.data() + filled, wanted - filled);
            if (got < 0)
                return false;
            if (got == 0)
                break;
            filled += got;
        }
        if (filled == 0)
            break;
        const QByteArrayView bytes(piece.constData(), filled);
        // Each half is seeded with its own previous value, so the digest depends on every piece
        // and their order.
        digest->a = qHash(bytes, static_cast<size_t>(digest->a));
        digest->b = qHash(bytes, static_cast<size_t>(digest->b));
        at += filled;
        if (keepGoing && !keepGoing(filled))
            return false;
        // A short piece means the file ended before until.
        if (filled < wanted)
            break;
    }
    return true;
}
