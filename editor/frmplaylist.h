#pragma once

#include "commondialog.h"
#include "framepacer.h"
#include "playlisttotals.h"
#include "playlistundo.h"
#include "totalsjob.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class ImageButton;
class ListBox;
class PlaylistModel;
class PlaylistReadJob;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QUndoStack;

// The playlist editor: a modeless window that edits one saved playlist file. Closing it
// drops unsaved changes and deletes the window.
class frmPlaylist final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmPlaylist)
public:
    explicit frmPlaylist(QWidget* parent = nullptr);

    // Reads the playlist file into the list under its name and starts the totals, then emits
    // playlistLoaded. A long file is read on a worker, with progress and Cancel, and this
    // returns first. When the file cannot be opened, says so and returns false; when it
    // cannot be read, or the read is cancelled, the editor stays as it was, and an editor
    // that never held a playlist closes.
    bool LoadPlaylist(const QString& listsDir, const QString& playlistPath, const QString& name);
    void UpdatePlaylistTotals();
    bool totalsRunning() const { return m_totalsJob && m_totalsJob->isRunning(); }

signals:
    // The playlist that LoadPlaylist was given is in the list.
    void playlistLoaded();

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
    bool PlaylistRead_Done();
    void PlaylistRead_Cancel();

private:
    void createControls();
    void placeControls();
    void connectControls();
    void connectKeys();
    void SetPlaylistName(const QString& name);
    void showReadProgress();
    void reportUnreadable(const QString& playlistPath, const QString& reason);
    // Every call sets the texts; they are painted at the screen's pace, and always when final.
    void showTotals(const RunningTotals& totals, const DisplaySeparators& sep, bool final);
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

    // The playlist being read, and what it is to be shown as when it is in.
    PlaylistReadJob* m_reader = nullptr;
    QPointer<QProgressDialog> m_readProgress;
    struct {
        QString listsDir;
        QString path;
        QString name;
    } m_reading;
    bool m_hasPlaylist = false;

    // Replacing or dropping the job ends its pass.
    std::unique_ptr<TotalsJob> m_totalsJob;
    FramePacer m_pacer;
};
