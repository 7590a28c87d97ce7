#pragma once

#include <QObject>
#include <QPointer>

class PlaylistEditing;
class QProgressDialog;
class QWidget;

// The progress of a drop being taken in over a window's playlist: a dialog with Cancel that
// shows only when the folders and playlists take longer than a moment to go through.
class TakeInProgress final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TakeInProgress)
public:
    static constexpr int kShowAfterMs = 400;

    TakeInProgress(PlaylistEditing* editing, QWidget* window);

private:
    void started();
    void progressed(int done, int total);
    void ended();

    PlaylistEditing* m_editing;
    QWidget* m_window;
    QPointer<QProgressDialog> m_dialog;
};
