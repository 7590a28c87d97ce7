// A drag of one folder of many MP3 files over the playlist, moved across it and dropped, as a
// file manager sends it: the longest the window's event loop went without a turn while the drag
// moved and the folder was gone through, and the turn in which the tracks went in, beside the
// baseline of going through that folder on the window's thread (what judging the drag by its
// tracks would cost). Goal: no stall over one frame (16 ms).
//   bench_dragover [FILES]    (default 100000)
//   bench_dragover --playlist FILE [--editor]    drops a playlist instead, on the main window's
//   list (no doubles) or the editor's; run it under /usr/bin/time -v for the peak memory.
#include "dropjob.h"
#include "listbox.h"
#include "playlistediting.h"

#include <QApplication>
#include <QDir>
#include <QDragMoveEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

bool MakeFolder(const QString& folder, int files)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < files; ++i) {
        const QByteArray name = QFile::encodeName(folder) + "/Track " + QByteArray::number(i) + ".mp3";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::close(fd) != 0)
            return false;
    }
    return true;
}

double Ms(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool playlist = args.size() > 2 && args.at(1) == QLatin1String("--playlist");
    const bool editor = playlist && args.contains(QLatin1String("--editor"));
    const int files = argc > 1 && !playlist ? std::max(1, std::atoi(argv[1])) : 100000;
    QTemporaryDir dir;
    const QString folder = playlist ? args.at(2) : dir.filePath(QStringLiteral("Big Folder"));
    if (!playlist && (!dir.isValid() || !MakeFolder(folder, files))) {
        std::fputs("cannot make the folder\n", stderr);
        return 1;
    }

    // Baseline: the folder gone through on the window's thread, once.
    QElapsedTimer clock;
    clock.start();
    const DropExpansion walked =
        playlist ? DropExpansion{} : ExpandDrop({QFile::encodeName(folder).toStdString()}, true);
    const qint64 baseline = clock.nsecsElapsed();

    PlaylistEditing editing(editor ? BlankRows : DoubleRows, editor ? PathText : FileText);
    QString said;
    QObject::connect(&editing, &PlaylistEditing::takenIn, &app, [&](const QString& message) { said = message; });
    editing.load({EntryForFile("/somewhere/else.mp3")});
    ListBox list;
    list.setListModel(editing.model());
    list.setEntryDrops(true);
    list.resize(400, 600);
    list.show();

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder)});
    const QPoint at(20, 20);
    int moves = 0;
    bool dropped = false;
    qint64 lastTurn = 0;
    qint64 dragStall = 0;
    qint64 insertStall = 0;
    bool takenIn = false;
    QObject::connect(&editing, &PlaylistEditing::takingInEnded, &app, [&] { takenIn = true; });

    QTimer pace;
    clock.restart();
    QObject::connect(&pace, &QTimer::timeout, &app, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 gap = now - lastTurn;
        lastTurn = now;
        (takenIn ? insertStall : dragStall) = std::max(takenIn ? insertStall : dragStall, gap);
        if (moves == 0) {
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list.viewport(), &enter);
        }
        if (moves < 300) {
            // Across the list and back, as a hand moves it.
            QDragMoveEvent move(QPoint(20 + moves % 200, 20 + moves % 300), Qt::CopyAction, &data, Qt::LeftButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(list.viewport(), &move);
            ++moves;
            return;
        }
        if (!dropped) {
            dropped = true;
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list.viewport(), &drop);
            return;
        }
        if (playlist ? takenIn && gap < 2e6 : editing.model()->count() > files)
            app.quit();
    });
    pace.start(1);
    app.exec();
    if (playlist) {
        std::printf("%s: %.1f s, longest stall %.1f ms, the turn the tracks went in %.1f ms, %d entries: %s\n",
                    qPrintable(QFileInfo(folder).fileName()), double(clock.nsecsElapsed()) / 1e9, Ms(dragStall),
                    Ms(insertStall), editing.model()->count(), qPrintable(said.left(300)));
        return 0;
    }
    std::printf("%d files: drag and expansion longest stall %.1f ms, the turn the tracks went in %.1f ms, "
                "whole drop %.0f ms, %d entries; baseline: the folder gone through on the window's thread "
                "%.1f ms (%zu tracks); goal <= 16 ms\n",
                files, Ms(dragStall), Ms(insertStall), Ms(clock.nsecsElapsed()), editing.model()->count(), Ms(baseline),
                walked.paths.size());
    return 0;
}
