/*
 * Repairs a playlist's missing entries. Locate relinks the selected entry to a file the user picks
 * and offers to relink missing entries that LocateSiblings matches in the same folder. FindMissing
 * hands the missing entries and every listed path to a background FindMissingJob, shows a modeless
 * progress dialog fed by its progress signal, and applies its relinks in findFinished.
 * RemoveMissing drops every missing entry. All changes go through PlaylistEditing with a title,
 * and FindMissing and RemoveMissing do nothing while the search runs.
 */
#include "repairactions.h"

#include "commondialog.h"
#include "folderdialog.h"
#include "listbox.h"
#include "messagebox.h"
#include "nativepath.h"
#include "playlistediting.h"

#include <QAction>
#include <QMenu>
#include <QProgressDialog>

namespace {

bool IsMissing(PlaylistModel* model, int row)
{
    // The bounds check makes -1 (no selection) or a row past the end count as not missing.
    return row >= 0 && row < model->count() && model->index(row).data(PlaylistModel::MissingRole).toBool();
}

} // namespace

// The actions are added to the menu in the order Locate, Find Missing Files, Remove Missing
// Entries; the job is a child of this object.
RepairActions::RepairActions(ListBox* list, PlaylistEditing* editing, QMenu* menu)
    : QObject(menu),
      m_list(list),
      m_editing(editing),
      m_locate(menu->addAction(tr("&Locate..."))),
      m_findMissing(menu->addAction(tr("&Find Missing Files..."))),
      m_removeMissing(menu->addAction(tr("&Remove Missing Entries"))),
      m_find(new FindMissingJob(this))
{
    m_locate->setObjectName(QStringLiteral("actLocate"));
    m_findMissing->setObjectName(QStringLiteral("actFindMissing"));
    m_removeMissing->setObjectName(QStringLiteral("actRemoveMissing"));
    connect(m_locate, &QAction::triggered, this, &RepairActions::Locate);
    connect(m_findMissing, &QAction::triggered, this, &RepairActions::FindMissing);
    connect(m_removeMissing, &QAction::triggered, this, &RepairActions::RemoveMissing);
    connect(m_find, &FindMissingJob::progress, this, &RepairActions::showProgress);
    connect(m_find, &FindMissingJob::finished, this, &RepairActions::findFinished);
}

QWidget* RepairActions::owner() const
{
    // Dialogs and message boxes are parented to the list's top-level window.
    return m_list->window();
}

bool RepairActions::isBusy() const
{
    return m_find->isRunning();
}

void RepairActions::updateActions(bool otherBusy)
{
    PlaylistModel* model = m_editing->model();
    const bool busy = otherBusy || isBusy();
    bool anyMissing = false;
    // The scan stops at the first missing entry.
    for (int row = 0; row < model->count() && !anyMissing; ++row)
        anyMissing = IsMissing(model, row);
    m_locate->setEnabled(!busy && IsMissing(model, m_list->ListIndex()));
    m_findMissing->setEnabled(!busy && model->count() > 0);
    m_removeMissing->setEnabled(!busy && anyMissing);
}

void RepairActions::Locate()
{
    PlaylistModel* model = m_editing->model();
    const int row = m_list->ListIndex();
    // The file may have come back since the menu opened; then nothing is shown or changed.
    model->recheckFiles();
    if (!IsMissing(model, row))
        return;
    const std::string oldPath = model->at(row).path;
    const std::vector<std::string> parts = OldPathParts(oldPath);
    FileDialogRequest request;
    request.kind = FileDialogRequest::Open;
    request.parent = owner();
    // The last of the old path's parts goes into the title and is proposed as the file name; with
    // no parts both stay empty.
    request.title = tr("Locate %1").arg(parts.empty() ? QString() : DisplayPath(parts.back()));
    request.initDir = DisplayPath(NearestExistingFolder(oldPath));
    request.fileName = parts.empty() ? QString() : DisplayPath(parts.back());
    request.filter = tr("MP3 Files (*.mp3)");
    request.remembers = QStringLiteral("Locate");
    const QStringList chosen = RunFileDialog(request);
    if (chosen.isEmpty())
        return;
    // Only the first chosen file is used.
    const std::string newPath = NativePath(chosen.first());
    // The located entry is always relinked; the siblings join only on Yes.
    std::vector<Relink> relinks{{row, oldPath, newPath}};
    const std::vector<Relink> siblings = LocateSiblings(MissingEntries(*model), row, oldPath, newPath);
    if (!siblings.empty()) {
        std::string folder = NativeFolderOf(newPath);
        // Shown without its last separator, except for a root.
        if (folder.size() > 1)
            folder.pop_back();
        // %n is filled with the number of siblings, so the text takes its plural form.
        const auto answer = MsgBox(owner(),
                                   tr("Other missing entries from the same folder: %n.\nFiles of their names are in %1.\n\n"
                                      "Relink them too?",
                                      nullptr, static_cast<int>(siblings.size()))
                                       .arg(DisplayPath(folder)),
                                   tr("Locate"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            relinks.insert(relinks.end(), siblings.begin(), siblings.end());
    }
    // All relinks go in one call with one title; a message follows only when RelinkDoublesSummary
    // has something to say.
    const RelinkResult applied = m_editing->relink(relinks, tr("Locate"));
    if (const QString doubles = RelinkDoublesSummary(applied); !doubles.isEmpty())
        MsgBox(owner(), doubles, tr("Locate"), QMessageBox::Information);
}

void RepairActions::FindMissing()
{
    if (isBusy())
        return;
    PlaylistModel* model = m_editing->model();
    std::vector<MissingEntry> missing = MissingEntries(*model);
    if (missing.empty()) {
        MsgBox(owner(), tr("No entry of this playlist is missing."), tr("Find Missing Files"), QMessageBox::Information);
        return;
    }
    FolderDialogRequest request;
    request.parent = owner();
    request.title = tr("Find Missing Files In");
    // The folder dialog starts near the first missing entry's old place.
    request.initDir = DisplayPath(NearestExistingFolder(missing.front().path));
    const QString folder = FolderDialogs::current().run(request);
    if (folder.isEmpty())
        return;
    // Every path in the list, missing or not, goes to the job with the missing entries.
    FileNames named;
    for (int row = 0; row < model->count(); ++row)
        named.insert(model->at(row).path);
    // Kept for the progress label and the message when the folder cannot be read.
    m_searchFolder = folder;
    // The dialog is made once and reused by later searches, so its Cancel is connected only once.
    if (m_progress == nullptr) {
        m_progress = new QProgressDialog(owner());
        m_progress->setObjectName(QStringLiteral("dlgFindMissing"));
        m_progress->setWindowTitle(tr("Find Missing Files"));
        // With auto close and reset off the dialog stays until findFinished hides it; a minimum
        // duration of 0 shows it at once.
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        m_progress->setMinimumDuration(0);
        m_progress->setMinimumWidth(400);
        // A modal progress dialog pumps events inside setValue; this one stays modeless.
        m_progress->setWindowModality(Qt::NonModal);
        connect(m_progress, &QProgressDialog::canceled, m_find, &FindMissingJob::cancel);
    }
    // A range of 0 to 0 gives a busy bar, since the number of folders is not known ahead.
    m_progress->setRange(0, 0);
    m_progress->setLabelText(tr("Searching %1").arg(folder));
    m_progress->show();
    // The missing entries and the listed paths are moved into the job.
    m_find->start(NativePath(folder), std::move(missing), std::move(named));
}

void RepairActions::showProgress(int folders)
{
    if (m_progress != nullptr)
        m_progress->setLabelText(tr("Searching %1\nFolders read: %n", nullptr, folders).arg(m_searchFolder));
}

void RepairActions::findFinished(const FindOutcome& outcome)
{
    if (m_progress != nullptr)
        m_progress->hide();
    const QString title = tr("Find Missing Files");
    // A cancelled search and an unreadable folder both end with a message and change nothing.
    if (outcome.cancelled) {
        MsgBox(owner(), tr("The search was cancelled. Nothing was changed."), title, QMessageBox::Information);
        return;
    }
    if (!outcome.listed) {
        MsgBox(owner(), tr("The folder %1 cannot be read.").arg(m_searchFolder), title, QMessageBox::Warning);
        return;
    }
    // The list may have changed while the search ran: an entry is relinked only where it still stands.
    const RelinkResult applied = m_editing->relink(outcome.relinked, title);
    MsgBox(owner(), FindMissingSummary(outcome, applied), title, QMessageBox::Information);
}

void RepairActions::RemoveMissing()
{
    if (isBusy())
        return;
    const QString title = tr("Remove Missing Entries");
    // removeMissing returns the entries it removed; an empty result means none was missing.
    const std::vector<MissingEntry> removed = m_editing->removeMissing(title);
    if (removed.empty()) {
        MsgBox(owner(), tr("No entry of this playlist is missing."), title, QMessageBox::Information);
        return;
    }
    MsgBox(owner(), RemovedMissingSummary(removed), title, QMessageBox::Information);
}
