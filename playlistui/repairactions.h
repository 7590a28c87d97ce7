#pragma once

#include "relink.h"

#include <QObject>
#include <QString>

#include <vector>

class ListBox;
class PlaylistEditing;
class QAction;
class QMenu;
class QProgressDialog;

// The repairs of a playlist's context menu: Locate, Find Missing Files and Remove Missing
// Entries, each one undo step through the playlist's editing.
class RepairActions final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RepairActions)
public:
    // Adds its actions to menu, which acts on the entries of list.
    RepairActions(ListBox* list, PlaylistEditing* editing, QMenu* menu);

    bool isBusy() const;
    // Before the menu opens, with the greys brought up to date; otherBusy while another job runs.
    void updateActions(bool otherBusy);

    void Locate();
    void FindMissing();
    void RemoveMissing();

private:
    QWidget* owner() const;
    void findFinished(const FindOutcome& outcome);
    void showProgress(int folders);

    ListBox* m_list;
    PlaylistEditing* m_editing;
    QAction* m_locate;
    QAction* m_findMissing;
    QAction* m_removeMissing;
    FindMissingJob* m_find;
    QProgressDialog* m_progress = nullptr;
    QString m_searchFolder;
};
