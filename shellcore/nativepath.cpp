#include "nativepath.h"

#include <QByteArray>
#include <QDir>

#include <algorithm>
#include <numeric>

#ifdef _WIN32
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#else
#include <QFile>

#include <cerrno>
#include <filesystem>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
constexpr const char* kSeparators = "\\/";
#else
constexpr char kSeparator = '/';
constexpr const char* kSeparators = "/";

bool EndsWith(const char* name, std::size_t length, std::string_view suffix)
{
    if (length < suffix.size())
        return false;
    const char* end = name + length - suffix.size();
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (lower(end[i]) != lower(suffix[i]))
            return false;
    }
    return true;
}

// The entry's kind as QDir counts it: symbolic links followed.
bool HasKind(int folderFd, const dirent* entry, unsigned char type, mode_t mode)
{
    if (entry->d_type == type)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat info;
    return ::fstatat(folderFd, entry->d_name, &info, 0) == 0 && (info.st_mode & S_IFMT) == mode;
}

// The names in folder that keep accepts, hidden ones left out as in the window's listings.
template <typename Keep>
std::vector<std::string> ListEntries(const std::string& folder, bool* ok, Keep keep)
{
    std::vector<std::string> names;
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (ok != nullptr)
        *ok = dir != nullptr;
    if (dir == nullptr)
        return names;
    const int fd = ::dirfd(dir);
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr)
            break;
        if (entry->d_name[0] != '.' && keep(fd, entry))
            names.emplace_back(entry->d_name);
    }
    if (errno != 0 && ok != nullptr)
        *ok = false;
    ::closedir(dir);
    return names;
}
#endif

// The one order of every list: case-folded text, then the text itself.
int CompareNames(const QString& foldedA, const QString& shownA, const QString& foldedB, const QString& shownB)
{
    if (const int c = QString::compare(foldedA, foldedB, Qt::CaseSensitive); c != 0)
        return c;
    return QString::compare(shownA, shownB, Qt::CaseSensitive);
}

void SortForDisplay(std::vector<std::string>& names, std::vector<QString>* shownOut)
{
    // Keys are made once per name; the sort moves small records, not the keys.
    const std::size_t count = names.size();
    std::vector<QString> folded;
    std::vector<QString> shown;
    folded.reserve(count);
    shown.reserve(count);
    for (const std::string& name : names) {
        shown.push_back(DisplayPath(name));
        folded.push_back(shown.back().toCaseFolded());
    }
    // The folded text is viewed in place, so most comparisons touch no other memory.
    struct Key {
        QStringView folded;
        std::uint32_t index;
    };
    std::vector<Key> order;
    order.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        order.push_back({folded[i], static_cast<std::uint32_t>(i)});
    std::sort(order.begin(), order.end(), [&](const Key& a, const Key& b) {
        if (const int c = a.folded.compare(b.folded, Qt::CaseSensitive); c != 0)
            return c < 0;
        if (const int c = QString::compare(shown[a.index], shown[b.index], Qt::CaseSensitive); c != 0)
            return c < 0;
        // Different bytes that show alike still get one fixed order.
        return names[a.index] < names[b.index];
    });
    std::vector<std::string> sorted;
    sorted.reserve(count);
    for (const Key& key : order)
        sorted.push_back(std::move(names[key.index]));
    names = std::move(sorted);
    if (shownOut != nullptr) {
        shownOut->clear();
        shownOut->reserve(count);
        for (const Key& key : order)
            shownOut->push_back(std::move(shown[key.index]));
    }
}

bool IsSeparator(char c)
{
    return c == kSeparator || c == '/';
}

} // namespace

#ifdef _WIN32

namespace {

std::vector<std::string> ListEntries(const std::string& folder, bool* ok, const QString& pattern, QDir::Filters kinds)
{
    const QDir dir(QString::fromUtf8(folder), pattern, QDir::NoSort, kinds | QDir::NoDotAndDotDot);
    const bool listed = !folder.empty() && dir.exists() && dir.isReadable();
    if (ok != nullptr)
        *ok = listed;
    std::vector<std::string> names;
    if (!listed)
        return names;
    for (const QString& name : dir.entryList())
        names.push_back(name.toUtf8().toStdString());
    return names;
}

} // namespace

std::vector<std::string> ListFolderFilesEndingIn(const std::string& folder, std::string_view suffix, bool* ok,
                                                 std::vector<QString>* shown)
{
    const QString pattern = QLatin1Char('*') + QString::fromLatin1(suffix.data(), static_cast<qsizetype>(suffix.size()));
    std::vector<std::string> names = ListEntries(folder, ok, pattern, QDir::Files);
    SortForDisplay(names, shown);
    return names;
}

std::vector<std::string> ListSubFolders(const std::string& folder, bool* ok, std::vector<QString>* shown)
{
    std::vector<std::string> names = ListEntries(folder, ok, QString(), QDir::Dirs);
    SortForDisplay(names, shown);
    return names;
}

bool CanListFolder(const std::string& folder)
{
    const QDir dir(QString::fromUtf8(folder));
    return !folder.empty() && dir.exists() && dir.isReadable();
}

QString DisplayPath(const std::string& path)
{
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

std::string NativePath(const QString& path)
{
    return path.toUtf8().toStdString();
}

std::string CleanNativePath(const std::string& path)
{
    return NativePath(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(DisplayPath(path)).absoluteFilePath())));
}

NativePathInfo InspectPath(const std::string& path)
{
    const QFileInfo info(DisplayPath(path));
    return {info.exists(), info.isDir(), info.isReadable(),
            info.exists() ? info.lastModified().toMSecsSinceEpoch() * 1000000 : 0};
}

std::vector<std::string> NativeArguments(int, char*[])
{
    // argv holds the ANSI code page here; the wide command line keeps every name.
    std::vector<std::string> arguments;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(all.at(i).toUtf8().toStdString());
    return arguments;
}

#else

std::vector<std::string> ListFolderFilesEndingIn(const std::string& folder, std::string_view suffix, bool* ok,
                                                 std::vector<QString>* shown)
{
    std::vector<std::string> names = ListEntries(folder, ok, [suffix](int fd, const dirent* entry) {
        return EndsWith(entry->d_name, std::char_traits<char>::length(entry->d_name), suffix) &&
               HasKind(fd, entry, DT_REG, S_IFREG);
    });
    SortForDisplay(names, shown);
    return names;
}

std::vector<std::string> ListSubFolders(const std::string& folder, bool* ok, std::vector<QString>* shown)
{
    std::vector<std::string> names =
        ListEntries(folder, ok, [](int fd, const dirent* entry) { return HasKind(fd, entry, DT_DIR, S_IFDIR); });
    SortForDisplay(names, shown);
    return names;
}

bool CanListFolder(const std::string& folder)
{
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (dir == nullptr)
        return false;
    ::closedir(dir);
    return true;
}

QString DisplayPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::string CleanNativePath(const std::string& path)
{
    std::error_code error;
    std::string clean = std::filesystem::absolute(std::filesystem::path(path), error).lexically_normal().string();
    while (clean.size() > 1 && clean.back() == kSeparator)
        clean.pop_back();
    return clean;
}

NativePathInfo InspectPath(const std::string& path)
{
    struct stat info;
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return {};
    return {true, S_ISDIR(info.st_mode), ::access(path.c_str(), R_OK) == 0,
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

std::vector<std::string> NativeArguments(int argc, char* argv[])
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}

#endif

std::vector<std::string> ListFolderFiles(const std::string& folder, bool* ok, std::vector<QString>* shown)
{
    return ListFolderFilesEndingIn(folder, ".mp3", ok, shown);
}

bool FileNameLess(const QString& a, const QString& b)
{
    return CompareNames(a.toCaseFolded(), a, b.toCaseFolded(), b) < 0;
}

QStringList SearchFiles(const QString& folder, const QString& pattern)
{
    if (folder.isEmpty())
        return {};
    // Without QDir::CaseSensitive the name filter ignores letter case.
    const QStringList found = QDir(folder, pattern, QDir::NoSort, QDir::Files).entryList();
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(found.size()));
    for (const QString& name : found)
        names.push_back(NativePath(name));
    std::vector<QString> shown;
    SortForDisplay(names, &shown);
    return QStringList(shown.begin(), shown.end());
}

std::string JoinNativePath(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && IsSeparator(folder.back()))
        return folder + name;
    return folder + kSeparator + name;
}

QString JoinPath(const QString& folder, const QString& name)
{
    return DisplayPath(JoinNativePath(NativePath(folder), NativePath(name)));
}

std::string NativeParent(const std::string& path)
{
    const std::size_t last = path.find_last_of(kSeparators);
    if (last == std::string::npos || last + 1 == path.size())
        return {};
    // The root keeps its separator: "/" or "C:\\".
    const bool rootBelow = last == 0 || (last == 2 && path[1] == ':');
    return path.substr(0, rootBelow ? last + 1 : last);
}

std::string NativeFileName(const std::string& path)
{
    const std::size_t last = path.find_last_of(kSeparators);
    return last == std::string::npos ? path : path.substr(last + 1);
}

std::string NativeFolderOf(const std::string& path)
{
    return path.substr(0, path.size() - NativeFileName(path).size());
}
