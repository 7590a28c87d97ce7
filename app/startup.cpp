#include "startup.h"

#include "frmplaylist.h"
#include "frmvarev.h"
#include "messagebox.h"
#include "playlistediting.h"

#include <QTimer>

void OpenStartFolder(frmVarev& window, const StartRequest& request)
{
    if (!request.folder.empty())
        window.openFolder(request.folder);
}

void OpenStartFiles(frmVarev& window, const StartRequest& request)
{
    std::vector<std::string> tracks = request.tracks;
    bool playlists = request.tracksHavePlaylists;
    // A playlist of the lists folder that My Playlists does not show is taken in as any other.
    if (!request.listedPlaylist.empty() && !window.editListedPlaylist(request.listedPlaylist)) {
        tracks.insert(tracks.begin(), request.listedPlaylist);
        playlists = true;
    }
    if (!tracks.empty()) {
        PlaylistEditing* playlist = window.playlist();
        // As if dropped at the end: playlists are read off this thread first.
        playlist->takeIn(tracks, !playlists, playlist->model()->count());
    }
    const QString problems = StartProblemsMessage(request.problems);
    if (!problems.isEmpty()) {
        // Said over the window once it is on screen.
        QTimer::singleShot(0, &window, [&window, problems] {
            MsgBox(&window, problems, QString(), QMessageBox::Warning);
        });
    }
}

void BringToFront(frmVarev& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    if (frmPlaylist* editor = window.editor(); editor != nullptr && editor->isVisible())
        editor->raise();
}
