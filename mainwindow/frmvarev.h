#pragma once

#include "commondialog.h"
#include "frmplaylist.h"
#include "listsfolder.h"
#include "playlistediting.h"
#include "totalsjob.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>

class DriveList;
class PlaylistModel;
class TrackListModel;
class FileListBox;
class FolderList;
class ImageButton;
class ListBox;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TextBox;

// The main window: folder browser and track list, folder totals, Track Stats, the playlist
// being built, and My Playlists.
class frmVarev final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmVarev)
public:
    explicit frmVarev(QWidget* parent = nullptr);
    ~frmVarev() override;

    // The load routine: run at start-up and again after a playlist is deleted.
    void Form_Load();
    void LoadPlaylistNames();
    void ShowTrackStats();
    frmPlaylist* editor() const { return m_editor; }
    PlaylistEditing* playlist() const { return m_editing; }
    // Opens folder in the browser as the user would; before the first load it only sets where the browser starts.
    bool openFolder(const std::string& folder);
    const std::string& folder() const;
    // Opens a playlist that My Playlists lists in the editor; false when it lists no such file.
    bool editListedPlaylist(const std::string& path);
    bool listingFolder() const;
    // Also true while a listed folder's pass waits for its turn.
    bool totalsRunning() const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void Drive1_Change();
    void Dir1_Change();
    void List1_Click();
    void File1_Click();
    void chkSelect_Click();
    void cmdAddTimes_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdClear_Click();
    void List2_Click();
    void cmdAddTimes2_Click();
    void cmdSave_Click();
    void lstPlay_Click();
    void imgPlay_Click();
    void imgDelete_Click();
    void imgEdit_Click();
    void imgHelp_Click();
    void imgClose_Click();
    void Command1_Click();

private:
    QByteArray listedPlaylistPath(int index) const;

    // Controls, in the order the window declares them; the hidden ones lie outside the client area.
    QLineEdit* txtDir;
    QLineEdit* txtEditPath;
    ListBox* lstPlay;
    QPushButton* cmdAddTimes2;
    QCheckBox* chkSelect;
    ListBox* List3;
    ListBox* List2;
    ListBox* List1;
    CommonDialog CDlg1;
    FolderList* Dir1;
    QPushButton* cmdAddTimes;
    TextBox* Text1;
    FileListBox* File1;
    DriveList* Drive1;
    QLabel* Label3;
    QFrame* Line2;
    QFrame* Line1;
    QLabel* Image3;
    ImageButton* imgClose;
    ImageButton* imgEdit;
    QLabel* Label2;
    ImageButton* imgPlay;
    ImageButton* imgDelete;
    QLabel* Image2;
    ImageButton* imgHelp;
    ImageButton* Command1;
    ImageButton* cmdSave;
    ImageButton* cmdClear;
    ImageButton* cmdAdd;
    ImageButton* cmdRemove;
    ImageButton* cmdDown;
    ImageButton* cmdUp;
    QLabel* Image1;
    QLabel* lblSize2;
    QLabel* lblTimeTotal2;
    QLabel* lblSize;
    QLabel* lblTimeTotal;
    QLabel* Label1;

    void createControls();
    void placeControls();
    void connectControls();
    void connectKeys();
    // The header band, its title and the folder totals in colours the palette can show.
    void paintHeader();
    void fillTrackList();
    void trackListFilled();
    void startListedTotals();
    // Lists the folder again, ticks kept, when names came or went while the window was inactive.
    void rereadFolderIfChanged();
    // Fills My Playlists again when files came or went in the lists folder, by this program or another.
    void reloadPlaylistNamesIfChanged();
    // Starts a totals pass in place of the one job holds; its running totals go to the two labels,
    // each put for %1 in its caption.
    TotalsJob& startTotalsJob(std::unique_ptr<TotalsJob>& job, ReadAheadFiles files, QLabel* timeLabel,
                              const QString& timeCaption, QLabel* sizeLabel, const QString& sizeCaption);
    void resetPlaylistCaptions();
    void showPlaylistTotals(const RunningTotals& totals, const DisplaySeparators& sep);
    void setLabel(QLabel* label, const QString& text);
    void reportDirRefused(const QString& path);

    // The playlist being built, shown by List2 (names) and List3 (paths), with its history and totals.
    PlaylistEditing* m_editing = nullptr;
    // The current folder's tracks, shown by File1 and, ticked, by List1.
    TrackListModel* m_tracks = nullptr;
    // A folder change runs the totals once its listing is in; the start-up listing does not.
    bool m_totalsWhenListed = false;
    // Starts those totals on the turn after the list is painted.
    QTimer* m_totalsDue = nullptr;
    // The folder's modification time when it was last listed, and the ticks a reread restores.
    std::int64_t m_listedModified = 0;
    std::vector<std::string> m_ticksToKeep;
    QPointer<frmPlaylist> m_editor;
    // The file each My Playlists entry was listed from, in lstPlay's order.
    std::vector<ListedPlaylist> m_playlists;
    // The lists folder's modification time when My Playlists was filled.
    std::int64_t m_listsModified = 0;
    // Labels that keep their centre as their text changes, and that centre.
    QHash<QLabel*, int> m_labelCentres;
    // Replacing or dropping a job ends its pass: a newer pass, a changed list, closing the window.
    std::unique_ptr<TotalsJob> m_folderJob;
    bool m_listsFolderReported = false;
};
