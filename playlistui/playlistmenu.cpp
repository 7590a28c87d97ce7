#include "playlistmenu.h"

#include "duplicatesaction.h"
#include "exportdialog.h"
#include "folderdialog.h"
#include "listbox.h"
#include "messagebox.h"
#include "playlistediting.h"
#include "repairactions.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QProgressDialog>
#include <QUndoStack>

PlaylistMenu::PlaylistMenu(ListBox* list, PlaylistEditing* editing, PlaylistName playlistName)
    : QObject(list),
      m_list(list),
      m_model(editing->model()),
      m_playlistName(std::move(playlistName)),
      m_menu(new QMenu(list)),
      m_repair(new RepairActions(list, editing, m_menu)),
      m_duplicates(new DuplicatesAction(m_menu, list, editing, this)),
      m_export(nullptr),
      m_exportJob(new ExportJob(this))
{
    m_menu->setObjectName(QStringLiteral("mnuPlaylist"));
    m_menu->addSeparator();
    m_export = m_menu->addAction(tr("&Export..."));
    m_export->setObjectName(QStringLiteral("actExport"));

    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->installEventFilter(this);
    connect(m_list, &QWidget::customContextMenuRequested, this, &PlaylistMenu::showMenu);
    connect(m_export, &QAction::triggered, this, &PlaylistMenu::Export);
    connect(m_exportJob, &ExportJob::progress, this, &PlaylistMenu::exportProgress);
    connect(m_exportJob, &ExportJob::finished, this, &PlaylistMenu::exportFinished);
}

// The jobs end with their owner; their worker threads are waited for there.
PlaylistMenu::~PlaylistMenu() = default;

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
    m_repair->updateActions(m_exportJob->isRunning() || m_duplicates->isRunning());
    m_duplicates->updateAction(m_repair->isBusy() || m_exportJob->isRunning());
    m_export->setEnabled(!m_repair->isBusy() && !m_exportJob->isRunning() && !m_duplicates->isRunning()
                         && m_model->count() > 0);
}

void PlaylistMenu::Export()
{
    if (m_repair->isBusy() || m_exportJob->isRunning() || m_duplicates->isRunning() || m_model->count() == 0)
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
        connect(m_progress, &QProgressDialog::canceled, this, [this] { m_exportJob->cancel(); });
    }
    m_progress->setWindowTitle(title);
    m_progress->setLabelText(label);
    m_progress->setRange(0, maximum);
    m_progress->setValue(0);
    m_progress->show();
}
