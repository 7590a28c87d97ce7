/*
 * Runs a duplicate search over a playlist's paths on a DuplicatesJob and turns its outcome into a
 * dialog. FindDuplicates snapshots the paths into m_searched, then starts the job and a
 * single-shot delay. The job's progress signals are mirrored into m_rangeMaximum, m_value and
 * m_text, so showProgress can build the progress dialog already in step when the delay fires.
 * searchFinished keeps only the groups whose rows still hold their searched paths and opens a
 * DuplicatesDialog; its removal request passes through removeLaterCopies, which checks the rows
 * again before handing them to PlaylistEditing.
 */
#include "duplicatesaction.h"

#include "duplicatesdialog.h"
#include "duplicatesjob.h"
#include "listbox.h"
#include "messagebox.h"
#include "playlistediting.h"
#include "playlistmodel.h"

#include <QAction>
#include <QMenu>
#include <QProgressDialog>

#include <limits>

DuplicatesAction::DuplicatesAction(QMenu* menu, ListBox* list, PlaylistEditing* editing, QObject* parent)
    : QObject(parent == nullptr ? list : parent),
      m_list(list),
      m_editing(editing),
      m_model(editing->model()),
      m_action(menu->addAction(tr("Find &Duplicates..."))),
      m_job(new DuplicatesJob(this))
{
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(kProgressDelayMs);
    connect(m_action, &QAction::triggered, this, &DuplicatesAction::FindDuplicates);
    connect(&m_progressDelay, &QTimer::timeout, this, &DuplicatesAction::showProgress);
    // The values are kept even while no progress dialog exists, so a dialog shown after the delay
    // starts from the latest ones; a new range restarts the value at zero.
    connect(m_job, &DuplicatesJob::progressRangeChanged, this, [this](int, int maximum) {
        m_rangeMaximum = maximum;
        m_value = 0;
        if (m_progress != nullptr)
            m_progress->setRange(0, maximum);
    });
    connect(m_job, &DuplicatesJob::progressValueChanged, this, [this](int value) {
        m_value = value;
        if (m_progress != nullptr)
            m_progress->setValue(value);
    });
    connect(m_job, &DuplicatesJob::progressTextChanged, this, [this](const QString& text) {
        m_text = text;
        if (m_progress != nullptr)
            m_progress->setLabelText(text);
    });
    connect(m_job, &DuplicatesJob::finished, this, &DuplicatesAction::searchFinished);
}

DuplicatesAction::~DuplicatesAction() = default;

DuplicatesDialog* DuplicatesAction::dialog() const
{
    return m_dialog;
}

bool DuplicatesAction::isRunning() const
{
    return m_job->isRunning();
}

QWidget* DuplicatesAction::owner() const
{
    return m_list->window();
}

void DuplicatesAction::updateAction(bool othersBusy)
{
    // Fewer than two entries can hold no duplicate.
    m_action->setEnabled(!othersBusy && !m_job->isRunning() && m_model->count() > 1);
}

void DuplicatesAction::FindDuplicates()
{
    // The same guard as updateAction, for calls that do not come through the menu.
    if (m_job->isRunning() || m_model->count() < 2)
        return;
    // The snapshot is taken before the start so that later edits can be told apart from the rows
    // searched.
    m_searched = m_model->paths();
    // Leftovers from the previous search are cleared, so an early dialog shows an empty range
    // rather than old values.
    m_rangeMaximum = 0;
    m_value = 0;
    m_text.clear();
    m_job->start(m_searched);
    // A search that ends within kProgressDelayMs stops this timer in searchFinished, and no
    // progress dialog appears.
    m_progressDelay.start();
}

void DuplicatesAction::showProgress()
{
    // The job may have ended just as the timer fired; then nothing is shown.
    if (!m_job->isRunning())
        return;
    // Built once and reused by later searches; its parent is the window, not this object.
    if (m_progress == nullptr) {
        m_progress = new QProgressDialog(owner());
        m_progress->setObjectName(QStringLiteral("dlgDuplicatesProgress"));
        m_progress->setWindowTitle(tr("Find Duplicates"));
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        // Shown by the delay above only, never by the dialog's own guess.
        m_progress->setMinimumDuration(std::numeric_limits<int>::max());
        m_progress->setMinimumWidth(400);
        // A modal progress dialog pumps events inside setValue; this one stays modeless.
        m_progress->setWindowModality(Qt::NonModal);
        // Cancel asks the job to stop and hides the dialog at once, without waiting for the job.
        connect(m_progress, &QProgressDialog::canceled, this, [this] {
            m_job->cancel();
            m_progress->hide();
        });
    }
    // Brings the dialog in step with the values caught while it was hidden.
    m_progress->setRange(0, m_rangeMaximum);
    m_progress->setValue(m_value);
    m_progress->setLabelText(m_text);
    m_progress->show();
}

void DuplicatesAction::searchFinished(const DuplicatesOutcome& outcome)
{
    m_progressDelay.stop();
    if (m_progress != nullptr)
        m_progress->hide();
    // Entries may have moved or gone while the search ran: only those that stand where they stood count.
    std::vector<DuplicateGroup> groups = StillStanding(outcome.groups, outcome.searched, m_model->paths());
    // When no group survives the check, an information box replaces the dialog, and missing
    // entries are still counted in it.
    if (groups.empty()) {
        QString text = tr("No entry of this playlist holds the same track as another.");
        if (outcome.missing > 0)
            text += QStringLiteral("\n\n")
                    + tr("Entries whose files are missing were left out: %n", nullptr, outcome.missing);
        MsgBox(owner(), text, tr("Find Duplicates"), QMessageBox::Information);
        return;
    }
    // A dialog from an earlier search is replaced; the QPointer reads null if that dialog already
    // closed, since it deletes itself on close.
    if (m_dialog != nullptr)
        m_dialog->deleteLater();
    // The dialog reads names and paths from the model now, by the rows that passed the check.
    m_dialog = new DuplicatesDialog(std::move(groups), *m_model, outcome.missing, owner());
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_dialog, &DuplicatesDialog::removeRequested, this, &DuplicatesAction::removeLaterCopies);
    m_dialog->open();
}

void DuplicatesAction::removeLaterCopies(const std::vector<int>& rows)
{
    // The rows are checked again because the playlist may change while the dialog is open. For
    // example, row 7 searched as a.mp3 but now holding b.mp3 is dropped, as is any row past the
    // current end.
    const std::vector<std::string> now = m_model->paths();
    std::vector<int> standing;
    for (const int row : rows) {
        const auto at = static_cast<std::size_t>(row);
        if (at < m_searched.size() && at < now.size() && m_searched[at] == now[at])
            standing.push_back(row);
    }
    // All standing rows go in one call under one title; an empty list is passed on as well.
    m_editing->removeEntries(std::move(standing), tr("Remove Later Copies"));
}
