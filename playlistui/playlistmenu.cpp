/*
 * Builds a playlist list's context menu and opens it on a right-click, the Menu key or Shift+F10.
 * RepairActions adds its entries to the menu as it is built, and Export is appended after a
 * separator. Before each showing, the model's missing-file flags are rechecked and each action is
 * greyed while another of the jobs runs. The menu and this object are both children of the list.
 */
#include "playlistmenu.h"

#include "duplicatesaction.h"
#include "exportaction.h"
#include "listbox.h"
#include "playlistediting.h"
#include "repairactions.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

PlaylistMenu::PlaylistMenu(ListBox* list, PlaylistEditing* editing, PlaylistName playlistName)
    : QObject(list),
      m_list(list),
      m_model(editing->model()),
      m_menu(new QMenu(list)),
      m_repair(new RepairActions(list, editing, m_menu)),
      m_duplicates(new DuplicatesAction(m_menu, list, editing, this)),
      m_export(nullptr),
      m_exporting(new ExportAction(list, editing->model(), std::move(playlistName), this))
{
    m_menu->setObjectName(QStringLiteral("mnuPlaylist"));
    // The separator is added only after the repair actions were put in by their constructor, so
    // Export sits last, apart from them.
    m_menu->addSeparator();
    m_export = m_menu->addAction(tr("&Export..."));
    m_export->setObjectName(QStringLiteral("actExport"));

    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter catches keys on the list itself, before the list handles them.
    m_list->installEventFilter(this);
    connect(m_list, &QWidget::customContextMenuRequested, this, &PlaylistMenu::showMenu);
    connect(m_export, &QAction::triggered, this, &PlaylistMenu::Export);
}

// The jobs end with their owner, which waits for none of their workers.
PlaylistMenu::~PlaylistMenu() = default;

bool PlaylistMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be exactly Shift, so Ctrl+Shift+F10 does not open the menu.
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (key->key() == Qt::Key_Menu || shiftF10) {
            // With no selected entry ListIndex is -1, the index is invalid, and the menu opens at
            // the viewport's top-left corner; visualRect is in viewport coordinates, as showMenu
            // expects.
            const QModelIndex current = m_model->index(m_list->ListIndex());
            const QRect item = m_list->visualRect(current);
            showMenu(current.isValid() ? item.bottomLeft() : QPoint(0, 0));
            // Returning true consumes the key, so the list never sees it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PlaylistMenu::showMenu(const QPoint& viewportPos)
{
    // A right-click on an entry makes it the one the menu acts on.
    const QModelIndex hit = m_list->indexAt(viewportPos);
    // A click beside every entry hits nothing and leaves the selection as it was.
    if (hit.isValid() && hit.row() != m_list->ListIndex())
        m_list->SetListIndex(hit.row());
    // Files may have moved since the list last looked; the greys are brought up to date too.
    m_model->recheckFiles();
    updateActions();
    m_menu->popup(m_list->viewport()->mapToGlobal(viewportPos));
}

void PlaylistMenu::updateActions()
{
    // Each job is told whether one of the others runs; Export is also greyed on an empty list.
    m_repair->updateActions(m_exporting->isRunning() || m_duplicates->isRunning());
    m_duplicates->updateAction(m_repair->isBusy() || m_exporting->isRunning());
    m_export->setEnabled(!m_repair->isBusy() && !m_exporting->isRunning() && !m_duplicates->isRunning()
                         && m_model->count() > 0);
}

void PlaylistMenu::Export()
{
    // Export is public and can be called without the menu having greyed it, so the other jobs are
    // checked again here.
    if (!m_repair->isBusy() && !m_duplicates->isRunning())
        m_exporting->Export();
}
