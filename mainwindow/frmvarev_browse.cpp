// The folder browser, the track list, Track Stats and the folder totals.
#include "frmvarev.h"

#include "drivelist.h"
#include "filelistbox.h"
#include "folderlist.h"
#include "localeseparators.h"
#include "messagebox.h"
#include "nativepath.h"
#include "textbox.h"
#include "tracklistmodel.h"
#include "trackreport.h"
#include "updatelock.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <utility>

void frmVarev::Drive1_Change()
{
    const QString previous = Dir1->Path();
    const QString drive = Drive1->Drive();
    if (!Dir1->SetPath(drive)) {
        MsgBox(this, tr("The drive %1 is not ready or cannot be read.").arg(drive), QString(), QMessageBox::Warning);
        Drive1->SelectDriveOf(previous);
    }
}

bool frmVarev::openFolder(const std::string& folder)
{
    const QSignalBlocker quiet(isVisible() ? nullptr : Dir1);
    if (!Dir1->SetNativePath(folder))
        return false;
    Drive1->SelectDriveOf(Dir1->Path());
    return true;
}

const std::string& frmVarev::folder() const
{
    return Dir1->NativePath();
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
    m_ticksToKeep.clear();
    // The old folder's totals end now; the new folder's start once it is listed.
    m_totalsDue->stop();
    m_folderJob.reset();
    m_totalsWhenListed = true;
    fillTrackList();
}

void frmVarev::fillTrackList()
{
    // One listing of the folder fills the model that File1 and List1 both show.
    m_listedModified = InspectPath(Dir1->NativePath()).modified;
    // With a trailing separator, as the folder's path joined to no name.
    File1->SetPath(JoinNativePath(Dir1->NativePath(), std::string()));
}

void frmVarev::rereadFolderIfChanged()
{
    const std::string& folder = Dir1->NativePath();
    if (folder.empty() || m_tracks->isListing() || InspectPath(folder).modified == m_listedModified)
        return;
    m_ticksToKeep.clear();
    for (int row = 0; row < m_tracks->count(); ++row) {
        if (m_tracks->isChecked(row))
            m_ticksToKeep.push_back(m_tracks->name(row));
    }
    // The totals were those of the files that were there.
    m_totalsDue->stop();
    m_folderJob.reset();
    m_totalsWhenListed = true;
    fillTrackList();
}

void frmVarev::trackListFilled()
{
    List1->SetListIndex(-1);
    for (int row = 0; row < m_tracks->count() && !m_ticksToKeep.empty(); ++row) {
        if (std::find(m_ticksToKeep.begin(), m_ticksToKeep.end(), m_tracks->name(row)) != m_ticksToKeep.end())
            m_tracks->setData(m_tracks->index(row), Qt::Checked, Qt::CheckStateRole);
    }
    m_ticksToKeep.clear();
    if (!std::exchange(m_totalsWhenListed, false))
        return;
    if (File1->ListCount() == 0) {
        setLabel(lblTimeTotal, tr("Total Time: "));
        setLabel(lblSize, tr("Total Size: "));
        cmdAddTimes->setEnabled(true);
    } else {
        // The list is painted first; the pass starts on the next turn, unless the folder changed.
        m_totalsDue->start(0);
    }
}

void frmVarev::startListedTotals()
{
    if (!m_tracks->isListing())
        cmdAddTimes_Click();
}

bool frmVarev::totalsRunning() const
{
    return m_totalsDue->isActive() || (m_folderJob && m_folderJob->isRunning()) || m_editing->totalsRunning();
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
    const std::string text =
        TrackStatsText(m_tracks->path(index), File1->List(index).toStdString(), CurrentSeparators());
    Text1->SetText(QString::fromStdString(text));
}

void frmVarev::chkSelect_Click()
{
    const Hourglass busy;
    const ScopedUpdateLock lock(this);
    const bool tick = chkSelect->isChecked();
    m_tracks->setAllChecked(tick);
    if (tick && List1->ListCount() > 0)
        List1->SetListIndex(-1);
}

void frmVarev::cmdAddTimes_Click()
{
    if (File1->ListCount() == 0)
        return;
    cmdAddTimes->setEnabled(false);

    // A pass that is replaced leaves the button to the pass that replaced it.
    TotalsJob& job = startTotalsJob(m_folderJob, m_tracks->files(), lblTimeTotal, tr("Total Time: %1"), lblSize, tr("Total Size: %1"));
    connect(&job, &TotalsJob::finished, cmdAddTimes, [this] { cmdAddTimes->setEnabled(true); });
}
