#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <string>

class QSaveFile;

// Copying one source file into a file being written, as the kernel does it where it can.

struct CopyOutcome {
    enum Kind { Written, Unreadable, Cancelled, Failed };
    Kind kind = Written;
    qint64 sizeAtOpen = 0;     // the opened source's size when the copy began
    qint64 bytes = 0;          // what was copied: the source as it was, even if it changed meanwhile
    qint64 sizeAfter = 0;      // the source's size when the copy was done
    int error = 0;             // Failed: errno of the write, where the system gave one
    QString reason;            // Unreadable and Failed: the system's words
};

// Copies the source at path into target, which is open for writing. The source is opened only
// when it is a regular file, and without waiting on it, so a pipe put in its place fails at
// once. step is called with the bytes copied so far after every piece; false cancels.
CopyOutcome CopyFileInto(const std::string& path, QSaveFile& target, const std::function<bool(qint64 bytes)>& step);
