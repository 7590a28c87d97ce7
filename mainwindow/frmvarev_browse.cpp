// The folder browser, the track list, Track Stats and the folder totals.
#include "frmvarev.h"

#include "drivelist.h"
#include "filelistbox.h"
#include "folderlist.h"
#include "hourglass.h"
#include "localeseparators.h"
#include "messagebox.h"
#include "pathjoin.h"
#include "textbox.h"
#include "trackreport.h"
#include "updatelock.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

void frmVarev::Drive1_Change()
{
    const QString previous = Dir1->Path();
    const QString drive = Drive1->Drive();
    if (!Dir1->SetPath(drive)) {
        MsgBox(this, tr("The drive %1 is not ready or cannot be read.").arg(drive), QString(), QMessageBox::Warning);
        Drive1->SelectDriveOf(previous);
    }
}

void frmVarev::reportDirRefused(const QString& path)
{
    MsgBox(this, tr("The folder %1 cannot be opened. It may have been removed, or you may not have permission to read it.")
                     .arg(path),
           QString(), QMessageBox::Warning);
}

void frmVarev::Dir1_Change()
{
    chkSelect->setChecked(false);
    const QString path = Dir1->Path();
    File1->SetPath(path.endsWith(QDir::separator()) ? path : path + QDir::separator());
    fillTrackList();
    if (File1->ListCount() == 0) {
        m_folderJob.reset();
        setLabel(lblTimeTotal, tr("Total Time: "));
        setLabel(lblSize, tr("Total Size: "));
        cmdAddTimes->setEnabled(true);
    } else {
        cmdAddTimes_Click();
    }
}

void frmVarev::fillTrackList()
{
    const QSignalBlocker blocker(List1);
    List1->Clear();
    if (File1->ListCount() > 0) {
        // File1 was just listed in the same order, so both lists line up entry for entry.
        List1->setUpdatesEnabled(false);
        for (int i = 0; i < File1->ListCount(); ++i)
            List1->AddItem(File1->List(i));
        List1->setUpdatesEnabled(true);
    }
    List1->SetListIndex(-1);
}

void frmVarev::List1_Click()
{
    if (List1->ListCount() > 0)
        File1->SetListIndex(List1->ListIndex());
    ShowTrackStats();
}

void frmVarev::File1_Click()
{
    ShowTrackStats();
}

void frmVarev::ShowTrackStats()
{
    const int index = File1->ListIndex();
    if (index < 0)
        return;
    const QString name = File1->List(index);
    const std::string text =
        TrackStatsText(JoinPath(File1->Path(), name).toStdString(), name.toStdString(), CurrentSeparators());
    Text1->SetText(QString::fromStdString(text));
}

void frmVarev::chkSelect_Click()
{
    const Hourglass busy;
    const ScopedUpdateLock lock(this);
    const bool tick = chkSelect->isChecked();
    for (int i = 0; i < List1->ListCount(); ++i)
        List1->SetSelected(i, tick);
    if (tick && List1->ListCount() > 0)
        List1->SetListIndex(-1);
}

void frmVarev::cmdAddTimes_Click()
{
    if (File1->ListCount() == 0)
        return;
    cmdAddTimes->setEnabled(false);

    QStringList paths;
    paths.reserve(File1->ListCount());
    for (int i = 0; i < File1->ListCount(); ++i)
        paths << JoinPath(File1->Path(), File1->List(i));

    // A pass that is replaced leaves the button to the pass that replaced it.
    TotalsJob& job = startTotalsJob(m_folderJob, paths, lblTimeTotal, tr("Total Time: "), lblSize, tr("Total Size: "));
    connect(&job, &TotalsJob::finished, cmdAddTimes, [this] { cmdAddTimes->setEnabled(true); });
}
