#include "nativepath.h"

#include <QByteArray>
#include <QDir>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <numeric>
#include <utility>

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

// Lookups of entries whose kind readdir leaves open wait on the device; on a network share
// each is a round trip, so they run side by side.
struct LookupThreads final : QThreadPool {
    LookupThreads() { setMaxThreadCount(16); }
};

QThreadPool& LookupPool()
{
    static LookupThreads pool;
    return pool;
}

// With this many entries or fewer left to look at, handing them to other threads costs more
// than it saves.
constexpr std::size_t kSerialLookups = 4;

// The names in folder whose kind, symbolic links followed, is type (or mode for a stat), that
// named accepts; hidden ones left out as in the window's listings. Names of an unknown kind
// (readdir on many network shares gives none) and links are looked at after the folder is read.
template <typename Named>
std::vector<std::string> ListEntries(const std::string& folder, bool* ok, unsigned char type, mode_t mode, Named named)
{
    std::vector<std::string> names;
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (ok != nullptr)
        *ok = dir != nullptr;
    if (dir == nullptr)
        return names;
    // Indexes into names of the entries still to be looked at.
    std::vector<std::uint32_t> undecided;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr)
            break;
        if (entry->d_name[0] == '.')
            continue;
        const unsigned char kind = entry->d_type;
        if ((kind != type && kind != DT_LNK && kind != DT_UNKNOWN) || !named(entry->d_name))
            continue;
        if (kind != type)
            undecided.push_back(static_cast<std::uint32_t>(names.size()));
        names.emplace_back(entry->d_name);
    }
    if (errno != 0 && ok != nullptr)
        *ok = false;
    if (!undecided.empty()) {
        const int fd = ::dirfd(dir);
        // One byte per entry: vector<bool> would share bytes between threads.
        std::vector<unsigned char> keep(undecided.size(), 0);
        const auto look = [&](std::size_t i) {
            struct stat info;
            keep[i] = ::fstatat(fd, names[undecided[i]].c_str(), &info, 0) == 0 && (info.st_mode & S_IFMT) == mode;
        };
        if (undecided.size() <= kSerialLookups) {
            for (std::size_t i = 0; i < undecided.size(); ++i)
                look(i);
        } else {
            std::vector<std::size_t> all(undecided.size());
            std::iota(all.begin(), all.end(), std::size_t{0});
            QtConcurrent::blockingMap(&LookupPool(), all, [&look](std::size_t i) { look(i); });
        }
        std::size_t next = 0;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (next < undecided.size() && undecided[next] == i && !keep[next++])
                continue;
            if (kept != i)
                names[kept] = std::move(names[i]);
            ++kept;
        }
        names.resize(kept);
    }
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

bool IsAscii(const std::string& name)
{
    return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Case-folded bytes of an ASCII name from start, eight to a number with the first one highest,
// so that comparing two such numbers compares those bytes of the names; past its end a name is
// padded with 0, which no name holds.
std::uint64_t FoldedWord(const std::string& name, std::size_t start)
{
    std::uint64_t word = 0;
    for (std::size_t i = start; i < start + 8; ++i)
        word = word << 8 | (i < name.size() ? static_cast<unsigned char>(FoldAscii(name[i])) : 0u);
    return word;
}
constexpr std::size_t kPrefixBytes = 16;

// Case-folded comparison of two ASCII names past their prefixes. For ASCII the folded UTF-16
// text is the folded bytes, so this orders as comparing folded text does.
int CompareFoldedAscii(const std::string& a, const std::string& b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = kPrefixBytes; i < common; ++i) {
        const char x = FoldAscii(a[i]);
        const char y = FoldAscii(b[i]);
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// One name's place in the sort: most names are ASCII, and those are compared from their bytes
// with no text made; only the others hold their folded and shown text while the sort runs.
struct SortKey {
    // The first kPrefixBytes folded bytes of an ASCII name, most names' whole difference.
    std::uint64_t prefix[2];
    std::uint32_t index;
    // Into the texts of the names that are not ASCII; kAscii for the others.
    std::uint32_t text;
};
constexpr std::uint32_t kAscii = 0xFFFFFFFF;

struct NameTexts {
    QString folded;
    QString shown;
};

// The folded text of any name as UTF-16, unit by unit, so that an ASCII name and another one
// compare without making text for the ASCII one.
class FoldedUnits {
public:
    FoldedUnits(const std::string& name, const NameTexts* texts) : m_name(name), m_texts(texts) {}
    qsizetype size() const { return m_texts ? m_texts->folded.size() : static_cast<qsizetype>(m_name.size()); }
    char16_t at(qsizetype i) const
    {
        return m_texts ? m_texts->folded.at(i).unicode()
                       : static_cast<char16_t>(FoldAscii(m_name[static_cast<std::size_t>(i)]));
    }

private:
    const std::string& m_name;
    const NameTexts* m_texts;
};

int CompareUnits(const FoldedUnits& a, const FoldedUnits& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a.at(i) != b.at(i))
            return a.at(i) < b.at(i) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void SortForDisplay(std::vector<std::string>& names, std::vector<QString>* shownOut)
{
    const std::size_t count = names.size();
    std::vector<NameTexts> texts;
    std::vector<SortKey> order;
    order.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        SortKey key{{0, 0}, static_cast<std::uint32_t>(i), kAscii};
        if (IsAscii(names[i])) {
            key.prefix[0] = FoldedWord(names[i], 0);
            key.prefix[1] = FoldedWord(names[i], 8);
        } else {
            key.text = static_cast<std::uint32_t>(texts.size());
            QString shown = DisplayPath(names[i]);
            texts.push_back({shown.toCaseFolded(), std::move(shown)});
        }
        order.push_back(key);
    }
    const auto textsOf = [&texts](const SortKey& key) { return key.text == kAscii ? nullptr : &texts[key.text]; };
    std::sort(order.begin(), order.end(), [&](const SortKey& a, const SortKey& b) {
        const std::string& nameA = names[a.index];
        const std::string& nameB = names[b.index];
        if (a.text == kAscii && b.text == kAscii) {
            if (a.prefix[0] != b.prefix[0])
                return a.prefix[0] < b.prefix[0];
            if (a.prefix[1] != b.prefix[1])
                return a.prefix[1] < b.prefix[1];
            if (const int c = CompareFoldedAscii(nameA, nameB); c != 0)
                return c < 0;
            // The shown text of ASCII is its bytes.
            return nameA < nameB;
        }
        const NameTexts* textsA = textsOf(a);
        const NameTexts* textsB = textsOf(b);
        if (const int c = CompareUnits({nameA, textsA}, {nameB, textsB}); c != 0)
            return c < 0;
        if (textsA != nullptr && textsB != nullptr) {
            if (const int c = QString::compare(textsA->shown, textsB->shown, Qt::CaseSensitive); c != 0)
                return c < 0;
        } else {
            // The shown text of an ASCII name is its bytes.
            const QString shownA = textsA ? textsA->shown : QString::fromLatin1(nameA.data(), qsizetype(nameA.size()));
            const QString shownB = textsB ? textsB->shown : QString::fromLatin1(nameB.data(), qsizetype(nameB.size()));
            if (const int c = QString::compare(shownA, shownB, Qt::CaseSensitive); c != 0)
                return c < 0;
        }
        // Different bytes that show alike still get one fixed order.
        return nameA < nameB;
    });
    texts = {};
    // The names move to their places in the vector itself, one cycle of the order at a time, so a
    // long listing is not held twice; a place done has its index cleared.
    constexpr std::uint32_t kPlaced = 0xFFFFFFFF;
    for (std::size_t start = 0; start < count; ++start) {
        if (order[start].index == kPlaced)
            continue;
        std::string first = std::move(names[start]);
        for (std::size_t place = start;;) {
            const std::size_t from = std::exchange(order[place].index, kPlaced);
            if (from == start) {
                names[place] = std::move(first);
                break;
            }
            names[place] = std::move(names[from]);
            place = from;
        }
    }
    if (shownOut != nullptr) {
        // Made after the sort, from the names in their final order.
        shownOut->clear();
        shownOut->reserve(count);
        for (const std::string& name : names)
            shownOut->push_back(DisplayPath(name));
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
    std::vector<std::string> names = ListEntries(folder, ok, DT_REG, S_IFREG, [suffix](const char* name) {
        return EndsWith(name, std::char_traits<char>::length(name), suffix);
    });
    SortForDisplay(names, shown);
    return names;
}

std::vector<std::string> ListSubFolders(const std::string& folder, bool* ok, std::vector<QString>* shown)
{
    std::vector<std::string> names = ListEntries(folder, ok, DT_DIR, S_IFDIR, [](const char*) { return true; });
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
