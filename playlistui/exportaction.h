#pragma once

#include "exportjob.h"

#include <QObject>
#include <QPointer>

#include <functional>

class ExportDialog;
class PlaylistModel;
class QProgressDialog;
class QWidget;

// Exporting a playlist as the user does it: the target folder, the export dialog, a progress
// window with Cancel while the job plans and copies, and the closing summary.
class ExportAction final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportAction)
public:
    // The playlist's name, proposed for the exported playlist file.
    using PlaylistName = std::function<QString()>;

    // owner is the widget whose window the dialogs belong to.
    ExportAction(QWidget* owner, PlaylistModel* model, PlaylistName playlistName = {}, QObject* parent = nullptr);
    ~ExportAction() override;

    bool isRunning() const { return m_job->isRunning(); }
    void Export();

private:
    QWidget* window() const;
    void start(const ExportOptions& options);
    void planned(const ExportPlan& plan);
    void finished(const ExportResult& result);
    void showProgress(const QString& title, const QString& label);

    QWidget* m_owner;
    PlaylistModel* m_model;
    PlaylistName m_playlistName;
    ExportJob* m_job;
    QProgressDialog* m_progress = nullptr;
    QPointer<ExportDialog> m_dialog;
    ExportOptions m_options;
};
