/*
 * Turns track paths into the byte lines of an exported playlist. A line is either relative to the
 * playlist's folder, climbing with "..", or the part below a device root, joined with the device's
 * separator after an optional prefix. Paths are cleaned (LooksClean skips the cost when it can)
 * and compared part by part. A volume is the longest mounted root that holds a path, and
 * VolumeRoots supplies the roots. LineRulesFor fixes the options once, and LineForTrack gives
 * either a line or the reason there is none, which LineProblemText words for the user.
 */
#include "exportlines.h"

#include "nativepath.h"

#include <QCoreApplication>
#include <QFile>
#include <QStorageInfo>
#include <QStringDecoder>

#include <algorithm>

namespace {

#ifdef _WIN32
// Windows accepts both separators in input; relative lines use the native one.
constexpr std::string_view kSeparators = "\\/";
constexpr char kNative = '\\';
#else
constexpr std::string_view kSeparators = "/";
constexpr char kNative = '/';
#endif

struct ExportLinesText {
    Q_DECLARE_TR_FUNCTIONS(ExportLinesText)
};

// Empty parts from leading, trailing or doubled separators are dropped: "/a//b/" gives {"a", "b"}.
// A missing separator counts as the end of the string, so the last part is taken too.
std::vector<std::string> Components(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find_first_of(kSeparators, start), path.size());
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Most paths are clean already, and cleaning each of a long list costs more than the rest.
bool LooksClean(const std::string& path)
{
#ifndef _WIN32
    // On Windows nothing counts as clean, so every path goes through CleanNativePath.
    if (path.empty() || path.front() != '/' || (path.size() > 1 && path.back() == '/'))
        return false;
    // No "//", and no "." or ".." as a part.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (path[i] != '/')
            continue;
        const std::string_view rest(path.data() + i + 1, path.size() - i - 1);
        // rest is never empty here, since i + 1 < size.
        if (rest.front() == '/' || rest == "." || rest == ".." || rest.starts_with("./") || rest.starts_with("../"))
            return false;
    }
    return true;
#else
    (void)path;
    return false;
#endif
}

std::string Clean(const std::string& path)
{
    return LooksClean(path) ? path : CleanNativePath(path);
}

// Whether clean path is root or lies below it.
bool StartsWithFolder(const std::string& path, const std::string& root)
{
    // With root "/media/usb", "/media/usb/a" and "/media/usb" match but "/media/usb2" does not. A
    // root ending in a separator, such as "/", matches any path it begins.
    if (!path.starts_with(root))
        return false;
    return path.size() == root.size() || kSeparators.find(root.back()) != std::string_view::npos
           || kSeparators.find(path[root.size()]) != std::string_view::npos;
}

// Whether path is folder or lies below it, compared part by part.
bool IsWithin(const std::vector<std::string>& path, const std::vector<std::string>& folder)
{
    return path.size() >= folder.size() && std::equal(folder.begin(), folder.end(), path.begin());
}

bool IsUtf8(const QByteArray& bytes)
{
    // Decodes the whole array and then asks whether any byte sequence was invalid.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return !utf8.hasError();
}

QByteArray Joined(std::vector<std::string>::const_iterator from, std::vector<std::string>::const_iterator to,
                  char separator)
{
    QByteArray text;
    for (auto part = from; part != to; ++part) {
        if (!text.isEmpty())
            text += separator;
        text += QByteArray::fromStdString(*part);
    }
    return text;
}

// A line that would begin like a comment begins at the folder itself.
QByteArray Guarded(QByteArray line, char separator)
{
    // With separator '/', "#1.mp3" becomes "./#1.mp3": the same file, but no longer a comment.
    if (line.startsWith('#') || line.startsWith(' ') || line.startsWith('\t'))
        line.prepend(QByteArray(".") + separator);
    return line;
}

} // namespace

// Each mounted volume's root, cleaned so it compares with cleaned paths. "/" is added so any
// absolute path has some volume outside Windows.
std::vector<std::string> VolumeRoots()
{
    std::vector<std::string> roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        roots.push_back(CleanNativePath(NativePath(volume.rootPath())));
#ifndef _WIN32
    roots.emplace_back("/");
#endif
    return roots;
}

// The prefix is trimmed and encoded like the lines. Any separator option other than a backslash
// gives '/'.
LineRules LineRulesFor(const ExportOptions& options, std::vector<std::string> roots)
{
    LineRules rules;
    rules.lines = options.lines;
    rules.folder = NativePath(options.folder);
    rules.root = NativePath(options.rootFolder);
    const QString prefix = options.rootPrefix.trimmed();
    rules.prefix = options.utf8 ? prefix.toUtf8() : QFile::encodeName(prefix);
    rules.separator = options.separator == QLatin1Char('\\') ? '\\' : '/';
    rules.utf8 = options.utf8;
    rules.roots = std::move(roots);
    return rules;
}

// The longest matching root wins: for "/media/usb/a.mp3", "/media/usb" beats "/". A path under no
// root gives an empty string.
std::string VolumeOf(const std::string& path, const std::vector<std::string>& roots)
{
    const std::string clean = Clean(path);
    const std::string* best = nullptr;
    for (const std::string& root : roots)
        if (!root.empty() && StartsWithFolder(clean, root) && (best == nullptr || root.size() > best->size()))
            best = &root;
    return best == nullptr ? std::string() : *best;
}

bool AllOnVolumeOf(const std::vector<std::string>& paths, const std::string& folder,
                   const std::vector<std::string>& roots)
{
    // Longest first: the first root that holds a path is its volume. This runs on the window's thread.
    std::vector<std::string> longestFirst = roots;
    std::sort(longestFirst.begin(), longestFirst.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    const std::string volume = VolumeOf(folder, roots);
    // Tracks come in runs from one folder, which lies on one volume.
    std::string_view lastFolder;
    return std::all_of(paths.begin(), paths.end(), [&](const std::string& path) {
        // A path with no separator has an empty parent, which never matches the cached one.
        const std::string_view parent = std::string_view(path).substr(0, path.find_last_of(kSeparators) + 1);
        if (!lastFolder.empty() && parent == lastFolder)
            return true;
        lastFolder = {};
        std::string cleaned;
        const std::string& clean = LooksClean(path) ? path : (cleaned = CleanNativePath(path));
        const auto holder = std::find_if(longestFirst.begin(), longestFirst.end(), [&](const std::string& root) {
            return !root.empty() && StartsWithFolder(clean, root);
        });
        if ((holder == longestFirst.end() ? std::string() : *holder) != volume)
            return false;
        // Only a path that needed no cleaning caches its folder, since a cleaned path may lie
        // elsewhere than its raw parent suggests.
        if (&clean == &path)
            lastFolder = parent;
        return true;
    });
}

TrackLine LineForTrack(const std::string& track, const LineRules& rules)
{
    // A line break would split the entry into two playlist lines.
    if (track.find_first_of("\r\n") != std::string::npos)
        return {{}, LineProblem::LineBreak};
    const std::vector<std::string> parts = Components(Clean(track));
    QByteArray line;
    if (rules.lines == ExportOptions::Lines::Relative) {
        if (VolumeOf(track, rules.roots) != VolumeOf(rules.folder, rules.roots))
            return {{}, LineProblem::OtherVolume};
        const std::vector<std::string> folder = Components(Clean(rules.folder));
        const auto common = std::mismatch(parts.begin(), parts.end(), folder.begin(), folder.end());
        // A track that is the folder itself or lies above it has no relative line and is reported
        // as OtherVolume.
        if (common.first == parts.end())
            return {{}, LineProblem::OtherVolume};
        // Folder "/media/usb/lists" and track "/media/usb/music/a.mp3" part ways at "music": one
        // ".." gives "../music/a.mp3" on non-Windows.
        for (auto up = common.second; up != folder.end(); ++up)
            line += QByteArray("..") + kNative;
        line = Guarded(line + Joined(common.first, parts.end(), kNative), kNative);
    } else {
        const std::vector<std::string> root = Components(Clean(rules.root));
        // An empty root is refused outright, since its zero parts would hold every path. The track
        // must lie strictly below the root.
        if (rules.root.empty() || parts.size() <= root.size() || !IsWithin(parts, root))
            return {{}, LineProblem::OutsideRoot};
        const auto below = parts.begin() + static_cast<std::ptrdiff_t>(root.size());
        // Under a backslash separator, a backslash inside a name would read as a folder break on
        // the device.
        if (rules.separator == '\\'
            && std::any_of(below, parts.end(), [](const std::string& part) { return part.find('\\') != std::string::npos; }))
            return {{}, LineProblem::SeparatorInName};
        const QByteArray rest = Joined(below, parts.end(), rules.separator);
        // Root "/media/usb", prefix "/mnt/sd" and separator '/' turn "/media/usb/music/a.mp3" into
        // "/mnt/sd/music/a.mp3". A prefix ending in a separator gets no second one.
        if (rules.prefix.isEmpty())
            line = Guarded(rest, rules.separator);
        else if (rules.prefix.endsWith('/') || rules.prefix.endsWith('\\'))
            line = rules.prefix + rest;
        else
            line = rules.prefix + rules.separator + rest;
    }
    // Checked on the finished line, prefix included, since the prefix is encoded too.
    if (rules.utf8 && !IsUtf8(line))
        return {{}, LineProblem::NotUtf8};
    return {line, LineProblem::None};
}

QString LineProblemText(LineProblem problem)
{
    switch (problem) {
    // No problem has no text; an empty string is returned.
    case LineProblem::None:
        break;
    case LineProblem::OtherVolume:
        return ExportLinesText::tr("on another drive than the playlist's folder");
    case LineProblem::OutsideRoot:
        return ExportLinesText::tr("not inside the device's root folder");
    case LineProblem::LineBreak:
        return ExportLinesText::tr("its name holds a line break");
    case LineProblem::SeparatorInName:
        return ExportLinesText::tr("its name holds a \\, the device's separator");
    case LineProblem::NotUtf8:
        return ExportLinesText::tr("its name is not UTF-8; a .m3u playlist keeps its bytes");
    }
    return {};
}

QString RootPrefixProblem(const QString& prefix)
{
    // Trimmed as LineRulesFor trims it, so the check sees the prefix that will be written.
    const QString trimmed = prefix.trimmed();
    if (trimmed.startsWith(QLatin1Char('#')))
        return ExportLinesText::tr("A path on the device cannot begin with #.");
    return {};
}
