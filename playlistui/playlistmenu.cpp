#include "playlistmenu.h"

#include "commondialog.h"
#include "duplicatesaction.h"
#include "exportdialog.h"
#include "folderdialog.h"
#include "listbox.h"
#include "messagebox.h"
#include "playlistmodel.h"
#include "nativepath.h"
#include "relinkcommand.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QProgressDialog>
#include <QUndoStack>

namespace {

template <typename Entries>
QString Listed(const Entries& entries)
{
    QStringList names;
    for (const auto& entry : entries)
        names << DisplayPath(entry.path);
    return SummaryList(names);
}

// As the list greys an entry: no file there, or one that cannot be read.
bool IsMissing(const std::string& path)
{
    const NativePathInfo info = InspectPath(path);
    return !path.empty() && (!info.exists || info.isFolder || !info.readable);
}

} // namespace

PlaylistMenu::PlaylistMenu(ListBox* list, PlaylistModel* model, QUndoStack* undo, NameForPath nameForPath,
                           PlaylistName playlistName)
    : QObject(list),
      m_list(list),
      m_model(model),
      m_undo(undo),
      m_nameForPath(std::move(nameForPath)),
      m_playlistName(std::move(playlistName)),
      m_menu(new QMenu(list)),
      m_locate(m_menu->addAction(tr("&Locate..."))),
      m_findMissing(m_menu->addAction(tr("&Find Missing Files..."))),
      m_export(nullptr),
      m_find(new FindMissingJob(this)),
      m_exportJob(new ExportJob(this))
{
    m_menu->setObjectName(QStringLiteral("mnuPlaylist"));
    new DuplicatesAction(m_menu, m_list, m_model, this);
    m_menu->addSeparator();
    m_export = m_menu->addAction(tr("&Export..."));

    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->installEventFilter(this);
    connect(m_list, &QWidget::customContextMenuRequested, this, &PlaylistMenu::showMenu);
    connect(m_locate, &QAction::triggered, this, &PlaylistMenu::Locate);
    connect(m_findMissing, &QAction::triggered, this, &PlaylistMenu::FindMissing);
    connect(m_export, &QAction::triggered, this, &PlaylistMenu::Export);
    connect(m_find, &FindMissingJob::progress, this, [this](int folders) {
        if (m_progress != nullptr)
            m_progress->setLabelText(tr("Searching %1\nFolders read: %n", nullptr, folders).arg(m_searchFolder));
    });
    connect(m_find, &FindMissingJob::finished, this, &PlaylistMenu::findFinished);
    connect(m_exportJob, &ExportJob::progress, this, &PlaylistMenu::exportProgress);
    connect(m_exportJob, &ExportJob::finished, this, &PlaylistMenu::exportFinished);
}

// The jobs end with their owner; their worker threads are waited for there.
PlaylistMenu::~PlaylistMenu() = default;

ExportDialog* PlaylistMenu::exportDialog() const
{
    return m_dialog;
}

QWidget* PlaylistMenu::owner() const
{
    return m_list->window();
}

bool PlaylistMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (key->key() == Qt::Key_Menu || shiftF10) {
            const QModelIndex current = m_model->index(m_list->ListIndex());
            const QRect item = m_list->visualRect(current);
            showMenu(current.isValid() ? item.bottomLeft() : QPoint(0, 0));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PlaylistMenu::showMenu(const QPoint& viewportPos)
{
    // A right-click on an entry makes it the one the menu acts on.
    const QModelIndex hit = m_list->indexAt(viewportPos);
    if (hit.isValid() && hit.row() != m_list->ListIndex())
        m_list->SetListIndex(hit.row());
    // Files may have moved since the list last looked; the greys are brought up to date too.
    m_model->recheckFiles();
    updateActions();
    m_menu->popup(m_list->viewport()->mapToGlobal(viewportPos));
}

void PlaylistMenu::updateActions()
{
    const int row = m_list->ListIndex();
    const bool busy = m_find->isRunning() || m_exportJob->isRunning();
    m_locate->setEnabled(!busy && row >= 0 && IsMissing(m_model->at(row).path));
    m_findMissing->setEnabled(!busy && m_model->count() > 0);
    m_export->setEnabled(!busy && m_model->count() > 0);
}

std::vector<MissingEntry> PlaylistMenu::missingEntries()
{
    m_model->recheckFiles();
    std::vector<MissingEntry> missing;
    for (int row = 0; row < m_model->count(); ++row)
        if (m_model->index(row).data(PlaylistModel::MissingRole).toBool())
            missing.push_back({row, m_model->at(row).path});
    return missing;
}

void PlaylistMenu::relink(const std::vector<Relink>& relinks, const QString& text)
{
    if (relinks.empty())
        return;
    std::vector<RelinkCommand::Change> changes;
    for (const Relink& relink : relinks)
        changes.push_back({relink.row, {m_nameForPath(relink.path), relink.path}});
    m_undo->push(new RelinkCommand(m_model, std::move(changes), text));
}

void PlaylistMenu::Locate()
{
    const int row = m_list->ListIndex();
    if (row < 0 || !IsMissing(m_model->at(row).path))
        return;
    const std::string oldPath = m_model->at(row).path;
    const std::vector<std::string> parts = OldPathParts(oldPath);
    FileDialogRequest request;
    request.kind = FileDialogRequest::Open;
    request.parent = owner();
    request.title = tr("Locate %1").arg(parts.empty() ? QString() : DisplayPath(parts.back()));
    request.initDir = DisplayPath(NearestExistingFolder(oldPath));
    request.fileName = parts.empty() ? QString() : DisplayPath(parts.back());
    request.filter = tr("MP3 Files (*.mp3)");
    const QStringList chosen = FileDialogs::current().run(request);
    if (chosen.isEmpty())
        return;
    const std::string newPath = NativePath(chosen.first());
    std::vector<Relink> relinks{{row, newPath}};
    const std::vector<Relink> siblings = LocateSiblings(missingEntries(), row, oldPath, newPath);
    if (!siblings.empty()) {
        std::string folder = FolderOfPath(newPath);
        // Shown without its last separator, except for a root.
        if (folder.size() > 1)
            folder.pop_back();
        const auto answer = MsgBox(owner(),
                                   tr("Other missing entries from the same folder: %n.\nFiles of their names are in %1.\n\n"
                                      "Relink them too?",
                                      nullptr, static_cast<int>(siblings.size()))
                                       .arg(DisplayPath(folder)),
                                   tr("Locate"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            relinks.insert(relinks.end(), siblings.begin(), siblings.end());
    }
    relink(relinks, tr("Locate"));
}

void PlaylistMenu::FindMissing()
{
    if (m_find->isRunning() || m_exportJob->isRunning())
        return;
    std::vector<MissingEntry> missing = missingEntries();
    if (missing.empty()) {
        MsgBox(owner(), tr("No entry of this playlist is missing."), tr("Find Missing Files"), QMessageBox::Information);
        return;
    }
    FolderDialogRequest request;
    request.parent = owner();
    request.title = tr("Find Missing Files In");
    request.initDir = DisplayPath(NearestExistingFolder(missing.front().path));
    const QString folder = FolderDialogs::current().run(request);
    if (folder.isEmpty())
        return;
    m_searchFolder = folder;
    m_searched = missing;
    openProgress(tr("Find Missing Files"), tr("Searching %1").arg(folder), 0);
    m_find->start(NativePath(folder), std::move(missing));
}

void PlaylistMenu::findFinished(const FindOutcome& outcome)
{
    if (m_progress != nullptr)
        m_progress->hide();
    const QString title = tr("Find Missing Files");
    if (outcome.cancelled) {
        MsgBox(owner(), tr("The search was cancelled. Nothing was changed."), title, QMessageBox::Information);
        return;
    }
    if (!outcome.listed) {
        MsgBox(owner(), tr("The folder %1 cannot be read.").arg(m_searchFolder), title, QMessageBox::Warning);
        return;
    }
    // The list may have changed while the search ran: an entry is relinked only where it still stands.
    std::vector<Relink> relinks;
    for (const Relink& found : outcome.relinked) {
        const auto was = std::find_if(m_searched.begin(), m_searched.end(),
                                      [&](const MissingEntry& entry) { return entry.row == found.row; });
        if (was != m_searched.end() && found.row < m_model->count() && m_model->at(found.row).path == was->path)
            relinks.push_back(found);
    }
    relink(relinks, title);
    QString text = tr("Relinked: %n", nullptr, static_cast<int>(relinks.size())) + Listed(relinks);
    text += QStringLiteral("\n\n") + tr("Left alone, several files fit equally well: %n", nullptr,
                                        static_cast<int>(outcome.ambiguous.size()))
            + Listed(outcome.ambiguous);
    text += QStringLiteral("\n\n") + tr("Not found: %n", nullptr, static_cast<int>(outcome.notFound.size()))
            + Listed(outcome.notFound);
    MsgBox(owner(), text, title, QMessageBox::Information);
}

void PlaylistMenu::Export()
{
    if (m_find->isRunning() || m_exportJob->isRunning() || m_model->count() == 0)
        return;
    FolderDialogRequest request;
    request.parent = owner();
    request.title = tr("Export Playlist To");
    const QString folder = FolderDialogs::current().run(request);
    if (folder.isEmpty())
        return;
    if (m_dialog != nullptr)
        m_dialog->deleteLater();
    m_dialog = new ExportDialog(folder, m_playlistName ? m_playlistName() : QString(), owner());
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_dialog, &QDialog::accepted, this, [this] { startExport(m_dialog->options()); });
    m_dialog->open();
}

void PlaylistMenu::startExport(const ExportOptions& options)
{
    const QString title = tr("Export");
    const ExportPlan plan = PlanExport(m_model->paths(), options);
    if (plan.copies.empty()) {
        MsgBox(owner(), tr("None of the playlist's files exist, so there is nothing to export."), title,
               QMessageBox::Warning);
        return;
    }
    if (const QString shortfall = SpaceShortfall(plan, options.folder); !shortfall.isEmpty()) {
        MsgBox(owner(), shortfall, title, QMessageBox::Warning);
        return;
    }
    bool replace = false;
    if (const int clashes = plan.clashes(); clashes > 0) {
        const auto answer = MsgBox(owner(),
                                   tr("Files in %1 that have the names of copies but different contents: %n.\n\n"
                                      "Replace them? No keeps them and leaves those tracks out.",
                                      nullptr, clashes)
                                       .arg(QDir::toNativeSeparators(options.folder)),
                                   title, QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return;
        replace = answer == QMessageBox::Yes;
    }
    openProgress(tr("Export"), tr("Copying to %1").arg(QDir::toNativeSeparators(options.folder)), 1000);
    m_exportJob->start(plan, options, replace);
}

void PlaylistMenu::exportProgress(int filesDone, int filesTotal, qint64 bytesDone, qint64 bytesTotal)
{
    if (m_progress == nullptr)
        return;
    const QLocale locale;
    m_progress->setLabelText(tr("%1 of %2 files copied\n%3 of %4")
                                 .arg(filesDone)
                                 .arg(filesTotal)
                                 .arg(locale.formattedDataSize(bytesDone), locale.formattedDataSize(bytesTotal)));
    m_progress->setValue(bytesTotal > 0 ? static_cast<int>(bytesDone * 1000 / bytesTotal) : 0);
}

void PlaylistMenu::exportFinished(const ExportResult& result)
{
    if (m_progress != nullptr)
        m_progress->hide();
    const bool complete = !result.cancelled && result.error.isEmpty() && result.playlistError.isEmpty();
    MsgBox(owner(), ExportSummary(result), tr("Export"), complete ? QMessageBox::Information : QMessageBox::Warning);
}

void PlaylistMenu::openProgress(const QString& title, const QString& label, int maximum)
{
    if (m_progress == nullptr) {
        m_progress = new QProgressDialog(owner());
        m_progress->setObjectName(QStringLiteral("dlgProgress"));
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        m_progress->setMinimumDuration(0);
        m_progress->setMinimumWidth(400);
        // A modal progress dialog pumps events inside setValue; this one stays modeless.
        m_progress->setWindowModality(Qt::NonModal);
        connect(m_progress, &QProgressDialog::canceled, this, [this] {
            m_find->cancel();
            m_exportJob->cancel();
        });
    }
    m_progress->setWindowTitle(title);
    m_progress->setLabelText(label);
    m_progress->setRange(0, maximum);
    m_progress->setValue(0);
    m_progress->show();
}
