#pragma once

#include "commondialog.h"
#include "framepacer.h"
#include "playlisttotals.h"

#include <QWidget>

class ImageButton;
class ListBox;
class PlaylistEditing;
class QLabel;
class QLineEdit;

// The playlist editor: a modeless window that edits one saved playlist file. Closing it
// asks about unsaved changes and deletes the window.
class frmPlaylist final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmPlaylist)
public:
    explicit frmPlaylist(QWidget* parent = nullptr);

    // Reads the playlist file into the list under its name and starts the totals. When the
    // file cannot be read, says so and returns false, leaving the editor as it was.
    bool LoadPlaylist(const QString& listsDir, const QString& playlistPath, const QString& name);
    void UpdatePlaylistTotals();
    // With unsaved changes, asks whether to save them; false when they are to stay in the
    // editor (Cancel, or a save that did not happen).
    bool maySaveOrDiscard();
    bool totalsRunning() const;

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
    void showTotals(const RunningTotals& totals, const DisplaySeparators& sep, bool final);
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
    FramePacer m_pacer;
};
