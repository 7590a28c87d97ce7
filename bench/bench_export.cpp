// Exporting a playlist of 1,000 files to a folder against cp of the same files to a folder of
// the same file system followed by sync, in the same run; best and median of the rounds, order
// alternating. Both end with everything on the device: the export flushes it before its
// summary, as sync does for cp. Also what the window still does before the export dialog opens
// for a playlist of 100,000 entries.
#include "exportjob.h"
#include "exportlines.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

constexpr int kFiles = 1000;
constexpr int kBytes = 256 * 1024;
constexpr int kRounds = 3;
constexpr int kLongPlaylist = 100000;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Best(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // In the folder given, or beside the build; a temporary folder may be in memory, where a flush costs nothing.
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QTemporaryDir dir(base + QStringLiteral("/bench_export-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(base));
        return 1;
    }
    const QString sources = dir.filePath(QStringLiteral("music"));
    QDir().mkpath(sources);
    std::vector<std::string> paths;
    QStringList cpArguments{QStringLiteral("--")};
    QByteArray bytes(kBytes, '\0');
    for (int i = 0; i < kFiles; ++i) {
        for (int j = 0; j < kBytes; j += 64)
            bytes[j] = static_cast<char>(i + j);
        const QString path = QStringLiteral("%1/Track %2.mp3").arg(sources).arg(i, 4, 10, QLatin1Char('0'));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot make the sources\n");
            return 1;
        }
        paths.push_back(QFile::encodeName(path).toStdString());
        cpArguments << path;
    }

    std::vector<double> copyTimes;
    std::vector<double> exportTimes;
    for (int round = 0; round < kRounds; ++round) {
        const QString cpTarget = dir.filePath(QStringLiteral("cp%1").arg(round));
        const QString exportTarget = dir.filePath(QStringLiteral("export%1").arg(round));
        QDir().mkpath(cpTarget);
        QDir().mkpath(exportTarget);
        // Each step starts with no dirty pages of the step before, which would slow it unfairly.
        auto copy = [&] {
            ::sync();
            QElapsedTimer timer;
            timer.start();
            QProcess cp;
            cp.start(QStringLiteral("cp"), cpArguments + QStringList{cpTarget});
            cp.waitForFinished(-1);
            ::sync();
            copyTimes.push_back(timer.nsecsElapsed() / 1e6);
            return cp.exitCode() == 0;
        };
        auto exportAll = [&] {
            ::sync();
            QElapsedTimer timer;
            timer.start();
            ExportOptions options;
            options.folder = exportTarget;
            options.numbered = false;
            const ExportResult result = RunExport(PlanExport(paths, options), options, false);
            exportTimes.push_back(timer.nsecsElapsed() / 1e6);
            return result.copied == kFiles && result.complete();
        };
        const bool ok = round % 2 == 0 ? copy() && exportAll() : exportAll() && copy();
        if (!ok) {
            std::fprintf(stderr, "a copy failed\n");
            return 1;
        }
        QDir(cpTarget).removeRecursively();
        QDir(exportTarget).removeRecursively();
    }

    // The window's share of a long playlist: the text scan that picks relative lines or a root.
    std::vector<std::string> many;
    many.reserve(kLongPlaylist);
    for (int i = 0; i < kLongPlaylist; ++i)
        many.push_back(QStringLiteral("/home/user/Music/Artist %1/Album %2/%3 Track.mp3")
                           .arg(i / 1000)
                           .arg(i / 10)
                           .arg(i)
                           .toStdString());
    const std::vector<std::string> roots = VolumeRoots();
    QElapsedTimer scan;
    scan.start();
    const bool fits = AllOnVolumeOf(many, "/home/user/Music/Lists", roots);
    const double scanMs = scan.nsecsElapsed() / 1e6;

    double load[3] = {0, 0, 0};
    ::getloadavg(load, 3);
    std::printf("export of %d files of %d KiB into %s, %d rounds, load %.2f %.2f %.2f\n", kFiles, kBytes / 1024,
                qPrintable(base), kRounds, load[0], load[1], load[2]);
    std::printf("cp + sync: best %8.1f ms, median %8.1f ms\n", Best(copyTimes), Median(copyTimes));
    std::printf("export:    best %8.1f ms, median %8.1f ms\n", Best(exportTimes), Median(exportTimes));
    std::printf("export / (cp + sync): best %.2f, median %.2f  (aim: at most 1.2)\n", Best(exportTimes) / Best(copyTimes),
                Median(exportTimes) / Median(copyTimes));
    std::printf("window thread before the dialog, %d entries: %.1f ms (relative lines fit: %s)\n", kLongPlaylist, scanMs,
                fits ? "yes" : "no");
    return 0;
}
