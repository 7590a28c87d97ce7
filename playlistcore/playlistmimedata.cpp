/*
 * Builds the two drag payloads: track paths turned into file URLs that other programs understand,
 * and playlist rows kept as persistent indexes that follow moves and removals until the drop.
 */
#include "playlistmimedata.h"

#include "playlistmodel.h"

#include <QByteArray>
#include <QFile>
#include <QUrl>

#include <algorithm>

TrackPathsMimeData::TrackPathsMimeData(std::vector<std::string> paths) : m_paths(std::move(paths))
{
    QList<QUrl> urls;
    urls.reserve(static_cast<qsizetype>(m_paths.size()));
    for (const std::string& path : m_paths)
        urls << QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path)));
    setUrls(urls);
}

QString PlaylistRowsMimeData::type()
{
    return QStringLiteral("application/x-duvorode-playlist-row");
}

PlaylistRowsMimeData::PlaylistRowsMimeData(const PlaylistModel* model, const QModelIndexList& rows) : m_model(model)
{
    for (const QModelIndex& row : rows)
        m_rows << QPersistentModelIndex(row);
    // An empty payload under the list's own type makes the type offered; the rows themselves are
    // read back from the object.
    setData(type(), {});
}

std::vector<int> PlaylistRowsMimeData::rows() const
{
    std::vector<int> rows;
    for (const QPersistentModelIndex& row : m_rows) {
        if (row.isValid())
            rows.push_back(row.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}
