#pragma once

#include "relink.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>

class ExportAction;
class ListBox;
class PlaylistModel;
class QAction;
class QMenu;
class QProgressDialog;
class QUndoStack;

// The context menu of a playlist (right-click, the Menu key, Shift+F10): repairing entries whose
// files moved and exporting the playlist with its files to a folder. Each repair is one undo step.
class PlaylistMenu final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistMenu)
public:
    // The name a list shows for an entry of path.
    using NameForPath = std::function<QString(const std::string& path)>;
    // The playlist's name, proposed for the exported playlist file.
    using PlaylistName = std::function<QString()>;

    PlaylistMenu(ListBox* list, PlaylistModel* model, QUndoStack* undo, NameForPath nameForPath,
                 PlaylistName playlistName = {});
    ~PlaylistMenu() override;

    QMenu* menu() const { return m_menu; }
    QAction* locateAction() const { return m_locate; }
    QAction* findMissingAction() const { return m_findMissing; }
    QAction* exportAction() const { return m_export; }
    QProgressDialog* progressDialog() const { return m_progress; }

    void Locate();
    void FindMissing();
    void Export();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenu(const QPoint& viewportPos);
    void updateActions();
    // Looks at every entry's file again first.
    std::vector<MissingEntry> missingEntries();
    QWidget* owner() const;
    void relink(const std::vector<Relink>& relinks, const QString& text);
    void findFinished(const FindOutcome& outcome);
    void openProgress(const QString& title, const QString& label, int maximum);

    ListBox* m_list;
    PlaylistModel* m_model;
    QUndoStack* m_undo;
    NameForPath m_nameForPath;
    QMenu* m_menu;
    QAction* m_locate;
    QAction* m_findMissing;
    QAction* m_export;
    FindMissingJob* m_find;
    ExportAction* m_exporting;
    QProgressDialog* m_progress = nullptr;
    QString m_searchFolder;
    // The entries a running search looks for, to check they still stand where they stood.
    std::vector<MissingEntry> m_searched;
};
