/*
 * Turns the counts from taking in a drop, and the playlists the drop held, into a translated
 * message, or into an empty one when tracks simply went in. Each dropped playlist gets its own
 * lines: its error, or how many tracks it named, how many are missing, and some skipped examples.
 */
#include "takeinmessage.h"

#include <QCoreApplication>

namespace {

struct TakeInText {
    Q_DECLARE_TR_FUNCTIONS(TakeInText)
};

QString PlaylistLines(const DroppedPlaylist& playlist)
{
    if (!playlist.error.isEmpty()) {
        QString reason = playlist.error;
        // The error sits inside a sentence that adds its own full stop, so a trailing one is
        // dropped.
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        return TakeInText::tr("The playlist %1 cannot be taken in: %2. Nothing was added from it.").arg(playlist.name, reason);
    }
    QStringList lines{TakeInText::tr("Tracks named in %1: %n.", nullptr, playlist.entries).arg(playlist.name)};
    if (playlist.missing > 0)
        lines << TakeInText::tr("Not found, shown greyed: %n.", nullptr, playlist.missing);
    if (playlist.skipped > 0) {
        lines << TakeInText::tr("Skipped: %n.", nullptr, playlist.skipped);
        for (const QString& example : playlist.skippedExamples)
            lines << QStringLiteral("    ") + example;
        // An ellipsis shows when more were skipped than examples are given.
        if (playlist.skipped > playlist.skippedExamples.size())
            lines << QStringLiteral("    ...");
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString TakeInMessage(const TakeInCounts& counts, const std::vector<DroppedPlaylist>& playlists)
{
    QStringList lines;
    if (counts.named == 0 && playlists.empty())
        return TakeInText::tr("Nothing was added: the drop holds no MP3 files.");
    // When every named track was left out and no playlist is reported, that gets a message of its
    // own.
    if (counts.named > 0 && counts.added == 0 && counts.moved == 0 && playlists.empty())
        return TakeInText::tr("Nothing was added: every dropped track is in the playlist already.");
    if (counts.named > 0) {
        lines << TakeInText::tr("Tracks added: %n.", nullptr, counts.added);
        if (counts.leftOut() > 0)
            lines << TakeInText::tr("Left out as already in the playlist: %n.", nullptr, counts.leftOut());
        if (counts.moved > 0)
            lines << TakeInText::tr("Moved to the drop line from their old place: %n.", nullptr, counts.moved);
    }
    // Tracks that only went in, with no moves and no playlists, say nothing, and the count lines
    // built so far are dropped.
    if (playlists.empty() && counts.moved == 0)
        return {};
    for (const DroppedPlaylist& playlist : playlists)
        lines << PlaylistLines(playlist);
    return lines.join(QLatin1Char('\n'));
}
