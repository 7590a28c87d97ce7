#pragma once

#include "exportjob.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>

class ExportDialog;
class ListBox;
class PlaylistEditing;
class PlaylistModel;
class DuplicatesAction;
class QAction;
class QMenu;
class QProgressDialog;
class RepairActions;

// The context menu of a playlist (right-click, the Menu key, Shift+F10): repairing entries whose
// files moved (RepairActions) and exporting the playlist with its files to a folder.
class PlaylistMenu final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistMenu)
public:
    // The playlist's name, proposed for the exported playlist file.
    using PlaylistName = std::function<QString()>;

    PlaylistMenu(ListBox* list, PlaylistEditing* editing, PlaylistName playlistName = {});
    ~PlaylistMenu() override;

    void Export();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenu(const QPoint& viewportPos);
    void updateActions();
    QWidget* owner() const;
    void startExport(const ExportOptions& options);
    void exportProgress(int filesDone, int filesTotal, qint64 bytesDone, qint64 bytesTotal);
    void exportFinished(const ExportResult& result);
    void openProgress(const QString& title, const QString& label, int maximum);

    ListBox* m_list;
    PlaylistModel* m_model;
    PlaylistName m_playlistName;
    QMenu* m_menu;
    RepairActions* m_repair;
    DuplicatesAction* m_duplicates;
    QAction* m_export;
    ExportJob* m_exportJob;
    QProgressDialog* m_progress = nullptr;
    QPointer<ExportDialog> m_dialog;
};
