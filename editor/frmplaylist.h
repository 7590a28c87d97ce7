#pragma once

#include "commondialog.h"
#include "playlisttotals.h"

#include <QPointer>
#include <QWidget>

class ImageButton;
class ListBox;
class PlaylistEditing;
class PlaylistReadJob;
class QLabel;
class QLineEdit;
class QProgressDialog;

// The playlist editor: a modeless window that edits one saved playlist file. Closing it
// asks about unsaved changes and deletes the window.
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
    // With unsaved changes, asks whether to save them; false when they are to stay in the
    // editor (Cancel, or a save that did not happen).
    bool maySaveOrDiscard();
    bool totalsRunning() const;

signals:
    // The playlist that LoadPlaylist was given is in the list.
    void playlistLoaded();
    // A save went to the file system: the lists folder may hold a new playlist.
    void playlistSaved();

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
    // The job reports at the screen's pace, so every call paints.
    void showTotals(const RunningTotals& totals, const DisplaySeparators& sep);
    void placeTotals();
    QWidget* messageOwner();

    QLineEdit* txtDir = nullptr;
    QLineEdit* txtPlaylistName = nullptr;
    QLineEdit* txtPath = nullptr;
    // The entries being edited, their names their paths' text, and their history and totals.
    PlaylistEditing* m_editing = nullptr;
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
};
