// Loads one playlist file into the editor as the main window's Edit does, and reports how long
// it took until the list held its entries or a message said why not. Run it under
// /usr/bin/time -v for the peak memory:
//   bench_playlistload FILE ENTRIES    (ENTRIES: how many the list holds when the load is done)
//   bench_playlistload --make-lines FILE COUNT   writes a playlist of COUNT lines
//   bench_playlistload --make-line FILE MEGABYTES  writes one line of that size, no line end
#include "fakeshell.h"
#include "frmplaylist.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <cstdio>

namespace {

bool MakeLines(const QString& path, qint64 count)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (qint64 i = 0; i < count; ++i) {
        const QByteArray line = "/home/someone/Music/Some Artist/Some Album/" + QByteArray::number(i) + " A Track.mp3\r\n";
        if (file.write(line) != line.size())
            return false;
    }
    return true;
}

bool MakeLine(const QString& path, qint64 megabytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(1024 * 1024, 'x');
    for (qint64 i = 0; i < megabytes; ++i) {
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--make-lines"))
        return MakeLines(args.at(2), args.at(3).toLongLong()) ? 0 : 1;
    if (args.size() == 4 && args.at(1) == QLatin1String("--make-line"))
        return MakeLine(args.at(2), args.at(3).toLongLong()) ? 0 : 1;
    if (args.size() != 3) {
        std::fputs("usage: bench_playlistload FILE ENTRIES\n", stderr);
        return 2;
    }
    const QString path = args.at(1);
    const int expected = args.at(2).toInt();
    FakeMessageBoxes messages;
    // As Edit makes it: an editor whose read fails closes, and so deletes, itself.
    QPointer<frmPlaylist> editor = new frmPlaylist;
    // Shown, as a user sees it: a shown list measures its entries for sideways scrolling.
    editor->show();
    auto* list = editor->findChild<QAbstractItemView*>(QStringLiteral("lstPlay"));
    int shownRows = 0;
    QObject::connect(list->model(), &QAbstractItemModel::modelReset, &app, [&] { shownRows = list->model()->rowCount(); });

    QElapsedTimer clock;
    clock.start();
    const bool started = editor->LoadPlaylist(QFileInfo(path).absolutePath() + QLatin1Char('/'), path, QStringLiteral("Big"));
    // Waits on the event loop, as the window would, until the list is filled or a message came.
    QTimer poll;
    // The longest the event loop went without a turn: how long the window did not answer.
    qint64 stall = clock.nsecsElapsed();
    qint64 lastTurn = stall;
    qint64 filled = -1;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        const qint64 now = clock.nsecsElapsed();
        stall = qMax(stall, now - lastTurn);
        lastTurn = now;
        // The list goes on being laid out and measured after its rows are in: a second more is watched.
        if (!started || !messages.shown.isEmpty())
            app.quit();
        if (shownRows >= expected && filled < 0)
            filled = now;
        if (filled >= 0 && now - filled > 1000000000)
            app.quit();
    });
    poll.start(1);
    app.exec();
    std::printf("%s: %.3f s, longest stall %.3f s, %d entries, %s\n", qPrintable(QFileInfo(path).fileName()),
                double((filled >= 0 ? filled : clock.nsecsElapsed())) / 1e9, double(stall) / 1e9,
                shownRows,
                messages.shown.isEmpty() ? "no message" : qPrintable(messages.shown.first().text.simplified()));
    delete editor.data();
    return 0;
}
