#pragma once

#include <QObject>

#include <functional>

class ExportAction;
class ListBox;
class PlaylistEditing;
class PlaylistModel;
class DuplicatesAction;
class QAction;
class QMenu;
class RepairActions;

// The context menu of a playlist (right-click, the Menu key, Shift+F10): repairing entries whose
// files moved (RepairActions) and exporting the playlist with its files to a folder (ExportAction).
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

    ListBox* m_list;
    PlaylistModel* m_model;
    QMenu* m_menu;
    RepairActions* m_repair;
    DuplicatesAction* m_duplicates;
    QAction* m_export;
    ExportAction* m_exporting;
};
