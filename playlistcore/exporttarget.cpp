#include "exporttarget.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <cerrno>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

ExportTarget::ExportTarget(QString folder) : m_folder(std::move(folder)) {}

ExportTarget::~ExportTarget()
{
#ifndef _WIN32
    // Closing the folder lets its lock go.
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

bool ExportTarget::open(QString* error)
{
#ifndef _WIN32
    m_fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        *error = qt_error_string(errno);
        return false;
    }
    return true;
#else
    if (!QDir(m_folder).exists()) {
        *error = qt_error_string(ENOENT);
        return false;
    }
    return true;
#endif
}

bool ExportTarget::lock()
{
#ifndef _WIN32
    // A lock on the folder itself leaves no file on the device and goes with the process.
    return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
#else
    m_lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(QStringLiteral(".duvorode-export.lock")));
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
#endif
}

bool ExportTarget::flush(QString* error)
{
#ifdef __linux__
    if (::syncfs(m_fd) != 0) {
        *error = qt_error_string(errno);
        return false;
    }
    return true;
#elif !defined(_WIN32)
    // Each copy was synced as it was named; the folder's names are synced here.
    if (::fsync(m_fd) != 0 && errno != EINVAL) {
        *error = qt_error_string(errno);
        return false;
    }
    return true;
#else
    // Each copy was flushed as it was named; Windows writes a folder's names with them.
    (void)error;
    return true;
#endif
}
