/*
 * Drives an export from the menu to its summary. Export asks for the target folder, checks by text
 * alone whether every path lies on that folder's volume, and opens an ExportDialog seeded with the
 * saved options. On acceptance the options are saved, and start shows a busy progress dialog while
 * ExportJob plans. planned refuses a plan with nothing to do or too little space, asks about
 * clashing files, then shows progress again and runs the job; finished hides the progress and
 * shows the summary. m_options carries the accepted options from start to planned.
 */
#include "exportaction.h"

#include "exportdialog.h"
#include "exportlines.h"
#include "exportsettings.h"
#include "folderdialog.h"
#include "messagebox.h"
#include "nativepath.h"
#include "playlistmodel.h"

#include <QDir>
#include <QProgressDialog>
#include <QWidget>

ExportAction::ExportAction(QWidget* owner, PlaylistModel* model, PlaylistName playlistName, QObject* parent)
    : QObject(parent),
      m_owner(owner),
      m_model(model),
      m_playlistName(std::move(playlistName)),
      m_job(new ExportJob(this))
{
    // Range and value reach the dialog only if it exists; nothing is cached for later.
    connect(m_job, &ExportJob::progressRange, this, [this](int minimum, int maximum) {
        if (m_progress != nullptr)
            m_progress->setRange(minimum, maximum);
    });
    connect(m_job, &ExportJob::progressed, this, [this](int value, const QString& text) {
        // After Cancel, late progress from the job is ignored, so the dialog does not move on.
        if (m_progress == nullptr || m_progress->wasCanceled())
            return;
        m_progress->setValue(value);
        m_progress->setLabelText(text);
    });
    connect(m_job, &ExportJob::planned, this, &ExportAction::planned);
    connect(m_job, &ExportJob::finished, this, &ExportAction::finished);
}

// The job ends with its owner and never waits for its worker.
ExportAction::~ExportAction() = default;

QWidget* ExportAction::window() const
{
    return m_owner->window();
}

void ExportAction::Export()
{
    // One export at a time, and nothing to export from an empty playlist.
    if (isRunning() || m_model->count() == 0)
        return;
    ExportOptions last = LoadExportOptions();
    FolderDialogRequest request;
    request.parent = window();
    request.title = tr("Export Playlist To");
    // The last folder is proposed only if it still exists.
    if (!last.folder.isEmpty() && QDir(last.folder).exists())
        request.initDir = last.folder;
    const QString folder = FolderDialogs::current().run(request);
    // An empty result means the folder choice was cancelled.
    if (folder.isEmpty())
        return;
    // Only text is compared here, so this stays quick for a long playlist.
    const std::vector<std::string> roots = VolumeRoots();
    const bool relativeFits = AllOnVolumeOf(m_model->paths(), NativePath(folder), roots);
    // With no saved root, the root defaults to the volume of the chosen folder, shown with native
    // separators.
    if (last.rootFolder.isEmpty())
        last.rootFolder = QDir::toNativeSeparators(DisplayPath(VolumeOf(NativePath(folder), roots)));
    // An earlier export dialog is replaced; it deletes itself on close, and the QPointer then
    // reads null.
    if (m_dialog != nullptr)
        m_dialog->deleteLater();
    m_dialog = new ExportDialog(folder, m_playlistName ? m_playlistName() : QString(), last, relativeFits, window());
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The options are read on acceptance, while the dialog still exists, and saved before the job
    // starts, so they are kept even if the job is cancelled.
    connect(m_dialog, &QDialog::accepted, this, [this] {
        const ExportOptions options = m_dialog->options();
        SaveExportOptions(options);
        start(options);
    });
    m_dialog->open();
}

void ExportAction::start(const ExportOptions& options)
{
    // Kept for planned, which needs the folder and the copy choice once the job reports.
    m_options = options;
    // The range of 0 to 0 set in showProgress gives a busy bar while the job plans.
    showProgress(tr("Export"), tr("Looking at the files..."));
    m_job->plan(m_model->paths(), options);
}

void ExportAction::planned(const ExportPlan& plan)
{
    const QString title = tr("Export");
    const QString folder = QDir::toNativeSeparators(m_options.folder);
    // refuse hides the progress and warns; each caller returns through it, so no job runs.
    const auto refuse = [&](const QString& text) {
        m_progress->hide();
        MsgBox(window(), text, title, QMessageBox::Warning);
    };
    // When copying and no file exists, there is nothing to copy.
    if (m_options.copyTracks && plan.copies.empty())
        return refuse(tr("None of the playlist's files exist, so there is nothing to export."));
    // When only writing lines, each track the plan could not name is listed with its reason.
    if (!m_options.copyTracks && plan.trackLines.empty()) {
        QStringList why;
        for (const ExportLeftOut& entry : plan.unlisted)
            why << tr("%1 (%2)").arg(DisplayPath(entry.path), entry.reason);
        QString text = tr("No line of a playlist in %1 can name the playlist's tracks, so nothing was written.").arg(folder);
        if (!why.isEmpty())
            text += QStringLiteral("\n\n") + tr("Left out, no line of this playlist can name them:") + SummaryList(why);
        return refuse(text);
    }
    if (m_options.copyTracks) {
        // When copying, free space on the target device is checked first; a non-empty text
        // describes the shortfall.
        if (const QString shortfall = SpaceShortfall(plan.bytesOnDevice(plan.space.unit), plan.space, m_options.folder);
            !shortfall.isEmpty())
            return refuse(shortfall);
    }
    bool replace = false;
    // Cancel ends the export before the job runs; Yes and No both go on and differ only in
    // replace.
    if (const int clashes = plan.clashes(); clashes > 0) {
        const auto answer = MsgBox(window(),
                                   tr("Files in %1 that have the names of copies but different contents: %n.\n\n"
                                      "Replace them? No keeps them and leaves those tracks out.",
                                      nullptr, clashes)
                                       .arg(folder),
                                   title, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) {
            m_progress->hide();
            return;
        }
        replace = answer == QMessageBox::Yes;
    }
    // The same progress dialog is reset and reused for the run, with a label that tells copying
    // from writing the playlist alone.
    showProgress(title, m_options.copyTracks ? tr("Copying to %1").arg(folder) : tr("Writing the playlist into %1").arg(folder));
    m_job->run(plan, m_options, replace);
}

void ExportAction::finished(const ExportResult& result)
{
    // The summary's icon follows result.complete(): information when complete, a warning
    // otherwise.
    if (m_progress != nullptr)
        m_progress->hide();
    MsgBox(window(), ExportSummary(result), tr("Export"),
           result.complete() ? QMessageBox::Information : QMessageBox::Warning);
}

void ExportAction::showProgress(const QString& title, const QString& label)
{
    // Built on first use and reused by every later step and export.
    if (m_progress == nullptr) {
        m_progress = new QProgressDialog(window());
        m_progress->setObjectName(QStringLiteral("dlgExportProgress"));
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        // Shown at once, unlike the duplicates search; reset below clears a cancel left over from
        // an earlier step, which the progress handler checks.
        m_progress->setMinimumDuration(0);
        m_progress->setMinimumWidth(400);
        // A modal progress dialog pumps events inside setValue; this one stays modeless.
        m_progress->setWindowModality(Qt::NonModal);
        // Cancel goes straight to the job; the dialog itself stays open until the job reports.
        connect(m_progress, &QProgressDialog::canceled, m_job, &ExportJob::cancel);
    }
    m_progress->reset();
    m_progress->setWindowTitle(title);
    m_progress->setLabelText(label);
    m_progress->setRange(0, 0);
    m_progress->show();
}
