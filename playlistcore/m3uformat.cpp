#include "m3uformat.h"

#include "listsformat.h"
#include "nativepath.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

constexpr qint64 kPiece = 64 * 1024;
// Enough of a skipped line to recognise it in a message.
constexpr qsizetype kSkippedTextKept = 200;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

bool IsControl(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

// Text files hold no other control characters than these; anything else means binary data.
bool IsBinary(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 && c != '\t' && c != '\f' && c != '\v' && c != '\r' && c != '\n';
}

bool HasControl(std::string_view text)
{
    for (const char c : text) {
        if (IsControl(c))
            return true;
    }
    return false;
}

QByteArrayView Trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view start)
{
    if (text.size() < start.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (Lower(text[i]) != start[i])
            return false;
    }
    return true;
}

bool EndsWithNoCase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && StartsWithNoCase(text.substr(text.size() - end.size()), end);
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "http:", "rtsp:" and the like; a drive letter's one character is not a scheme.
bool HasScheme(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon < 2)
        return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = text[i];
        if (!IsLetter(c) && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')))
            return false;
    }
    return true;
}

bool HasDriveLetter(std::string_view text)
{
    return text.size() >= 2 && text[1] == ':' && IsLetter(text[0]);
}

// A path of a Windows drive or share, which no file here can have: kept as written.
bool IsForeignAbsolute(std::string_view text)
{
#ifdef _WIN32
    Q_UNUSED(text);
    return false;
#else
    return HasDriveLetter(text) || (!text.empty() && text.front() == '\\');
#endif
}

bool IsLocalAbsolute(std::string_view text)
{
#ifdef _WIN32
    return HasDriveLetter(text) || (!text.empty() && (text.front() == '/' || text.front() == '\\'));
#else
    return !text.empty() && text.front() == '/';
#endif
}

bool Plausible(std::string_view form)
{
    return EndsWithNoCase(form, ".mp3") && !HasControl(form);
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%XX" becomes its byte; a "%" that starts no escape stays as it is.
std::string PercentDecoded(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            bytes += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Windows-1252, which Windows players write .m3u in; its five unused bytes are taken as
// Latin-1, as Windows itself does.
std::string Utf8FromWindows1252(std::string_view bytes)
{
    static constexpr std::array<char16_t, 32> k80to9F{
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        AppendUtf8(text, u >= 0x80 && u < 0xA0 ? k80to9F[u - 0x80] : char32_t(u));
    }
    return text;
}

bool IsUtf8(std::string_view text)
{
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8();
}

std::string_view View(QByteArrayView bytes)
{
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

// A "." or ".." part or a doubled separator, which only cleaning takes out. A leading
// separator starts an absolute path.
bool NeedsCleaning(std::string_view path)
{
    if (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    for (;;) {
        const std::size_t end = std::min(path.find('/'), path.size());
        const std::string_view part = path.substr(0, end);
        if (part.empty() || part == "." || part == "..")
            return true;
        if (end == path.size())
            return false;
        path.remove_prefix(end + 1);
    }
}

// Takes the lines of a playlist, one at a time, into the result.
class EntryReader final {
public:
    EntryReader(const M3uReadOptions& options, M3uReadResult& result)
        : m_options(options), m_result(result),
          m_folderClean(IsLocalAbsolute(options.folder) && (options.folder == "/" || !NeedsCleaning(options.folder)))
    {
    }

    void line(QByteArrayView raw, qint64 number)
    {
        const QByteArrayView trimmed = Trimmed(raw);
        if (trimmed.isEmpty() || trimmed.front() == '#')
            return;
        if (m_options.encoding == M3uEncoding::Utf8 && !raw.isValidUtf8())
            return skip(M3uSkipped::Reason::NotUtf8, trimmed, number);
#ifdef _WIN32
        // Other players write .m3u in the ANSI code page; paths here are UTF-8. A line that is
        // UTF-8 already (a UTF-16 file's, say) stays as it is.
        QByteArray converted;
        if (m_options.encoding == M3uEncoding::OwnBytes && !raw.isValidUtf8()) {
            converted = QString::fromLocal8Bit(raw).toUtf8();
            raw = converted;
        }
        const QByteArrayView trimmedText = Trimmed(raw);
#else
        const QByteArrayView trimmedText = trimmed;
#endif
        const std::string_view text = View(trimmedText);
        m_fallback.clear();
        m_keptAsWritten = false;

        std::string form;
        if (StartsWithNoCase(text, "file:")) {
            std::string_view rest = text.substr(5);
            if (rest.substr(0, 2) == "//") {
                rest.remove_prefix(2);
                const std::size_t end = std::min(rest.find_first_of("/\\"), rest.size());
                const std::string_view host = rest.substr(0, end);
                // file://C:/Music/a.mp3, as some players write it, names a drive, not a host.
                if (!(host.size() == 2 && HasDriveLetter(host))) {
                    if (!host.empty() && !(host.size() == 9 && StartsWithNoCase(host, "localhost")))
                        return skip(M3uSkipped::Reason::OtherComputer, trimmed, number);
                    rest.remove_prefix(end);
                }
            }
            if (HasScheme(rest))
                return skip(M3uSkipped::Reason::WebAddress, trimmed, number);
            form = PercentDecoded(rest);
            if (HasScheme(form))
                return skip(M3uSkipped::Reason::WebAddress, trimmed, number);
            if (HasControl(form))
                return skip(M3uSkipped::Reason::ControlCharacter, trimmed, number);
            // file:///D:/Music/a.mp3
            if (form.size() >= 3 && form.front() == '/' && HasDriveLetter(std::string_view(form).substr(1)))
                form.erase(0, 1);
            if (consider(form))
                return;
        } else if (HasScheme(text)) {
            return skip(M3uSkipped::Reason::WebAddress, trimmed, number);
        } else {
            if (raw.size() != trimmedText.size() && consider(View(raw)))
                return;
            form.assign(text);
            if (consider(form))
                return;
            // Some players write relative entries with percent escapes but no scheme.
            if (!IsLocalAbsolute(form) && !IsForeignAbsolute(form) && form.find('%') != std::string::npos) {
                std::string decoded = PercentDecoded(form);
                // A decoded form holding a control character or a scheme is no way to read it.
                if (decoded != form && !HasControl(decoded) && !HasScheme(decoded)) {
                    form = std::move(decoded);
                    if (consider(form))
                        return;
                }
            }
        }
        if (!IsUtf8(form)) {
            form = Utf8FromWindows1252(form);
            if (consider(form))
                return;
        }
        if (!IsForeignAbsolute(form) && form.find('\\') != std::string::npos) {
            std::replace(form.begin(), form.end(), '\\', '/');
            if (consider(form))
                return;
        }
        if (!m_keptAsWritten && m_fallback.empty())
            return skip(HasControl(form) ? M3uSkipped::Reason::ControlCharacter : M3uSkipped::Reason::NotMp3, trimmed,
                        number);
        ++m_result.missing;
        m_result.paths.push_back(std::move(m_fallback));
    }

    void tooLong(QByteArrayView head, qint64 number) { skip(M3uSkipped::Reason::TooLong, Trimmed(head), number); }

private:
    // Tries one way the entry can be meant; true when a file has that path, which is then taken.
    bool consider(std::string_view form)
    {
        if (!Plausible(form))
            return false;
        if (IsForeignAbsolute(form)) {
            m_fallback.assign(form);
            m_keptAsWritten = true;
            return false;
        }
        std::string path = resolved(form);
        if (exists(path)) {
            m_result.paths.push_back(std::move(path));
            return true;
        }
        m_fallback = std::move(path);
        m_keptAsWritten = false;
        return false;
    }

    std::string resolved(std::string_view form) const
    {
        std::string path;
        if (IsLocalAbsolute(form)) {
            path.assign(form);
        } else {
            const std::string& folder = m_options.folder;
            path.reserve(folder.size() + 1 + form.size());
            path = folder;
            if (path.empty() || path.back() != '/')
                path += '/';
            path.append(form);
        }
#ifndef _WIN32
        if (m_folderClean && !NeedsCleaning(form))
            return path;
#endif
        return CleanNativePath(path);
    }

    // A playlist often names one file many times over: the last answer is kept.
    bool exists(const std::string& path)
    {
        if (!m_options.isFile)
            return false;
        if (m_asked && path == m_lastAsked)
            return m_lastAnswer;
        m_asked = true;
        m_lastAsked = path;
        m_lastAnswer = m_options.isFile(path);
        return m_lastAnswer;
    }

    void skip(M3uSkipped::Reason reason, QByteArrayView text, qint64 number)
    {
        ++m_result.skippedCount;
        if (m_result.skipped.size() < static_cast<std::size_t>(qMax(0, m_options.skippedKept)))
            m_result.skipped.push_back({reason, number, text.first(qMin(text.size(), kSkippedTextKept)).toByteArray()});
    }

    const M3uReadOptions& m_options;
    M3uReadResult& m_result;
    const bool m_folderClean;      // relative entries without "." or ".." parts need no cleaning
    std::string m_fallback;        // the entry when no file is found: its last plausible form
    bool m_keptAsWritten = false;  // m_fallback is a Windows path, not resolved
    bool m_asked = false;
    std::string m_lastAsked;
    bool m_lastAnswer = false;
};

// Splits text into lines ended by LF, CR or CR LF and hands each to the reader; stops at
// the first byte no text holds.
class LineSplitter final {
public:
    explicit LineSplitter(EntryReader& reader) : m_reader(reader) {}

    bool binary() const { return m_binary; }

    void feed(QByteArrayView bytes)
    {
        if (m_lfEndsLine && !bytes.isEmpty() && bytes.front() == '\n')
            bytes = bytes.sliced(1);
        m_lfEndsLine = false;
        while (!bytes.isEmpty() && !m_binary) {
            qsizetype end = 0;
            while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
                if (IsBinary(bytes[end])) {
                    m_binary = true;
                    return;
                }
                ++end;
            }
            const QByteArrayView text = bytes.first(end);
            const bool whole = end < bytes.size();
            if (m_tooLong) {
                if (whole)
                    endTooLong();
            } else if (m_pending.size() + text.size() > kLongestPlaylistLine) {
                m_pending.append(text.first(qMin(text.size(), kSkippedTextKept)));
                m_tooLong = true;
                if (whole)
                    endTooLong();
            } else if (!whole) {
                m_pending.append(text);
            } else if (m_pending.isEmpty()) {
                m_reader.line(text, ++m_lines);
            } else {
                m_pending.append(text);
                m_reader.line(m_pending, ++m_lines);
                m_pending.clear();
            }
            if (!whole)
                return;
            if (bytes[end] == '\r') {
                if (end + 1 == bytes.size())
                    m_lfEndsLine = true;
                else if (bytes[end + 1] == '\n')
                    ++end;
            }
            bytes = bytes.sliced(end + 1);
        }
    }

    void finish()
    {
        if (m_tooLong)
            endTooLong();
        else if (!m_pending.isEmpty())
            m_reader.line(m_pending, ++m_lines);
        m_pending.clear();
    }

private:
    // m_pending holds the line's start. A tag line of any length is still a tag line.
    void endTooLong()
    {
        const QByteArrayView head = Trimmed(m_pending);
        ++m_lines;
        if (head.isEmpty() || head.front() != '#')
            m_reader.tooLong(m_pending, m_lines);
        m_pending.clear();
        m_tooLong = false;
    }

    EntryReader& m_reader;
    QByteArray m_pending;       // the start of a line that the last piece cut off
    bool m_lfEndsLine = false;  // the last piece ended at a CR
    bool m_tooLong = false;     // the rest of this line is passed over
    bool m_binary = false;
    qint64 m_lines = 0;
};

bool HasLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return true;
    }
    return false;
}

// Turns the file's bytes into UTF-8 or own-byte text for the splitter, as its byte-order mark says.
class TextDecoder final {
public:
    explicit TextDecoder(LineSplitter& splitter) : m_splitter(splitter) {}

    bool failed() const { return m_failed || m_splitter.binary(); }

    void feed(QByteArrayView bytes)
    {
        if (m_kind == Kind::Unknown) {
            m_head.append(bytes);
            if (m_head.size() < 3)
                return;
            decide();
            bytes = m_head;
        }
        pass(bytes);
        m_head.clear();
    }

    void finish()
    {
        if (m_kind == Kind::Unknown) {
            decide();
            pass(m_head);
        }
        // A byte left over halves a UTF-16 character.
        if (m_kind != Kind::Bytes && (m_utf16Bytes % 2 != 0 || !m_highSurrogate.isEmpty()))
            m_failed = true;
        if (!failed())
            m_splitter.finish();
    }

private:
    enum class Kind { Unknown, Bytes, Utf16 };

    void decide()
    {
        m_kind = Kind::Bytes;
        if (m_head.startsWith("\xEF\xBB\xBF")) {
            m_head.remove(0, 3);
        } else if (m_head.startsWith("\xFF\xFE") || m_head.startsWith("\xFE\xFF")) {
            m_kind = Kind::Utf16;
            m_decoder = QStringDecoder(m_head.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
            m_head.remove(0, 2);
        }
    }

    void pass(QByteArrayView bytes)
    {
        if (m_kind == Kind::Bytes) {
            m_splitter.feed(bytes);
            return;
        }
        m_utf16Bytes += bytes.size();
        QString text = m_highSurrogate + m_decoder.decode(bytes);
        m_highSurrogate.clear();
        // A pair may fall across two pieces.
        if (!text.isEmpty() && text.back().isHighSurrogate()) {
            m_highSurrogate = text.back();
            text.chop(1);
        }
        if (m_decoder.hasError() || HasLoneSurrogate(text)) {
            m_failed = true;
            return;
        }
        m_splitter.feed(text.toUtf8());
    }

    LineSplitter& m_splitter;
    Kind m_kind = Kind::Unknown;
    QByteArray m_head;   // the first bytes, until they show whether a byte-order mark is there
    QStringDecoder m_decoder;
    qint64 m_utf16Bytes = 0;
    QString m_highSurrogate;   // the last character of a piece, whose pair comes with the next
    bool m_failed = false;
};

} // namespace

M3uEncoding M3uFormat::encodingOfName(QByteArrayView fileName)
{
    return EndsWithNoCase(View(fileName), ".m3u8") ? M3uEncoding::Utf8 : M3uEncoding::OwnBytes;
}

M3uReadResult M3uFormat::read(QIODevice& device, const M3uReadOptions& options)
{
    M3uReadResult result;
    EntryReader reader(options, result);
    LineSplitter splitter(reader);
    TextDecoder decoder(splitter);
    QByteArray piece(kPiece, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        const qint64 got = device.read(piece.data(), kPiece);
        if (got < 0) {
            result.error = M3uReadResult::Error::DeviceFailed;
            result.deviceError = device.errorString();
            break;
        }
        if (got == 0) {
            decoder.finish();
            break;
        }
        done += got;
        decoder.feed(QByteArrayView(piece.constData(), got));
        if (decoder.failed())
            break;
        if (options.progress)
            options.progress(done);
        if (options.cancelled && options.cancelled()) {
            result.error = M3uReadResult::Error::Cancelled;
            break;
        }
    }
    if (result.ok() && decoder.failed())
        result.error = M3uReadResult::Error::NotText;
    if (!result.ok()) {
        result.paths = {};
        result.missing = 0;
    }
    return result;
}

M3uFormat::WriteStatus M3uFormat::write(QIODevice& device, const QByteArrayList& lines, const M3uWriteOptions& options)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        if (line.isEmpty() || line.contains('\r') || line.contains('\n'))
            return {WriteError::UnwritableLine, i};
    }
    const QByteArrayView lineEnd = options.lineEnd == M3uLineEnd::CrLf ? QByteArrayView("\r\n") : QByteArrayView("\n");
    for (const QByteArray& line : lines) {
        QByteArray text = line;
        if (options.encoding == M3uEncoding::Utf8 && !line.isValidUtf8())
            text = QByteArray::fromStdString(Utf8FromWindows1252(View(line)));
        const std::string_view view = View(text);
        if (!IsLocalAbsolute(view) && !IsForeignAbsolute(view) && (text.front() == '#' || IsBlank(text.front())))
            text.prepend("./");
        text.append(lineEnd);
        if (device.write(text) != text.size())
            return {WriteError::DeviceFailed, -1};
    }
    return {};
}
