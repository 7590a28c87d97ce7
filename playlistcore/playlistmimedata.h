#pragma once

#include "playlistmodel.h"

#include <QMimeData>
#include <QModelIndexList>
#include <QPersistentModelIndex>
#include <QPointer>

#include <string>
#include <vector>


// Tracks dragged from the track list: their paths as bytes, and as file URLs for other programs.
class TrackPathsMimeData final : public QMimeData {
    Q_OBJECT
public:
    explicit TrackPathsMimeData(std::vector<std::string> paths);
    const std::vector<std::string>& paths() const { return m_paths; }

private:
    std::vector<std::string> m_paths;
};

// Entries dragged within a list: the model they belong to and where they stand now.
class PlaylistRowsMimeData final : public QMimeData {
    Q_OBJECT
public:
    // The type a list offers for its own entries; the rows travel in the object, not as text.
    static QString type();

    PlaylistRowsMimeData(const PlaylistModel* model, const QModelIndexList& rows);
    const PlaylistModel* model() const { return m_model.data(); }
    // The rows still there, in ascending order.
    std::vector<int> rows() const;

private:
    QPointer<const PlaylistModel> m_model;
    QList<QPersistentModelIndex> m_rows;
};
