#include "exportjob.h"

#include "exportnames.h"
#include "nativepath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStorageInfo>
#include <QRandomGenerator>
#include <QtConcurrent>

#include <unordered_map>

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Big enough to copy at the device's pace, small enough for Cancel to answer at once.
constexpr qint64 kChunk = 8 * 1024 * 1024;
constexpr int kListed = 10;

QString tr(const char* text, int n = -1)
{
    return QCoreApplication::translate("ExportJob", text, nullptr, n);
}

// Opens a source by its bytes; on Windows the bytes are UTF-8.
bool OpenSource(QFile& file, const std::string& path)
{
#ifdef _WIN32
    file.setFileName(DisplayPath(path));
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
#else
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd >= 0 && file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
#endif
}

// The size of a regular file, or -1 when path names none.
qint64 SourceSize(const std::string& path)
{
#ifdef _WIN32
    const QFileInfo info(DisplayPath(path));
    return info.isFile() ? info.size() : -1;
#else
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? static_cast<qint64>(info.st_size) : -1;
#endif
}

// Copies up to length bytes; the kernel copies within itself where it can, as cp does.
qint64 CopyChunk(QFile& from, QFile& to, qint64 length, QByteArray& buffer)
{
#ifdef __linux__
    static std::atomic<bool> kernelCopy{true};
    if (kernelCopy) {
        const ssize_t done = ::copy_file_range(from.handle(), nullptr, to.handle(), nullptr,
                                               static_cast<std::size_t>(length), 0);
        if (done >= 0)
            return done;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return -1;
        if (errno == ENOSYS)
            kernelCopy = false;
    }
#endif
    buffer.resize(static_cast<qsizetype>(std::min<qint64>(length, 1024 * 1024)));
    const qint64 got = from.read(buffer.data(), buffer.size());
    if (got <= 0)
        return got;
    return to.write(buffer.constData(), got) == got ? got : -1;
}

QString Size(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes);
}

std::atomic<bool> g_unnamedCopies{true};

// A copy being written, which gets its real name only once it is complete. Where the system
// allows, it has no name at all until then; elsewhere it is a part file renamed at the end.
// Made as any new file is, so the copy gets the usual permissions.
struct PartFile {
    QFile file;
    QString partPath;   // empty while the file has no name
    bool created = false;
    bool kept = false;

    bool create(const QDir& folder)
    {
#ifdef __linux__
        // A file without a name cannot be seen half written, even after a crash or a pulled stick.
        static const bool procFds = ::access("/proc/self/fd", X_OK) == 0;
        const int fd = procFds && g_unnamedCopies ? ::open(QFile::encodeName(folder.path()).constData(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666) : -1;
        if (fd >= 0) {
            created = file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
            if (created)
                return true;
            ::close(fd);
        }
#endif
        for (int attempt = 0; attempt < 100; ++attempt) {
            partPath = folder.filePath(
                QStringLiteral(".duvorode-%1.part").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
            file.setFileName(partPath);
            created = file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
            if (created || !QFile::exists(partPath))
                return created;
        }
        return false;
    }

    // Gives the complete copy its name; when replace is true a file of that name goes first.
    bool publish(const QString& target, bool replace, QString& error)
    {
        if (replace)
            QFile::remove(target);
#ifdef __linux__
        if (partPath.isEmpty()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.handle());
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(target).constData(), AT_SYMLINK_FOLLOW) != 0) {
                error = QString::fromLocal8Bit(std::strerror(errno));
                return false;
            }
            kept = true;
            return true;
        }
#endif
        kept = file.rename(target);
        if (!kept)
            error = file.errorString();
        return kept;
    }

    ~PartFile()
    {
        // A copy without a name goes with its handle.
        if (created && !kept && !partPath.isEmpty()) {
            file.close();
            QFile::remove(partPath);
        }
    }
};

} // namespace

void UseUnnamedCopies(bool on)
{
    g_unnamedCopies = on;
}

int ExportPlan::clashes() const
{
    return static_cast<int>(std::count_if(copies.begin(), copies.end(),
                                          [](const ExportCopy& copy) { return copy.state == ExportCopy::Clash; }));
}

QString ExportPlaylistFileName(const ExportOptions& options)
{
    const QString name = options.playlistName.trimmed().isEmpty() ? QStringLiteral("Playlist") : options.playlistName;
    return SafeFileName(name + (options.utf8 ? QStringLiteral(".m3u8") : QStringLiteral(".m3u")));
}

ExportPlan PlanExport(const std::vector<std::string>& paths, const ExportOptions& options)
{
    ExportPlan plan;
    std::vector<std::string> present;
    std::vector<qint64> sizes;
    for (const std::string& path : paths) {
        const qint64 size = SourceSize(path);
        if (size < 0) {
            plan.missing.push_back(path);
            continue;
        }
        present.push_back(path);
        sizes.push_back(size);
    }
    const std::vector<QString> names = ExportFileNames(present, options.numbered);
    std::unordered_map<std::string, int> copyOfPath;
    const QDir folder(options.folder);
    for (std::size_t i = 0; i < present.size(); ++i) {
        if (!options.numbered) {
            if (const auto same = copyOfPath.find(present[i]); same != copyOfPath.end()) {
                plan.lines.push_back(same->second);
                continue;
            }
        }
        ExportCopy copy{present[i], names[i], sizes[i], ExportCopy::Copy};
        const QFileInfo there(folder.filePath(copy.name));
        if (there.exists())
            copy.state = there.isFile() && there.size() == copy.size ? ExportCopy::Present : ExportCopy::Clash;
        if (copy.state != ExportCopy::Present)
            plan.bytesToCopy += copy.size;
        copyOfPath.emplace(present[i], static_cast<int>(plan.copies.size()));
        plan.lines.push_back(static_cast<int>(plan.copies.size()));
        plan.copies.push_back(std::move(copy));
    }
    return plan;
}

QString SpaceShortfall(const ExportPlan& plan, const QString& folder)
{
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return tr("The folder %1 cannot be written to.").arg(QDir::toNativeSeparators(folder));
    const qint64 free = storage.bytesAvailable();
    if (free >= plan.bytesToCopy)
        return {};
    return tr("The copies need %1, but only %2 is free in %3. Nothing was copied.")
        .arg(Size(plan.bytesToCopy), Size(free), QDir::toNativeSeparators(folder));
}

ExportResult RunExport(const ExportPlan& plan, const ExportOptions& options, bool replaceClashes,
                       const std::atomic<bool>& cancel, const ExportProgress& progress)
{
    ExportResult result;
    result.folder = options.folder;
    for (const std::string& path : plan.missing)
        result.missing << DisplayPath(path);
    const QDir folder(options.folder);
    std::vector<bool> there(plan.copies.size(), false);
    QByteArray buffer;
    int filesDone = 0;
    qint64 bytesDone = 0;
    for (std::size_t i = 0; i < plan.copies.size(); ++i) {
        const ExportCopy& copy = plan.copies[i];
        if (copy.state == ExportCopy::Present) {
            there[i] = true;
            ++result.kept;
            continue;
        }
        if (copy.state == ExportCopy::Clash && !replaceClashes) {
            result.leftOut << copy.name;
            continue;
        }
        if (cancel) {
            result.cancelled = true;
            break;
        }
        QFile source;
        if (!OpenSource(source, copy.source)) {
            result.unreadable << DisplayPath(copy.source);
            continue;
        }
        const QString target = folder.filePath(copy.name);
        PartFile part;
        if (!part.create(folder)) {
            result.error = part.file.errorString();
            break;
        }
        qint64 written = 0;
        while (written < copy.size && !cancel) {
            const qint64 done = CopyChunk(source, part.file, std::min(kChunk, copy.size - written), buffer);
            if (done <= 0)
                break;
            written += done;
            bytesDone += done;
            if (progress)
                progress(filesDone, bytesDone);
        }
        if (cancel) {
            result.cancelled = true;
            break;
        }
        if (written != copy.size || !part.file.flush() || part.file.size() != copy.size) {
            result.error = part.file.error() != QFileDevice::NoError
                               ? part.file.errorString()
                               : tr("the copy of %1 came out short").arg(copy.name);
            break;
        }
        if (!part.publish(target, copy.state == ExportCopy::Clash, result.error))
            break;
        there[i] = true;
        ++result.copied;
        result.bytesCopied += copy.size;
        ++filesDone;
        if (progress)
            progress(filesDone, bytesDone);
    }

    QByteArray text;
    const QByteArray lineEnd = options.crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    for (const int line : plan.lines) {
        if (!there[static_cast<std::size_t>(line)])
            continue;
        const QString& name = plan.copies[static_cast<std::size_t>(line)].name;
        text += (options.utf8 ? name.toUtf8() : QFile::encodeName(name)) + lineEnd;
        ++result.playlistLines;
    }
    const QString playlistName = ExportPlaylistFileName(options);
    QSaveFile playlist(folder.filePath(playlistName));
    if (playlist.open(QIODevice::WriteOnly) && playlist.write(text) == text.size() && playlist.flush()
        && playlist.commit())
        result.playlistFile = playlistName;
    else
        result.playlistError = playlist.errorString();
    return result;
}

QString SummaryList(const QStringList& names)
{
    QString text;
    for (qsizetype i = 0; i < names.size() && i < kListed; ++i)
        text += QStringLiteral("\n    ") + names.at(i);
    if (names.size() > kListed)
        text += QStringLiteral("\n    ") + tr("... and %n more", static_cast<int>(names.size() - kListed));
    return text;
}

QString ExportSummary(const ExportResult& result)
{
    const QString folder = QDir::toNativeSeparators(result.folder);
    QString text;
    if (result.cancelled)
        text = tr("The export to %1 was cancelled.").arg(folder);
    else if (!result.error.isEmpty())
        text = tr("The export to %1 stopped: %2.").arg(folder, result.error);
    else
        text = tr("The playlist was exported to %1.").arg(folder);
    text += QLatin1Char('\n') + tr("Files copied: %n (%1)", result.copied).arg(Size(result.bytesCopied));
    if (result.kept > 0)
        text += tr(", already there: %n", result.kept);
    text += QLatin1Char('.');
    if (result.cancelled || !result.error.isEmpty())
        text += QLatin1Char('\n') + tr("The files copied before stay; no partly copied file was left.");
    if (!result.playlistFile.isEmpty())
        text += QLatin1Char('\n') + tr("The playlist %1 names the files that are there: %n.", result.playlistLines)
                                        .arg(result.playlistFile);
    else
        text += QLatin1Char('\n') + tr("The playlist could not be written: %1.").arg(result.playlistError);
    if (!result.missing.isEmpty())
        text += QStringLiteral("\n\n") + tr("Left out, their files are missing:") + SummaryList(result.missing);
    if (!result.leftOut.isEmpty())
        text += QStringLiteral("\n\n") + tr("Left out, a different file of the same name was kept:")
                + SummaryList(result.leftOut);
    if (!result.unreadable.isEmpty())
        text += QStringLiteral("\n\n") + tr("Left out, they could not be read:") + SummaryList(result.unreadable);
    return text;
}

ExportJob::ExportJob(QObject* parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<ExportResult>::finished, this,
            [this] { emit finished(m_watcher.result()); });
}

ExportJob::~ExportJob()
{
    // The worker reads this object's flag, so it must end before the flag goes.
    m_cancel = true;
    m_watcher.waitForFinished();
}

void ExportJob::start(ExportPlan plan, ExportOptions options, bool replaceClashes)
{
    m_cancel = true;
    m_watcher.waitForFinished();
    m_cancel = false;
    int files = 0;
    for (const ExportCopy& copy : plan.copies)
        files += copy.state == ExportCopy::Copy || (copy.state == ExportCopy::Clash && replaceClashes);
    const qint64 bytes = plan.bytesToCopy;
    m_watcher.setFuture(QtConcurrent::run([this, plan = std::move(plan), options = std::move(options), replaceClashes,
                                           files, bytes] {
        // Emitted from the worker; queued to the receivers on the window's thread.
        return RunExport(plan, options, replaceClashes, m_cancel,
                         [this, files, bytes](int done, qint64 bytesDone) { emit progress(done, files, bytesDone, bytes); });
    }));
}
