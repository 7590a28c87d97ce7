#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <string>
#include <vector>

class DuplicatesDialog;
class DuplicatesJob;
class ListBox;
class PlaylistEditing;
class PlaylistModel;
class QAction;
class QMenu;
class QProgressDialog;
struct DuplicatesOutcome;

// "Find Duplicates..." in a playlist's context menu (added to menu at once; its owner says when
// it is offered): searches the list on worker threads,
// shows a progress dialog when that takes a while, then the groups found, and removes the
// later copies the user chose as one undo step.
class DuplicatesAction final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DuplicatesAction)
public:
    // How long a search runs before its progress is shown.
    static constexpr int kProgressDelayMs = 400;

    DuplicatesAction(QMenu* menu, ListBox* list, PlaylistEditing* editing, QObject* parent = nullptr);
    ~DuplicatesAction() override;

    QAction* action() const { return m_action; }
    QProgressDialog* progressDialog() const { return m_progress; }
    DuplicatesDialog* dialog() const;
    bool isRunning() const;

    // Offered for two entries or more while no search of it, nor another job of the menu, runs.
    void updateAction(bool othersBusy);
    void FindDuplicates();

private:
    QWidget* owner() const;
    void showProgress();
    void searchFinished(const DuplicatesOutcome& outcome);
    void removeLaterCopies(const std::vector<int>& rows);

    ListBox* m_list;
    PlaylistEditing* m_editing;
    PlaylistModel* m_model;
    QAction* m_action;
    DuplicatesJob* m_job;
    QTimer m_progressDelay;
    QProgressDialog* m_progress = nullptr;
    QPointer<DuplicatesDialog> m_dialog;
    // The paths searched, by row, to remove only rows that still name them.
    std::vector<std::string> m_searched;
    int m_rangeMaximum = 0;
    int m_value = 0;
    QString m_text;
};
