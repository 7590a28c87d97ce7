// The playlist being built, saving it, and My Playlists.
#include "frmvarev.h"

#include "filelistbox.h"
#include "folderlist.h"
#include "frmplaylist.h"
#include "hourglass.h"
#include "listbox.h"
#include "listops.h"
#include "messagebox.h"
#include "pathjoin.h"
#include "playlistfile.h"
#include "savereport.h"
#include "shexit.h"
#include "updatelock.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

void frmVarev::cmdAdd_Click()
{
    const QString folder = Dir1->Path();
    for (int i = 0; i < List1->ListCount(); ++i) {
        if (List1->Selected(i)) {
            List2->AddItem(List1->List(i));
            List3->AddItem(JoinPath(folder, List1->List(i)));
        }
    }
    if (List1->ListCount() > 0)
        File1->SetListIndex(List1->ListIndex());
    // Duplicates are found by full path, so two tracks of the same name from different
    // folders both stay, and the two lists keep lining up.
    ClearDoublesPaired(*List3, *List2);
    if (List2->ListCount() == 0)
        resetPlaylistCaptions();
    else
        cmdAddTimes2_Click();
}

void frmVarev::cmdRemove_Click()
{
    if (List2->ListIndex() >= 0)
        List2->RemoveItem(List2->ListIndex());
    if (List3->ListIndex() >= 0)
        List3->RemoveItem(List3->ListIndex());
    if (List2->ListCount() > 0)
        cmdAddTimes2_Click();
    else
        resetPlaylistCaptions();
}

void frmVarev::cmdUp_Click()
{
    cmdMoveUp_Click(*List3);
    cmdMoveUp_Click(*List2);
}

void frmVarev::cmdDown_Click()
{
    cmdMoveDown_Click(*List3);
    cmdMoveDown_Click(*List2);
}

void frmVarev::cmdClear_Click()
{
    List2->Clear();
    List3->Clear();
    resetPlaylistCaptions();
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
    if (List2->ListCount() == 0)
        return;
    // Any change that alters the sums starts a newer pass, which ends this one.
    startTotalsJob(m_playlistJob, List3->Items(), lblTimeTotal2, tr("Playlist Time: "), lblSize2,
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
    CDlg1.CancelError = true;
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
        saved = SavePlaylistWithCopy(CDlg1.FileName, CDlg1.FileTitle, txtDir->text(), List3->Items());
    }
    if (!saved.ok())
        ReportSaveFailure(this, saved);
    // Even after a failure the lists folder may have changed (the chosen file went there).
    LoadPlaylistNames();
}

void frmVarev::lstPlay_Click()
{
    const int index = lstPlay->ListIndex();
    if (index >= 0)
        txtEditPath->setText(txtDir->text() + lstPlay->List(index) + QStringLiteral(".m3u"));
}

void frmVarev::imgPlay_Click()
{
    const int index = lstPlay->ListIndex();
    if (index < 0)
        return;
    ShellExecuteOpen(this, txtDir->text() + lstPlay->List(index) + QStringLiteral(".m3u"));
}

void frmVarev::imgDelete_Click()
{
    const int index = lstPlay->ListIndex();
    if (index < 0)
        return;
    QFile file(txtDir->text() + lstPlay->List(index) + QStringLiteral(".m3u"));
    if (!file.remove()) {
        MsgBox(this,
               tr("The playlist \"%1\" could not be deleted: %2.")
                   .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()),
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
    if (!m_editor)
        m_editor = new frmPlaylist(this);
    txtEditPath->setText(txtDir->text() + lstPlay->List(index) + QStringLiteral(".m3u"));
    // The entries, the title and the proposed name change together, so they always agree.
    if (!m_editor->LoadPlaylist(txtDir->text(), txtEditPath->text(), lstPlay->List(index))) {
        if (!wasOpen)
            delete m_editor;
        return;
    }
    m_editor->show();
    m_editor->raise();
    m_editor->activateWindow();
}
