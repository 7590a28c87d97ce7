// The playlist being built, saving it, and My Playlists.
#include "frmvarev.h"

#include "filelistbox.h"
#include "folderlist.h"
#include "frmplaylist.h"
#include "listbox.h"
#include "playlistmodel.h"
#include "tracklistmodel.h"
#include "messagebox.h"
#include "playlistfile.h"
#include "nativepath.h"
#include "savereport.h"
#include "shexit.h"
#include "updatelock.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

void frmVarev::cmdAdd_Click()
{
    std::vector<PlaylistEntry> ticked;
    for (int i = 0; i < m_tracks->count(); ++i) {
        if (m_tracks->isChecked(i))
            ticked.push_back({List1->List(i), m_tracks->path(i)});
    }
    m_editing->append(std::move(ticked));
    if (List1->ListCount() > 0)
        File1->SetListIndex(List1->ListIndex());
    cmdAddTimes2_Click();
}

void frmVarev::cmdRemove_Click()
{
    m_editing->remove(List2->ListIndex());
}

void frmVarev::cmdUp_Click()
{
    m_editing->moveUp(List2->ListIndex());
}

void frmVarev::cmdDown_Click()
{
    m_editing->moveDown(List2->ListIndex());
}

void frmVarev::cmdClear_Click()
{
    m_editing->clear();
    resetPlaylistCaptions();
}

void frmVarev::List2_Click()
{
    List3->SetListIndex(List2->ListIndex());
}

void frmVarev::resetPlaylistCaptions()
{
    m_editing->endTotals();
    setLabel(lblTimeTotal2, tr("Playlist Time: "));
    setLabel(lblSize2, tr("Playlist Size: "));
}

void frmVarev::showPlaylistTotals(const RunningTotals& totals, const DisplaySeparators& sep)
{
    // An empty playlist shows the bare captions, as at start.
    if (m_editing->model()->count() == 0) {
        setLabel(lblTimeTotal2, tr("Playlist Time: "));
        setLabel(lblSize2, tr("Playlist Size: "));
        return;
    }
    setLabel(lblTimeTotal2, tr("Playlist Time: %1").arg(QString::fromStdString(FormatTotalTime(totals.seconds, sep))));
    setLabel(lblSize2, tr("Playlist Size: %1").arg(QString::fromStdString(FormatTotalSize(totals.bytes, sep))));
}

void frmVarev::cmdAddTimes2_Click()
{
    // Any change that alters the sums starts a newer pass, which ends this one.
    m_editing->restartTotals();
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
        saved = m_editing->save(CDlg1.FileName, CDlg1.FileTitle, txtDir->text());
    }
    if (!saved.ok())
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

bool frmVarev::editListedPlaylist(const std::string& path)
{
    // The file may have come since My Playlists was filled.
    LoadPlaylistNames();
    for (int index = 0; index < static_cast<int>(m_playlists.size()); ++index) {
        if (listedPlaylistPath(index).toStdString() == path) {
            lstPlay->SetListIndex(index);
            lstPlay_Click();
            imgEdit_Click();
            return true;
        }
    }
    return false;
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
    // A reload replaces the editor's entries and history: unsaved changes are asked about first.
    if (wasOpen && !m_editor->maySaveOrDiscard()) {
        m_editor->raise();
        m_editor->activateWindow();
        return;
    }
    // A window of its own, kept above this one, that both stay usable.
    if (!m_editor) {
        m_editor = new frmPlaylist(this);
        // A long playlist comes in after Edit returns; the editor shows once it holds it.
        connect(m_editor, &frmPlaylist::playlistSaved, this, &frmVarev::LoadPlaylistNames);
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
