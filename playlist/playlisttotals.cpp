/*
 * Builds the playlist caption texts and runs one totals pass over the entries once they are
 * converted to standard strings. Progress reaches show after each step, and the pass stops as soon
 * as yield returns false.
 */
#include "playlisttotals.h"

#include <QCoreApplication>

#include <string>
#include <vector>

PlaylistTotalsCaptions MakePlaylistTotalsCaptions(const RunningTotals& totals, int tracks,
                                                  const DisplaySeparators& sep)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("frmPlaylist", text); };
    return {tr("Playlist Time: ") + QString::fromStdString(FormatTotalTime(totals.seconds, sep)),
            tr("Playlist Size: ") + QString::fromStdString(FormatTotalSize(totals.bytes, sep)),
            tr("Tracks: ") + QString::number(tracks)};
}

bool RunPlaylistTotals(const QStringList& entries,
                       const std::function<void(const RunningTotals&)>& show,
                       const std::function<bool()>& yield)
{
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(entries.size()));
    for (const QString& entry : entries)
        paths.push_back(entry.toStdString());

    RunningTotals totals;
    const bool finished = RunTotalsPass(
        paths,
        [&](const RunningTotals& running) {
            show(running);
            return yield();
        },
        &totals);
    if (!finished)
        return false;
    // A pass that ran to its end shows its final totals once more, and yield's answer there
    // becomes the result.
    show(totals);
    return yield();
}
