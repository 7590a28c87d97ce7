#include "exportplaylist.h"

#include <QIODevice>

bool WriteExportPlaylist(QIODevice& device, const std::vector<QByteArray>& lines, const ExportOptions& options)
{
    const QByteArray lineEnd = options.crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + lineEnd;
    return device.write(text) == text.size();
}

int CountPlaylistTracks(QIODevice& device)
{
    int tracks = 0;
    while (!device.atEnd()) {
        const QByteArray line = device.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            ++tracks;
    }
    return tracks;
}
