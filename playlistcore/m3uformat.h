#pragma once

// Playlists of other players, ".m3u" and ".m3u8": read into the paths they name, and written
// for other players (an export). The reader touches no file: whether a file is there is
// asked through a callback, and what it skipped comes back as reasons, not as text.

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QIODevice;

// ".m3u" holds the names' own bytes, ".m3u8" UTF-8.
enum class M3uEncoding { OwnBytes, Utf8 };

struct M3uReadOptions {
    std::string folder;                      // relative entries are read from here
    M3uEncoding encoding = M3uEncoding::OwnBytes;
    // Whether a regular file is at a path; without it no file is there, and every entry is
    // taken as written.
    std::function<bool(const std::string& path)> isFile;
    std::function<void(qint64 bytesRead)> progress;   // after each piece of the file
    std::function<bool()> cancelled;                  // asked after each piece
    int skippedKept = 5;                              // skipped lines kept with their reasons
};

struct M3uSkipped {
    enum class Reason {
        WebAddress,         // http: and the like, file: addresses of them included
        OtherComputer,      // a file: address naming another host
        NotMp3,             // the name does not end in ".mp3"
        NotUtf8,            // a ".m3u8" line that is not UTF-8
        ControlCharacter,   // the path would hold a control character, percent escapes decoded
        TooLong,            // longer than any path
    };
    Reason reason = Reason::NotMp3;
    qint64 line = 0;        // counted from 1
    QByteArray text;        // the line as written, without surrounding white space, cut short when long
};

struct M3uReadResult {
    enum class Error { None, DeviceFailed, NotText, Cancelled };
    std::vector<std::string> paths;     // in the playlist's order
    qint64 missing = 0;                 // entries taken as written because no file was found
    qint64 skippedCount = 0;
    std::vector<M3uSkipped> skipped;    // the first M3uReadOptions::skippedKept of them
    Error error = Error::None;          // not None: no paths are given
    QString deviceError;                // DeviceFailed: the device's own reason
    bool ok() const { return error == Error::None; }
};

enum class M3uLineEnd { CrLf, Lf };

struct M3uWriteOptions {
    M3uLineEnd lineEnd = M3uLineEnd::CrLf;
    // Utf8: a line that is not UTF-8 is written decoded from Windows-1252, so the file stays UTF-8.
    M3uEncoding encoding = M3uEncoding::OwnBytes;
};

class M3uFormat final {
public:
    // The encoding that a file name's extension stands for: ".m3u8" in any letter case is UTF-8.
    static M3uEncoding encodingOfName(QByteArrayView fileName);

    // Reads lines ended by LF, CR or CR LF; a byte-order mark chooses UTF-8 or UTF-16. Blank
    // lines and lines starting with "#" after any white space (#EXTM3U, #EXTINF, comments)
    // name no track. Of the ways an entry can be meant (as written, without surrounding white
    // space, percent escapes decoded, Windows-1252 bytes as UTF-8, backslashes as slashes) the
    // first that names a file wins; with none, the entry is taken in its most repaired form,
    // and a path of a Windows drive or share as written.
    static M3uReadResult read(QIODevice& device, const M3uReadOptions& options);

    enum class WriteError { None, DeviceFailed, UnwritableLine };
    struct WriteStatus {
        WriteError error = WriteError::None;
        qsizetype line = -1;   // UnwritableLine: the line, counted from 0
        bool ok() const { return error == WriteError::None; }
    };

    // One line for each of lines, each followed by the line end; no header. An empty line,
    // or one holding CR or LF, cannot be written: then nothing is. A relative line that a
    // reader would take for a comment or trim ("#1 Hit.mp3") is written after "./".
    static WriteStatus write(QIODevice& device, const QByteArrayList& lines, const M3uWriteOptions& options);
};
