/*
 * Builds the text shown after an export from an ExportResult: an opening sentence chosen by how
 * the export ended, then counts of copies, what became of the playlist, whether the device
 * confirmed its writes, and lists of left-out entries. StopForError turns a write error into the
 * kind of stop, and SummaryList shortens each list to kListed names.
 */
#include "exportsummary.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <cerrno>

namespace {

// At most ten names per list; the rest go into one "... and N more" line.
constexpr int kListed = 10;

struct ExportText {
    Q_DECLARE_TR_FUNCTIONS(ExportText)
};

QString Size(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes);
}

QString Opening(const ExportResult& result)
{
    const QString folder = QDir::toNativeSeparators(result.folder);
    // Each Stop value returns in its case; the final return is reached only for a value outside
    // the enum.
    switch (result.stop) {
    case ExportResult::Done:
        return result.copying ? ExportText::tr("The playlist was exported to %1.").arg(folder)
                              : ExportText::tr("The playlist was written to %1 without copies of the tracks.").arg(folder);
    case ExportResult::Cancelled:
        return ExportText::tr("The export to %1 was cancelled.").arg(folder);
    case ExportResult::Refused:
        return ExportText::tr("Another export into %1 is under way, so this one did not start. Nothing was written.").arg(folder);
    case ExportResult::DeviceFull:
        return ExportText::tr("The export to %1 stopped: the device is full. %2 could not be copied.").arg(folder, result.stopName);
    case ExportResult::TooLarge:
        return ExportText::tr("The export to %1 stopped: %2 is larger than a file on the device may be.")
            .arg(folder, result.stopName);
    case ExportResult::Failed:
        // Without a stopName the error belongs to no one file, so the shorter sentence is used.
        return result.stopName.isEmpty()
                   ? ExportText::tr("The export to %1 stopped: %2.").arg(folder, result.stopReason)
                   : ExportText::tr("The export to %1 stopped while %2 was copied: %3.").arg(folder, result.stopName, result.stopReason);
    }
    return {};
}

} // namespace

ExportResult::Stop StopForError(int error)
{
    // A full disk and an exceeded quota both give DeviceFull; EFBIG, a file over the file system's
    // size limit, gives TooLarge.
    if (error == ENOSPC || error == EDQUOT)
        return ExportResult::DeviceFull;
    if (error == EFBIG)
        return ExportResult::TooLarge;
    return ExportResult::Failed;
}

QString SummaryList(const QStringList& names)
{
    QString text;
    for (qsizetype i = 0; i < names.size() && i < kListed; ++i)
        text += QStringLiteral("\n    ") + names.at(i);
    // With 12 names, ten are listed and the last line reads "... and 2 more"; %n lets translations
    // choose the plural.
    if (names.size() > kListed)
        text += QStringLiteral("\n    ") + ExportText::tr("... and %n more", nullptr, static_cast<int>(names.size() - kListed));
    return text;
}

QString ExportSummary(const ExportResult& result)
{
    QString text = Opening(result);
    // A refused export wrote nothing, so only the opening is shown.
    if (result.stop == ExportResult::Refused)
        return text;
    if (result.copying) {
        text += QLatin1Char('\n');
        // The "already there" part appears only when kept is above zero.
        text += result.kept > 0 ? ExportText::tr("Files copied: %n (%1), already there: %2.", nullptr, result.copied)
                                      .arg(Size(result.bytesCopied))
                                      .arg(result.kept)
                                : ExportText::tr("Files copied: %n (%1).", nullptr, result.copied).arg(Size(result.bytesCopied));
        if (result.stopped())
            text += QLatin1Char('\n') + ExportText::tr("The files copied before stay; no partly copied file was left.");
    }
    // A keptPlaylistLines of zero or more means an existing playlist was kept; otherwise the
    // following cases tell, in order, whether one was written, failed, or was not written because
    // no copy exists.
    if (result.keptPlaylistLines >= 0)
        text += QLatin1Char('\n')
                + ExportText::tr("The playlist %1 that was there names more tracks (%n) than this export could, so it was left as it was.", nullptr,
                     result.keptPlaylistLines)
                      .arg(result.playlistFile);
    else if (!result.playlistFile.isEmpty())
        text += QLatin1Char('\n') + (result.copying ? ExportText::tr("The playlist %1 names the files that are there: %n.", nullptr, result.playlistLines)
                                                    : ExportText::tr("The playlist %1 names %n tracks.", nullptr, result.playlistLines))
                                        .arg(result.playlistFile);
    else if (!result.playlistError.isEmpty())
        text += QLatin1Char('\n') + ExportText::tr("The playlist could not be written: %1.").arg(result.playlistError);
    else if (result.copying)
        text += QLatin1Char('\n') + ExportText::tr("No playlist was written, as none of its files is there.");
    // flushed wins over flushError; with neither set nothing is said about removing the device.
    if (result.flushed)
        text += QLatin1Char('\n') + ExportText::tr("Everything is written onto the device; it is safe to remove it now.");
    else if (!result.flushError.isEmpty())
        text += QLatin1Char('\n')
                + ExportText::tr("The device did not confirm that everything is written (%1); do not remove it until the system says it is safe.")
                      .arg(result.flushError);
    // Each list is its own section after a blank line and appears only when it has names.
    if (!result.missing.isEmpty())
        text += QStringLiteral("\n\n") + ExportText::tr("Left out, their files are missing:") + SummaryList(result.missing);
    if (!result.leftOut.isEmpty())
        text += QStringLiteral("\n\n") + ExportText::tr("Left out, a different file of the same name was kept:")
                + SummaryList(result.leftOut);
    if (!result.unreadable.isEmpty())
        text += QStringLiteral("\n\n") + ExportText::tr("Left out, they could not be read:") + SummaryList(result.unreadable);
    if (!result.unlisted.isEmpty())
        text += QStringLiteral("\n\n") + ExportText::tr("Left out, no line of this playlist can name them:") + SummaryList(result.unlisted);
    if (!result.changed.isEmpty())
        text += QStringLiteral("\n\n") + ExportText::tr("Their size changed during the export; each was copied as it was when its turn came:")
                + SummaryList(result.changed);
    return text;
}
