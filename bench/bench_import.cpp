// Takes in another player's playlist as a drop does, against a bare loop that only splits the
// same file's lines into paths. Run each under /usr/bin/time -v for its peak memory:
//   bench_import --make FOLDER MEGABYTES   writes FOLDER/big.m3u of "a.mp3" lines and FOLDER/a.mp3
//   bench_import import FILE               ImportPlaylistFile
//   bench_import baseline FILE             read in pieces, split, one path per line
//   bench_import both FILE                 both in one run, with their ratio
#include "nativepath.h"
#include "playlistimport.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool Make(const QString& folder, qint64 megabytes)
{
    QFile track(folder + QStringLiteral("/a.mp3"));
    QFile list(folder + QStringLiteral("/big.m3u"));
    if (!track.open(QIODevice::WriteOnly) || !list.open(QIODevice::WriteOnly))
        return false;
    QByteArray block;
    while (block.size() <= 1024 * 1024 - 6)
        block += "a.mp3\n";
    for (qint64 i = 0; i < megabytes; ++i) {
        if (list.write(block) != block.size())
            return false;
    }
    return true;
}

// What any reader must do at least: read the file in pieces and make a path of each line.
std::vector<std::string> Baseline(const std::string& path)
{
    std::vector<std::string> paths;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return paths;
    const std::string folder = NativeParent(path) + '/';
    std::string pending;
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    for (qint64 got; (got = file.read(piece.data(), piece.size())) > 0;) {
        const char* at = piece.constData();
        const char* end = at + got;
        while (at < end) {
            const char* lf = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)));
            if (!lf) {
                pending.append(at, std::size_t(end - at));
                break;
            }
            pending.append(at, std::size_t(lf - at));
            paths.push_back(folder + pending);
            pending.clear();
            at = lf + 1;
        }
    }
    return paths;
}

void Report(const char* what, std::size_t entries, double seconds)
{
    std::printf("%s: %zu entries in %.3f s, peak RSS %ld KiB\n", what, entries, seconds, PeakKilobytes());
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--make") == 0)
        return Make(QString::fromLocal8Bit(argv[2]), std::atoll(argv[3])) ? 0 : 1;
    if (argc != 3) {
        std::fputs("usage: bench_import --make FOLDER MEGABYTES | import FILE | baseline FILE | both FILE\n", stderr);
        return 2;
    }
    const std::string mode = argv[1];
    const std::string path = argv[2];
    double baseline = 0;
    if (mode == "baseline" || mode == "both") {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::string> paths = Baseline(path);
        baseline = Seconds(start);
        Report("baseline", paths.size(), baseline);
    }
    if (mode == "import" || mode == "both") {
        const auto start = std::chrono::steady_clock::now();
        qint64 reports = 0;
        ImportControl control;
        control.progress = [&reports](qint64, qint64) { ++reports; };
        control.cancelled = [] { return false; };
        const ImportedPlaylist imported = ImportPlaylistFile(path, control);
        const double seconds = Seconds(start);
        if (!imported.error.isEmpty())
            std::printf("error: %s\n", qPrintable(imported.error));
        Report("import", imported.paths.size(), seconds);
        std::printf("progress reports: %lld, missing: %d, skipped: %d\n", static_cast<long long>(reports),
                    imported.missing, imported.skipped);
        if (baseline > 0)
            std::printf("import / baseline time: %.2f\n", seconds / baseline);
    }
    return 0;
}
