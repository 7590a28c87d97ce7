// The playlist being built, saving it, and My Playlists.
#include "frmvarev.h"

#include "filelistbox.h"
#include "folderlist.h"
#include "frmplaylist.h"
#include "hourglass.h"
#include "listbox.h"
#include "playlistmodel.h"
#include "tracklistmodel.h"
#include "messagebox.h"
#include "playlistfile.h"
#include "rawdir.h"
#include "savereport.h"
#include "shexit.h"
#include "updatelock.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QUndoStack>

void frmVarev::cmdAdd_Click()
{
    std::vector<PlaylistEntry> ticked;
    for (int i = 0; i < m_tracks->count(); ++i) {
        if (m_tracks->isChecked(i))
            ticked.push_back({List1->List(i), m_tracks->path(i)});
    }
    // Duplicates are found by full path, so two tracks of the same name from different
    // folders both stay.
    if (!ticked.empty())
        m_undo->push(new AppendCommand(m_playlist, restored(), tr("Add"), std::move(ticked), DoubleRows));
    if (List1->ListCount() > 0)
        File1->SetListIndex(List1->ListIndex());
    if (m_playlist->count() == 0)
        resetPlaylistCaptions();
    else
        cmdAddTimes2_Click();
}

void frmVarev::List2_DragMove(int from, int to)
{
    m_undo->push(new MoveCommand(m_playlist, restored(), tr("Drag"), from, to));
    List2->SetListIndex(to);
}

void frmVarev::List2_DropTracks(const std::vector<std::string>& paths)
{
    std::vector<PlaylistEntry> dropped;
    dropped.reserve(paths.size());
    for (const std::string& path : paths)
        dropped.push_back({DisplayPath(NativeFileName(path)), path});
    // As Add: appended, and duplicates by full path dropped.
    if (!dropped.empty())
        m_undo->push(new AppendCommand(m_playlist, restored(), tr("Drop"), std::move(dropped), DoubleRows));
    if (m_playlist->count() > 0)
        cmdAddTimes2_Click();
}

void frmVarev::cmdRemove_Click()
{
    const int row = List2->ListIndex();
    if (row >= 0)
        m_undo->push(new RemoveCommand(m_playlist, restored(), tr("Remove"), {row}));
    if (m_playlist->count() > 0)
        cmdAddTimes2_Click();
    else
        resetPlaylistCaptions();
}

void frmVarev::cmdUp_Click()
{
    const int row = List2->ListIndex();
    const int to = row > 0 ? row - 1 : row;
    if (to != row)
        m_undo->push(new MoveCommand(m_playlist, restored(), tr("Move up"), row, to));
    List2->SetListIndex(to);
}

void frmVarev::cmdDown_Click()
{
    const int row = List2->ListIndex();
    const int to = row >= 0 && row < m_playlist->count() - 1 ? row + 1 : row;
    if (to != row)
        m_undo->push(new MoveCommand(m_playlist, restored(), tr("Move down"), row, to));
    List2->SetListIndex(to);
}

void frmVarev::cmdClear_Click()
{
    if (m_playlist->count() > 0)
        m_undo->push(new ClearCommand(m_playlist, restored(), tr("Clear Playlist")));
    resetPlaylistCaptions();
}

void frmVarev::playlistRestored(int select)
{
    if (select >= 0)
        List2->SetListIndex(select);
    if (m_playlist->count() == 0)
        resetPlaylistCaptions();
    else
        cmdAddTimes2_Click();
}

PlaylistChanged frmVarev::restored()
{
    return [this](int select) { playlistRestored(select); };
}

void frmVarev::List2_Click()
{
    List3->SetListIndex(List2->ListIndex());
}

void frmVarev::resetPlaylistCaptions()
{
    m_playlistJob.reset();
    setLabel(lblTimeTotal2, tr("Playlist Time: "));
    setLabel(lblSize2, tr("Playlist Size: "));
}

void frmVarev::cmdAddTimes2_Click()
{
    if (m_playlist->count() == 0)
        return;
    // Any change that alters the sums starts a newer pass, which ends this one.
    startTotalsJob(m_playlistJob, m_playlist->paths(), lblTimeTotal2, tr("Playlist Time: "), lblSize2,
                   tr("Playlist Size: "));
}

void frmVarev::cmdSave_Click()
{
    if (List2->ListCount() == 0) {
        MsgBox(this, tr("There are no tracks in the Playlist     "), tr("No Files"), QMessageBox::Information);
        List2->setFocus();
        return;
    }
    List2->SetListIndex(-1);

    CDlg1.InitDir = txtDir->text();
    CDlg1.DialogTitle = tr("Save Playlist As...");
    CDlg1.FileName = tr("My Play List");
    CDlg1.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_SHAREAWARE;
    CDlg1.Filter = tr("MP3 Playlist (*.m3u)|*.m3u|");
    CDlg1.DefaultExt = QStringLiteral("m3u");
    if (!CDlg1.ShowSave())
        return;

    PlaylistSaveResult saved;
    {
        const ScopedUpdateLock lockFiles(File1);
        // Refused while File1 holds the lock, as the platform allows one lock at a time.
        const ScopedUpdateLock lockFolders(Dir1);
        const Hourglass busy;
        saved = SavePlaylistWithCopy(CDlg1.FileName, CDlg1.FileTitle, txtDir->text(), PlaylistLines(*m_playlist));
    }
    if (saved.ok())
        m_undo->clear();
    else
        ReportSaveFailure(this, saved);
    // Even after a failure the lists folder may have changed (the chosen file went there).
    LoadPlaylistNames();
}

QByteArray frmVarev::listedPlaylistPath(int index) const
{
    // The file the entry was listed from: its text + ".m3u" may name its case twin, or nothing.
    if (index < 0 || index >= static_cast<int>(m_playlists.size()))
        return {};
    return ListedPlaylistPath(txtDir->text(), m_playlists[static_cast<std::size_t>(index)].file);
}

void frmVarev::lstPlay_Click()
{
    const QByteArray path = listedPlaylistPath(lstPlay->ListIndex());
    if (!path.isEmpty())
        txtEditPath->setText(QFile::decodeName(path));
}

void frmVarev::imgPlay_Click()
{
    const QByteArray path = listedPlaylistPath(lstPlay->ListIndex());
    if (!path.isEmpty())
        ShellExecuteOpen(this, QFile::decodeName(path));
}

void frmVarev::imgDelete_Click()
{
    const QByteArray path = listedPlaylistPath(lstPlay->ListIndex());
    if (path.isEmpty())
        return;
    if (const QString error = DeletePlaylistFile(path); !error.isEmpty()) {
        MsgBox(this,
               tr("The playlist \"%1\" could not be deleted: %2.")
                   .arg(QDir::toNativeSeparators(QFile::decodeName(path)), error),
               QString(), QMessageBox::Warning);
    }
    Form_Load();
}

void frmVarev::imgEdit_Click()
{
    const int index = lstPlay->ListIndex();
    if (index < 0)
        return;
    const bool wasOpen = !m_editor.isNull();
    // A window of its own, kept above this one, that both stay usable.
    if (!m_editor) {
        m_editor = new frmPlaylist(this);
        // A long playlist comes in after Edit returns; the editor shows once it holds it.
        connect(m_editor, &frmPlaylist::playlistLoaded, this, [this] {
            m_editor->show();
            m_editor->raise();
            m_editor->activateWindow();
        });
    }
    txtEditPath->setText(QFile::decodeName(listedPlaylistPath(index)));
    // The entries, the title and the proposed name change together, so they always agree.
    if (!m_editor->LoadPlaylist(txtDir->text(), txtEditPath->text(), lstPlay->List(index)) && !wasOpen)
        delete m_editor;
}
