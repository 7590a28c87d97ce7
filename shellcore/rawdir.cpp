/*
 * Lists, joins, splits and inspects paths kept as the file system's own bytes, decoding them to
 * QString only for display and sorting. On POSIX the listing walks the folder with readdir,
 * filters by name and file type, and stats entries relative to the open folder. On Windows it goes
 * through QDir and UTF-8. Both listings end in SortForDisplay, which sorts the byte names by their
 * display text. When a caller passes a shown vector, it is filled in the same order as the names.
 */
#include "rawdir.h"

#include "dirsearch.h"

#include <QByteArray>

#include <algorithm>
#include <numeric>

#ifdef _WIN32
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#else
#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// Windows accepts both slashes, so NativeFileName splits on either one while JoinNativePath writes
// the backslash.
constexpr char kSeparator = '\\';
constexpr const char* kSeparators = "\\/";
#else
constexpr char kSeparator = '/';
constexpr const char* kSeparators = "/";

// Compares the last suffix.size() bytes of name with suffix, folding only ASCII A to Z, so
// "SONG.MP3" matches ".mp3" while bytes above 127 must match exactly. A name shorter than the
// suffix never matches.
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

// A regular file, or a symbolic link to one, as QDir::Files counts them.
bool IsNormalFile(int folderFd, const dirent* entry)
{
    // d_type answers at once for DT_REG. A link, or a file system that leaves the type unknown,
    // costs a stat. Any other type, such as a folder or a FIFO, is left out.
    if (entry->d_type == DT_REG)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat info;
    // With flags 0, fstatat resolves the name relative to the open folder and follows links. A
    // link to a regular file therefore counts, while a broken link, whose stat fails, does not.
    return ::fstatat(folderFd, entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
}
#endif

// Each name is decoded and case-folded once into a Key rather than in every comparison. Names are
// moved into the keys and back out, and shownOut, when given, receives the display texts in the
// final order.
void SortForDisplay(std::vector<std::string>& names, std::vector<QString>* shownOut)
{
    // FileNameLess on the display text, compared through case-folded keys made once per name.
    struct Key {
        QString folded;
        QString shown;
        std::string name;
    };
    std::vector<Key> keys;
    keys.reserve(names.size());
    for (std::string& name : names) {
        QString shown = DisplayPath(name);
        keys.push_back({shown.toCaseFolded(), std::move(shown), std::move(name)});
    }
    // Folded text decides first, so "A.mp3" comes before "b.mp3". Where folding makes two names
    // equal, as with "a.mp3" and "A.mp3", the case-sensitive compare puts "A.mp3" first, because
    // QString compares UTF-16 code units and 'A' is below 'a'.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (const int c = QString::compare(a.folded, b.folded, Qt::CaseSensitive); c != 0)
            return c < 0;
        if (const int c = QString::compare(a.shown, b.shown, Qt::CaseSensitive); c != 0)
            return c < 0;
        // Different bytes that show alike still get one fixed order.
        return a.name < b.name;
    });
    // The names now live in keys, so the vector is emptied and refilled in sorted order; shownOut
    // is cleared first so earlier contents never remain.
    names.clear();
    if (shownOut != nullptr) {
        shownOut->clear();
        shownOut->reserve(keys.size());
    }
    for (Key& key : keys) {
        names.push_back(std::move(key.name));
        if (shownOut != nullptr)
            shownOut->push_back(std::move(key.shown));
    }
}

} // namespace

#ifdef _WIN32

std::vector<std::string> ListFolderFilesEndingIn(const std::string& folder, std::string_view suffix, bool* ok,
                                                 std::vector<QString>* shown)
{
    // The pattern is "*" followed by the suffix, such as "*.mp3"; QDir name filters ignore letter
    // case unless QDir::CaseSensitive is given.
    const QString pattern = QLatin1Char('*') + QString::fromLatin1(suffix.data(), static_cast<qsizetype>(suffix.size()));
    // QDir::Files without QDir::Hidden leaves hidden files out, and NoSort leaves the order to
    // SortForDisplay.
    const QDir dir(QString::fromUtf8(folder), pattern, QDir::NoSort, QDir::Files);
    // An empty folder string is refused, because QDir would take it as the current directory and
    // list that.
    const bool listed = !folder.empty() && dir.exists() && dir.isReadable();
    if (ok != nullptr)
        *ok = listed;
    std::vector<std::string> names;
    if (!listed)
        return names;
    for (const QString& name : dir.entryList())
        names.push_back(name.toUtf8().toStdString());
    SortForDisplay(names, shown);
    return names;
}

QString DisplayPath(const std::string& path)
{
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

NativePathInfo InspectPath(const std::string& path)
{
    const QFileInfo info(DisplayPath(path));
    return {info.exists(), info.isDir(), info.isReadable()};
}

std::vector<std::string> NativeArguments(int, char*[])
{
    // argv holds the ANSI code page here; the wide command line keeps every name.
    std::vector<std::string> arguments;
    const QStringList all = QCoreApplication::arguments();
    // Index 0 is the program itself, so copying starts at 1.
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(all.at(i).toUtf8().toStdString());
    return arguments;
}

#else

std::vector<std::string> ListFolderFilesEndingIn(const std::string& folder, std::string_view suffix, bool* ok,
                                                 std::vector<QString>* shown)
{
    std::vector<std::string> names;
    // An empty folder is reported as not listable without calling opendir.
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (ok != nullptr)
        *ok = dir != nullptr;
    if (dir == nullptr)
        return names;
    // The descriptor lets IsNormalFile stat entries relative to the folder; it stays valid until
    // closedir.
    const int fd = ::dirfd(dir);
    for (;;) {
        // A null return from readdir means either the end of the folder or an error, and only
        // errno, cleared before each call, tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr)
            break;
        // The length is measured once for both EndsWith and the copy; the leading-dot test also
        // drops "." and "..".
        const std::size_t length = std::char_traits<char>::length(entry->d_name);
        // Hidden files stay out, as in the window's listing.
        if (entry->d_name[0] == '.' || !EndsWith(entry->d_name, length, suffix) || !IsNormalFile(fd, entry))
            continue;
        names.emplace_back(entry->d_name, length);
    }
    // After a read error, the names gathered so far are still returned, but *ok reports false.
    if (errno != 0 && ok != nullptr)
        *ok = false;
    ::closedir(dir);
    SortForDisplay(names, shown);
    return names;
}

QString DisplayPath(const std::string& path)
{
    // decodeName uses the locale's file-name encoding; the bytes themselves stay untouched for
    // opendir and open.
    return QFile::decodeName(QByteArray::fromStdString(path));
}

NativePathInfo InspectPath(const std::string& path)
{
    struct stat info;
    // stat follows symbolic links; an empty path or a failed stat gives all three flags false.
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return {};
    // access checks read permission for the real user, once stat has shown the path exists.
    return {true, S_ISDIR(info.st_mode), ::access(path.c_str(), R_OK) == 0};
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
    // Same listing with the suffix fixed at ".mp3".
    return ListFolderFilesEndingIn(folder, ".mp3", ok, shown);
}

std::string JoinNativePath(const std::string& folder, const std::string& name)
{
    // Either separator at the end counts as present, so "/" and "a" give "/a". An empty folder
    // still gets a separator, so "" and "a" also give "/a" on POSIX.
    if (!folder.empty() && (folder.back() == kSeparator || folder.back() == '/'))
        return folder + name;
    return folder + kSeparator + name;
}

std::string NativeFileName(const std::string& path)
{
    // With no separator the whole path comes back and a trailing separator gives an empty string;
    // "music/a.mp3" gives "a.mp3".
    const std::size_t last = path.find_last_of(kSeparators);
    return last == std::string::npos ? path : path.substr(last + 1);
}
