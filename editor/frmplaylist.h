#pragma once

#include "commondialog.h"
#include "playlisttotals.h"
#include "playlistundo.h"
#include "totalsjob.h"

#include <QWidget>

#include <memory>

class ImageButton;
class ListBox;
class PlaylistModel;
class QLabel;
class QLineEdit;
class QUndoStack;

// The playlist editor: a modeless window that edits one saved playlist file. Closing it
// drops unsaved changes and deletes the window.
class frmPlaylist final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmPlaylist)
public:
    explicit frmPlaylist(QWidget* parent = nullptr);

    // Reads the playlist file into the list under its name and starts the totals. When the
    // file cannot be read, says so and returns false, leaving the editor as it was.
    bool LoadPlaylist(const QString& listsDir, const QString& playlistPath, const QString& name);
    void UpdatePlaylistTotals();
    bool totalsRunning() const { return m_totalsJob && m_totalsJob->isRunning(); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdRemove_Click();
    void imgAdd_Click();
    void imgSave_Click();
    void cmdClose_Click();

private:
    void createControls();
    void placeControls();
    void connectControls();
    void connectKeys();
    void SetPlaylistName(const QString& name);
    // Every call sets the texts; they are painted at the screen's pace, and always when final.
    void showTotals(const RunningTotals& totals, const DisplaySeparators& sep);
    QWidget* messageOwner();
    // Selects the row given (unless -1) and reruns the totals after an undo or redo.
    PlaylistChanged restored();
    // An entry dragged to a new place, and tracks dropped on the list from outside.
    void lstPlay_DragMove(int from, int to);
    void lstPlay_DropTracks(const std::vector<std::string>& paths);

    QLineEdit* txtDir = nullptr;
    QLineEdit* txtPlaylistName = nullptr;
    QLineEdit* txtPath = nullptr;
    // The entries being edited; their names are their paths' text.
    PlaylistModel* m_entries = nullptr;
    // Changes since the playlist was loaded or saved.
    QUndoStack* m_undo = nullptr;
    ListBox* lstPlay = nullptr;
    QLabel* lblPlaylistName = nullptr;
    QLabel* lblTracks = nullptr;
    QLabel* lblSize2 = nullptr;
    QLabel* lblTimeTotal2 = nullptr;
    ImageButton* imgSave = nullptr;
    ImageButton* cmdDown = nullptr;
    ImageButton* imgAdd = nullptr;
    ImageButton* cmdRemove = nullptr;
    ImageButton* cmdUp = nullptr;
    ImageButton* cmdClose = nullptr;
    CommonDialog CDlg1;

    // Replacing or dropping the job ends its pass.
    std::unique_ptr<TotalsJob> m_totalsJob;
};
