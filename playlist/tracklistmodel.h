#pragma once

#include <QAbstractListModel>

#include <string>
#include <vector>

// The current folder's MP3 files, read in one listing and kept in the track list's order,
// with a tick for each. The hidden file list and the checked track list both show it.
class TrackListModel final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrackListModel)
public:
    explicit TrackListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Lists folder afresh (its bytes), untick everything. False when it cannot be listed.
    bool setFolder(std::string folder);
    const std::string& folder() const { return m_folder; }
    int count() const { return static_cast<int>(m_names.size()); }
    const std::string& name(int row) const { return m_names.at(static_cast<std::size_t>(row)); }
    std::string path(int row) const;
    std::vector<std::string> paths() const;
    bool isChecked(int row) const;
    void setAllChecked(bool on);

private:
    std::string m_folder;
    std::vector<std::string> m_names;
    std::vector<QString> m_shown;
    std::vector<bool> m_checked;
};
