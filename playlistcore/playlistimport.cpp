#include "playlistimport.h"

#include "nativepath.h"
#include "regularfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <memory>

namespace {

// Far beyond any playlist a player writes; a bigger file is not a playlist.
constexpr qint64 kMaxPlaylistBytes = 64 * 1024 * 1024;
constexpr int kSkippedListed = 5;

QString tr(const char* text, int n = -1)
{
    return QCoreApplication::translate("PlaylistImport", text, nullptr, n);
}

bool EndsWithNoCase(const QByteArray& text, const char* ending)
{
    const QByteArray end(ending);
    return text.size() >= end.size() && text.right(end.size()).toLower() == end;
}

bool IsSeparator(char c)
{
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

bool HasDriveLetter(const QByteArray& line)
{
    return line.size() >= 2 && line[1] == ':' && ((line[0] >= 'A' && line[0] <= 'Z') || (line[0] >= 'a' && line[0] <= 'z'));
}

bool IsAbsolute(const QByteArray& line)
{
#ifdef _WIN32
    return HasDriveLetter(line) || (!line.isEmpty() && IsSeparator(line[0]));
#else
    return line.startsWith('/');
#endif
}

// "http:", "rtsp:" and the like; a drive letter's one character is not a scheme.
bool HasScheme(const QByteArray& line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 2)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const char c = line[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')))
            return false;
    }
    return true;
}

// The local path of a file URL, its percent escapes decoded as bytes; empty for another host.
QByteArray LocalPathOfFileUrl(const QByteArray& url)
{
    QByteArray rest = url.mid(5);   // after "file:"
    if (rest.startsWith("//")) {
        rest = rest.mid(2);
        const qsizetype slash = rest.indexOf('/');
        const QByteArray host = slash < 0 ? rest : rest.left(slash);
        if (!host.isEmpty() && host.toLower() != "localhost")
            return {};
        rest = slash < 0 ? QByteArray() : rest.mid(slash);
    }
    QByteArray path = QByteArray::fromPercentEncoding(rest);
#ifdef _WIN32
    // file:///C:/Music/a.mp3
    if (path.size() >= 3 && path[0] == '/' && HasDriveLetter(path.mid(1)))
        path = path.mid(1);
#endif
    return path;
}

std::string Resolve(const std::string& folder, const QByteArray& line)
{
    const std::string path = line.toStdString();
    return CleanNativePath(IsAbsolute(line) ? path : JoinNativePath(folder, path));
}

bool FileExists(const std::string& path)
{
    const NativePathInfo info = InspectPath(path);
    return info.exists && !info.isFolder;
}

void Skip(ImportedPlaylist& result, const QByteArray& line, const QString& reason)
{
    ++result.skipped;
    if (result.skippedExamples.size() < kSkippedListed)
        result.skippedExamples << tr("%1 (%2)").arg(DisplayPath(line.toStdString()), reason);
}

QList<QByteArray> SplitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines << bytes.mid(start, i - start);
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines << bytes.mid(start);
    return lines;
}

bool LooksBinary(const QByteArray& bytes)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != '\v')
            return true;
    }
    return false;
}

std::string FolderOf(const std::string& path)
{
    const std::string name = NativeFileName(path);
    std::string folder = path.substr(0, path.size() - name.size());
    if (folder.size() > 1 && IsSeparator(folder.back()))
        folder.pop_back();
    return folder.empty() ? std::string(".") : folder;
}

} // namespace

bool IsPlaylistFileName(const std::string& path)
{
    const QByteArray name = QByteArray::fromStdString(NativeFileName(path));
    return EndsWithNoCase(name, ".m3u") || EndsWithNoCase(name, ".m3u8");
}

ImportedPlaylist ReadForeignPlaylist(QIODevice& device, const std::string& folder, bool utf8)
{
    ImportedPlaylist result;
    QByteArray bytes = device.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (LooksBinary(bytes)) {
        result.error = tr("it holds binary data, not lines of text");
        return result;
    }
    for (QByteArray line : SplitLines(bytes)) {
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        if (utf8) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString text = decoder(line);
            if (decoder.hasError()) {
                Skip(result, line, tr("not UTF-8 text"));
                continue;
            }
            line = QFile::encodeName(text);
        }
#ifdef _WIN32
        else {
            // Other players write .m3u in the ANSI code page; paths here are UTF-8.
            line = QString::fromLocal8Bit(line).toUtf8();
        }
#endif
        if (line.startsWith("file:")) {
            const QByteArray local = LocalPathOfFileUrl(line);
            if (local.isEmpty()) {
                Skip(result, line, tr("a file on another computer"));
                continue;
            }
            line = local;
        } else if (HasScheme(line)) {
            Skip(result, line, tr("a web address"));
            continue;
        }
        if (!EndsWithNoCase(line, ".mp3")) {
            Skip(result, line, tr("not an MP3 file"));
            continue;
        }
        std::string path = Resolve(folder, line);
        if (!FileExists(path)) {
            QByteArray slashed = line;
            slashed.replace('\\', '/');
            const std::string tried = Resolve(folder, slashed);
            if (slashed != line && FileExists(tried)) {
                path = tried;
            } else {
                ++result.missing;
                // A path for another system is kept exactly as written, to show and relink.
                if (HasDriveLetter(line) || line.contains('\\'))
                    path = line.toStdString();
            }
        }
        result.paths.push_back(std::move(path));
    }
    return result;
}

ImportedPlaylist ImportPlaylistFile(const std::string& path)
{
    ImportedPlaylist result;
    const QByteArray name = QByteArray::fromStdString(NativeFileName(path));
    const bool utf8 = EndsWithNoCase(name, ".m3u8");
    QString error;
    const std::unique_ptr<QFile> file = OpenRegularFile(QByteArray::fromStdString(path), &error);
    if (!file) {
        result.error = error;
        return result;
    }
    if (file->size() > kMaxPlaylistBytes) {
        result.error = tr("it is too large to be a playlist");
        return result;
    }
    QByteArray bytes = file->readAll();
    if (file->error() != QFileDevice::NoError) {
        result.error = file->errorString();
        return result;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadForeignPlaylist(buffer, FolderOf(path), utf8);
}
