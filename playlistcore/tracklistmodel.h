#pragma once

#include "readahead.h"

#include <QAbstractListModel>
#include <QFutureWatcher>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

// The current folder's MP3 files, read in one listing and kept in the track list's order,
// with a tick for each. The hidden file list and the checked track list both show it. A
// folder is listed on a worker thread, and its rows join the model a slice per turn of the
// event loop, so a folder of any size never stops the window. Each row holds only its name's
// bytes; the text shown is made from them when a view asks.
class TrackListModel final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrackListModel)
public:
    explicit TrackListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Tracks dragged out to the playlist: the pressed one, or every ticked one when it is ticked.
    Qt::DropActions supportedDragActions() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    // Lists folder afresh (its bytes); when the listing is done the model empties and the rows
    // arrive, all unticked, in slices of at most kSlice; listed() follows the last. A newer
    // call replaces one still under way.
    void setFolder(std::string folder);
    bool isListing() const { return m_pending; }
    const std::string& folder() const { return m_folder; }
    int count() const { return static_cast<int>(m_rows); }
    const std::string& name(int row) const { return m_names->at(static_cast<std::size_t>(row)); }
    std::string path(int row) const;
    // Every row's file, for a pass: the names are shared with the model, not copied.
    ReadAheadFiles files() const;
    bool isChecked(int row) const;
    // Rows still to arrive from the listing under way take the same tick.
    void setAllChecked(bool on);

    // The first slice fills a list on screen at once; later ones are larger.
    static constexpr int kFirstSlice = 256;
    static constexpr int kSlice = 32768;

signals:
    void listed(bool ok);

private:
    struct Listing {
        std::string folder;
        std::vector<std::string> names;
        bool ok = true;
    };
    void takeListing();
    void addSlice();

    QFutureWatcher<Listing> m_listing;
    bool m_pending = false;
    std::string m_folder;
    // The whole listing; its first m_rows names are the model's rows, the rest still arriving.
    std::shared_ptr<const std::vector<std::string>> m_names;
    std::size_t m_rows = 0;
    // One per name of the listing, so that rows still to arrive can take a tick.
    std::vector<bool> m_checked;
    bool m_listedOk = true;
    // Counts setFolder calls, so that a slice can tell that a receiver started a newer listing.
    unsigned m_generation = 0;
    QTimer m_feed;
};
