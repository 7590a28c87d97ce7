#include "exportcopy.h"

#include "regularfile.h"

#include <QByteArray>
#include <QSaveFile>

#include <cerrno>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Small enough for Cancel to answer within a moment on a slow stick, big enough to copy at its pace.
constexpr qint64 kPiece = 4 * 1024 * 1024;
constexpr qint64 kBufferBytes = 1024 * 1024;

#ifndef _WIN32
// Writes all of data, taking up again after a partial write; false with errno set on failure.
bool WriteAll(int fd, const char* data, qint64 length)
{
    while (length > 0) {
        const ssize_t done = ::write(fd, data, static_cast<std::size_t>(length));
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += done;
        length -= done;
    }
    return true;
}
#endif

} // namespace

CopyOutcome CopyFileInto(const std::string& path, QSaveFile& target, const std::function<bool(qint64 bytes)>& step)
{
    CopyOutcome outcome;
    QString error;
    const std::unique_ptr<QFile> source = OpenRegularFile(QByteArray::fromStdString(path), &error);
    if (!source) {
        outcome.kind = CopyOutcome::Unreadable;
        outcome.reason = error;
        return outcome;
    }
    // What is there when the copy begins is what is copied; a file that grows meanwhile is cut there.
    outcome.sizeAtOpen = source->size();
#ifndef _WIN32
    const int from = source->handle();
    const int to = target.handle();
#ifdef __linux__
    bool kernelCopy = true;
#endif
    QByteArray buffer;
    while (outcome.bytes < outcome.sizeAtOpen) {
        const qint64 want = std::min(kPiece, outcome.sizeAtOpen - outcome.bytes);
        qint64 done = -1;
#ifdef __linux__
        if (kernelCopy) {
            done = ::copy_file_range(from, nullptr, to, nullptr, static_cast<std::size_t>(want), 0);
            // Across file systems, or where the kernel cannot, the bytes go through a buffer.
            if (done < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                kernelCopy = false;
                continue;
            }
        } else
#endif
        {
            buffer.resize(static_cast<qsizetype>(std::min(want, kBufferBytes)));
            done = ::read(from, buffer.data(), static_cast<std::size_t>(buffer.size()));
            if (done < 0 && errno != EINTR) {
                outcome.kind = CopyOutcome::Unreadable;
                outcome.reason = qt_error_string(errno);
                return outcome;
            }
            if (done > 0 && !WriteAll(to, buffer.constData(), done)) {
                outcome.kind = CopyOutcome::Failed;
                outcome.error = errno;
                outcome.reason = qt_error_string(errno);
                return outcome;
            }
        }
        if (done < 0) {
            if (errno == EINTR)
                continue;
            outcome.kind = CopyOutcome::Failed;
            outcome.error = errno;
            outcome.reason = qt_error_string(errno);
            return outcome;
        }
        // The source shrank: what is there is copied.
        if (done == 0)
            break;
        outcome.bytes += done;
        if (!step(outcome.bytes)) {
            outcome.kind = CopyOutcome::Cancelled;
            return outcome;
        }
    }
#else
    QByteArray buffer(static_cast<qsizetype>(kBufferBytes), Qt::Uninitialized);
    while (outcome.bytes < outcome.sizeAtOpen) {
        const qint64 got = source->read(buffer.data(), std::min(kBufferBytes, outcome.sizeAtOpen - outcome.bytes));
        if (got < 0) {
            outcome.kind = CopyOutcome::Unreadable;
            outcome.reason = source->errorString();
            return outcome;
        }
        if (got == 0)
            break;
        if (target.write(buffer.constData(), got) != got) {
            outcome.kind = CopyOutcome::Failed;
            outcome.reason = target.errorString();
            return outcome;
        }
        outcome.bytes += got;
        if (!step(outcome.bytes)) {
            outcome.kind = CopyOutcome::Cancelled;
            return outcome;
        }
    }
#endif
    outcome.sizeAfter = source->size();
    return outcome;
}
