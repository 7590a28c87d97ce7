/*
 * Reads and writes the lists folder's playlist. readLines cuts the device's bytes into 1 MiB
 * pieces and hands each whole line to a callback, carrying a line's start across pieces. read
 * gathers every line through it, and write checks every entry before it writes any.
 */
#include "listsformat.h"

#include <QIODevice>

ListsFormat::ReadStatus ListsFormat::readLines(QIODevice& device, const std::function<bool(QByteArrayView line)>& take)
{
    constexpr qint64 kPiece = 1024 * 1024;
    QByteArray piece(kPiece, Qt::Uninitialized);
    // The start of a line that the last piece cut off.
    QByteArray pending;
    // Set when a piece ends right after a CR, so an LF at the start of the next piece is taken as
    // part of that line end, not as text.
    bool lfEndsLine = false;   // the last piece ended at a CR
    qint64 lines = 0;
    for (;;) {
        const qint64 got = device.read(piece.data(), kPiece);
        // The line reported is the one being read when the device failed.
        if (got < 0)
            return {ReadError::DeviceFailed, lines + 1, device.errorString()};
        if (got == 0)
            break;
        QByteArrayView rest(piece.constData(), got);
        if (lfEndsLine && rest.front() == '\n')
            rest = rest.sliced(1);
        lfEndsLine = false;
        while (!rest.isEmpty()) {
            const qsizetype cr = rest.indexOf('\r');
            const QByteArrayView text = cr < 0 ? rest : rest.first(cr);
            // Checked before appending, so pending never grows past the limit; a run without a CR
            // stops at the line it would have become.
            if (pending.size() + text.size() > kLongestPlaylistLine)
                return {ReadError::LineTooLong, lines + 1, {}};
            if (cr < 0) {
                pending.append(text);
                break;
            }
            ++lines;
            bool more = true;
            // A line wholly inside this piece goes out as a view of the piece, with no copy.
            if (pending.isEmpty()) {
                more = take(text);
            } else {
                pending.append(text);
                more = take(pending);
                pending.clear();
            }
            // A callback that asks to stop gets an ok status, not an error.
            if (!more)
                return {};
            rest = rest.sliced(cr + 1);
            if (rest.isEmpty())
                lfEndsLine = true;
            else if (rest.front() == '\n')
                rest = rest.sliced(1);
        }
    }
    // The last line needs no CR; its take result is ignored because reading ends here anyway.
    if (!pending.isEmpty())
        take(pending);
    return {};
}

ListsFormat::ReadStatus ListsFormat::read(QIODevice& device, QByteArrayList* entries)
{
    entries->clear();
    const ReadStatus status = readLines(device, [entries](QByteArrayView line) {
        entries->append(line.toByteArray());
        return true;
    });
    // What came before a failure is not the playlist.
    if (!status.ok())
        entries->clear();
    return status;
}

ListsFormat::WriteStatus ListsFormat::write(QIODevice& device, const QByteArrayList& entries)
{
    // Every entry is checked before anything is written, so a refused list leaves the device
    // untouched.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).contains('\r'))
            return {WriteError::LineBreakInEntry, i};
    }
    for (const QByteArray& entry : entries) {
        // A short write counts as a failure; the entry stays -1 because only LineBreakInEntry
        // names one.
        if (device.write(entry) != entry.size() || device.write("\r\n", 2) != 2)
            return {WriteError::DeviceFailed, -1};
    }
    return {};
}
