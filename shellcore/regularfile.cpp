#include "regularfile.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <QFileInfo>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A clause like the other reasons, so the sentences that embed it after a colon read right.
QString NotAFile()
{
    return QCoreApplication::translate("RegularFile", "it is not a file but a pipe, a device or the like");
}

} // namespace

#ifdef Q_OS_WIN

std::unique_ptr<QFile> OpenRegularFile(const QByteArray& path, QString* error)
{
    // Named pipes and devices have names of their own here, outside the folders a file is looked for in.
    auto file = std::make_unique<QFile>(QString::fromUtf8(path));
    const QFileInfo info(file->fileName());
    if (info.exists() && !info.isFile()) {
        *error = NotAFile();
        return nullptr;
    }
    if (!file->open(QIODevice::ReadOnly)) {
        *error = file->errorString();
        return nullptr;
    }
    return file;
}

#else

std::unique_ptr<QFile> OpenRegularFile(const QByteArray& path, QString* error)
{
    // O_NONBLOCK: opening a FIFO for reading returns at once instead of waiting for a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = qt_error_string(errno);
        return nullptr;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        *error = qt_error_string(errno);
        ::close(fd);
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        *error = S_ISDIR(info.st_mode) ? qt_error_string(EISDIR) : NotAFile();
        return nullptr;
    }
    // Reads of a regular file never wait; the flag goes so that they behave as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = file->errorString();
        ::close(fd);
        return nullptr;
    }
    return file;
}

#endif

bool IsRegularFile(const std::string& path)
{
#ifdef Q_OS_WIN
    return QFileInfo(QString::fromStdString(path)).isFile();
#else
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
#endif
}
