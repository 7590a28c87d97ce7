#pragma once

// The playlist file of the lists folder, as Save writes it and the editor reads it: one
// entry per line, each line a path's own bytes followed by CR LF, no header, no escaping.

#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>

#include <climits>
#include <functional>

class QIODevice;

// The longest line a playlist holds: no path is longer, so a longer line means the file is
// no playlist, and reading stops there instead of filling memory with it.
#ifdef PATH_MAX
inline constexpr qsizetype kLongestPlaylistLine = PATH_MAX;
#else
inline constexpr qsizetype kLongestPlaylistLine = 32767 * 3;   // the longest path, in UTF-8
#endif

class ListsFormat final {
public:
    enum class ReadError { None, DeviceFailed, LineTooLong };
    struct ReadStatus {
        ReadError error = ReadError::None;
        qint64 line = 0;        // LineTooLong: the line, counted from 1
        QString deviceError;    // DeviceFailed: the device's own reason
        bool ok() const { return error == ReadError::None; }
    };

    enum class WriteError { None, DeviceFailed, LineBreakInEntry };
    struct WriteStatus {
        WriteError error = WriteError::None;
        qsizetype entry = -1;   // LineBreakInEntry: the entry, counted from 0
        bool ok() const { return error == WriteError::None; }
    };

    // Reads to the end in pieces, handing each line to take once it is whole. A line ends at CR,
    // and an LF right after that CR belongs to the line end; any other LF is part of the text.
    // The last line needs no line end. take returns false to stop, which is no error.
    static ReadStatus readLines(QIODevice& device, const std::function<bool(QByteArrayView line)>& take);

    // Every line, or none when the read failed.
    static ReadStatus read(QIODevice& device, QByteArrayList* entries);

    // Writes every entry followed by CR LF, the last one included. An entry holding a CR
    // would come back as two entries, so nothing is written for a list that has one.
    static WriteStatus write(QIODevice& device, const QByteArrayList& entries);
};
