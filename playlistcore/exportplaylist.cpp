/*
 * Writes an export's track lines as a playlist through M3uFormat, and counts the tracks an
 * existing playlist names.
 */
#include "exportplaylist.h"

#include "m3uformat.h"

#include <QIODevice>

bool WriteExportPlaylist(QIODevice& device, const std::vector<QByteArray>& lines, const ExportOptions& options)
{
    const QByteArrayList list(lines.begin(), lines.end());
    const M3uWriteOptions format{options.crlf ? M3uLineEnd::CrLf : M3uLineEnd::Lf,
                                 options.utf8 ? M3uEncoding::Utf8 : M3uEncoding::OwnBytes};
    return M3uFormat::write(device, list, format).ok();
}

int CountPlaylistTracks(QIODevice& device)
{
    int tracks = 0;
    while (!device.atEnd()) {
        // Trimming first makes an indented "#" line a comment and a line of spaces empty.
        const QByteArray line = device.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            ++tracks;
    }
    return tracks;
}
