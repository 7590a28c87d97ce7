// Exporting a playlist of 1,000 files to a folder against cp of the same files to a folder of
// the same file system, in the same run; best and median of the rounds, order alternating.
#include "exportjob.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace {

constexpr int kFiles = 1000;
constexpr int kBytes = 256 * 1024;
constexpr int kRounds = 3;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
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
            const ExportResult result =
                RunExport(PlanExport(paths, options), options, false, std::atomic<bool>(false));
            exportTimes.push_back(timer.nsecsElapsed() / 1e6);
            return result.copied == kFiles;
        };
        const bool ok = round % 2 == 0 ? copy() && exportAll() : exportAll() && copy();
        if (!ok) {
            std::fprintf(stderr, "a copy failed\n");
            return 1;
        }
        QDir(cpTarget).removeRecursively();
        QDir(exportTarget).removeRecursively();
    }
    const double bestCopy = *std::min_element(copyTimes.begin(), copyTimes.end());
    const double bestExport = *std::min_element(exportTimes.begin(), exportTimes.end());
    std::printf("export of %d files of %d KiB, %d rounds\n", kFiles, kBytes / 1024, kRounds);
    std::printf("cp:      best %8.1f ms, median %8.1f ms\n", bestCopy, Median(copyTimes));
    std::printf("export:  best %8.1f ms, median %8.1f ms\n", bestExport, Median(exportTimes));
    std::printf("export / cp: best %.2f, median %.2f  (aim: at most 1.2)\n", bestExport / bestCopy,
                Median(exportTimes) / Median(copyTimes));
    return 0;
}
