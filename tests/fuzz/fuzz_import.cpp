// Feeds arbitrary bytes to the reader of other players' playlists, in pieces of a size the input
// chooses, over a made-up file system, and checks: no entry holds a control byte or is a web
// address, a line that is a web address gives no entry, each line read alone gives what it gave
// in the whole file, and the entries written with the writer read back as the same entries.
#include "m3uformat.h"
#include "trickle.h"

#include <QBuffer>
#include <QByteArrayList>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Says which check failed before stopping.
#define Check(condition) \
    do { \
        if (!(condition)) { \
            std::fprintf(stderr, "failed at line %d: %s\n", __LINE__, #condition); \
            std::abort(); \
        } \
    } while (false)

bool Letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A scheme of two letters or more, as in "http:"; "C:" is a drive.
bool StartsWithScheme(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (Letter(text[i]) || (i > 0 && (std::isdigit(static_cast<unsigned char>(text[i])) ||
                                                              text[i] == '+' || text[i] == '-' || text[i] == '.'))))
        ++i;
    return i >= 2 && i < text.size() && text[i] == ':' && Letter(text[0]);
}

// Only "%" and two hex digits is an escape. (QByteArray::fromPercentEncoding decodes any two
// characters after a "%", which is no rule to check against.)
std::string Decoded(std::string_view text)
{
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) && hex(text[i + 2])) {
            bytes += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

bool Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

// Whether a line names a web address: after white space and a "file:" with its host, a scheme,
// as written or percent-decoded.
bool IsWebAddressLine(std::string_view line)
{
    while (!line.empty() && Blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && Blank(line.back()))
        line.remove_suffix(1);
    if (line.size() < 5 || QByteArrayView(line.data(), 5).compare("file:", Qt::CaseInsensitive) != 0)
        return StartsWithScheme(line);
    line.remove_prefix(5);
    if (line.substr(0, 2) == "//") {
        line.remove_prefix(2);
        const std::size_t end = std::min(line.find_first_of("/\\"), line.size());
        if (!(end == 2 && Letter(line[0]) && line[1] == ':'))
            line.remove_prefix(end);
    }
    return StartsWithScheme(line) || StartsWithScheme(Decoded(line));
}

QByteArrayList Lines(const QByteArray& data)
{
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        lines << data.mid(start, i - start);
        if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < data.size())
        lines << data.mid(start);
    return lines;
}

M3uReadResult Read(const QByteArray& data, qint64 step, const M3uReadOptions& options)
{
    Trickle device(data, step);
    return M3uFormat::read(device, options);
}

QByteArrayList Entries(const M3uReadResult& result)
{
    QByteArrayList entries;
    for (const std::string& path : result.paths)
        entries << QByteArray::fromStdString(path);
    return entries;
}

void CheckRoundTrip(const M3uReadResult& first, const M3uReadOptions& options, M3uLineEnd lineEnd)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Check(M3uFormat::write(buffer, Entries(first), {lineEnd, options.encoding}).ok());
    const M3uReadResult again = Read(buffer.data(), 1 << 20, options);
    Check(again.ok());
    Check(again.paths == first.paths);
    Check(again.missing == first.missing);
    Check(again.skippedCount == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t flags = bytes[0];
    const qint64 step = 1 + bytes[1] % 64;
    const QByteArray data(reinterpret_cast<const char*>(bytes + 2), qsizetype(size - 2));

    M3uReadOptions options;
    options.folder = "/f";
    options.encoding = flags & 1 ? M3uEncoding::Utf8 : M3uEncoding::OwnBytes;
    // A made-up file system where about a third of all paths are files.
    const std::size_t seed = flags >> 2;
    options.isFile = [seed](const std::string& path) { return (std::hash<std::string>()(path) + seed) % 3 == 0; };
    const M3uLineEnd lineEnd = flags & 2 ? M3uLineEnd::Lf : M3uLineEnd::CrLf;

    const M3uReadResult whole = Read(data, step, options);
    if (!whole.ok()) {
        Check(whole.error == M3uReadResult::Error::NotText);
        Check(whole.paths.empty());
        return 0;
    }
    for (const std::string& path : whole.paths) {
        for (const char c : path)
            Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        // Local and absolute, or a Windows drive or share kept as written; never a scheme.
        Check(!path.empty() && (path.front() == '/' || path.front() == '\\' || (path.size() >= 2 && path[1] == ':')));
        Check(!StartsWithScheme(path));
    }
    Check(whole.paths.size() + std::size_t(whole.skippedCount) <= std::size_t(Lines(data).size()));

    // Line by line, when no byte-order mark changes what the bytes mean, at the start or at
    // the start of a line that is then read alone.
    const QByteArrayList lines = Lines(data);
    const auto marked = [](const QByteArray& text) {
        return text.startsWith("\xEF\xBB\xBF") || text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF");
    };
    if (!marked(data) && std::none_of(lines.begin(), lines.end(), marked)) {
        std::vector<std::string> joined;
        for (const QByteArray& line : lines) {
            const M3uReadResult alone = Read(line, 1 << 20, options);
            Check(alone.ok());
            if (IsWebAddressLine(std::string_view(line.constData(), std::size_t(line.size()))))
                Check(alone.paths.empty());
            joined.insert(joined.end(), alone.paths.begin(), alone.paths.end());
        }
        Check(joined == whole.paths);
    }

    M3uReadOptions asBytes = options;
    asBytes.encoding = M3uEncoding::OwnBytes;
    CheckRoundTrip(whole, asBytes, lineEnd);
    // Written as UTF-8 the names stay the same when they are UTF-8 already.
    bool utf8 = true;
    for (const std::string& path : whole.paths)
        utf8 = utf8 && QByteArrayView(path.data(), qsizetype(path.size())).isValidUtf8();
    if (utf8) {
        M3uReadOptions asUtf8 = options;
        asUtf8.encoding = M3uEncoding::Utf8;
        CheckRoundTrip(whole, asUtf8, lineEnd);
    }
    return 0;
}
