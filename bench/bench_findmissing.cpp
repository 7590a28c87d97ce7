// Finding 1,000 missing files in a tree of 100,000 against a bare recursive listing of the
// same tree, in the same run; best and median of the rounds, order alternating.
#include "relink.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The tree is 1,000 album folders of 100 files each; album f goes under artist folder f / 10, so
// every artist folder holds ten albums and there are 100 of them.
constexpr int kFolders = 1000;
constexpr int kFilesPerFolder = 100;
// Only files with i % 10 == 0 in folders with f % 10 == 0 are picked: 10 from each of 100 folders,
// exactly 1,000, so the cap never cuts the list short.
constexpr int kMissing = 1000;
constexpr int kRounds = 3;

// What any search of the tree must do at least: read every folder, descend into the folders.
long BareListing(const std::string& root)
{
    long entries = 0;
    // A stack of folders still to read, so the walk is depth-first without recursion.
    std::vector<std::string> pending{root};
    while (!pending.empty()) {
        const std::string folder = std::move(pending.back());
        pending.pop_back();
        DIR* dir = ::opendir(folder.c_str());
        if (dir == nullptr)
            continue;
        while (const dirent* entry = ::readdir(dir)) {
            // Skips "." and "..", which would otherwise be pushed again and make the walk loop
            // forever.
            if (entry->d_name[0] == '.' && (entry->d_name[1] == '\0' || (entry->d_name[1] == '.' && entry->d_name[2] == '\0')))
                continue;
            ++entries;
            // Only entries whose d_type says directory are descended into; an entry reported as
            // DT_UNKNOWN is counted but not followed.
            if (entry->d_type == DT_DIR)
                pending.push_back(folder + '/' + entry->d_name);
        }
        ::closedir(dir);
    }
    return entries;
}

// Takes its vector by value, so sorting leaves the caller's run order alone; with 3 rounds it
// returns the middle value, index 1.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main()
{
    QTemporaryDir dir;
    // Encoded to the local 8-bit form because the tree is made and read with POSIX calls.
    const std::string root = QFile::encodeName(dir.filePath(QStringLiteral("tree"))).toStdString();
    std::vector<MissingEntry> missing;
    for (int f = 0; f < kFolders; ++f) {
        const std::string folder = root + "/Artist " + std::to_string(f / 10) + "/Album " + std::to_string(f);
        QDir().mkpath(QFile::decodeName(QByteArray::fromStdString(folder)));
        for (int i = 0; i < kFilesPerFolder; ++i) {
            const std::string name = "Track " + std::to_string(f * kFilesPerFolder + i) + ".mp3";
            // An empty file is enough; the descriptor is closed at once so 100,000 of them never
            // pile up.
            const int fd = ::open((folder + '/' + name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0) {
                std::fprintf(stderr, "cannot make the tree\n");
                return 1;
            }
            ::close(fd);
            // Example: folder 20, file 30 is "Track 2030.mp3", listed as missing at "/old/Artist
            // 2/Album 20/Track 2030.mp3", the same layout under another root.
            if (static_cast<int>(missing.size()) < kMissing && i % 10 == 0 && f % 10 == 0)
                missing.push_back({static_cast<int>(missing.size()),
                                   "/old/Artist " + std::to_string(f / 10) + "/Album " + std::to_string(f) + '/' + name});
        }
    }

    std::vector<double> bareTimes;
    std::vector<double> findTimes;
    std::size_t relinked = 0;
    for (int round = 0; round < kRounds; ++round) {
        auto bare = [&] {
            QElapsedTimer timer;
            timer.start();
            const long entries = BareListing(root);
            bareTimes.push_back(timer.nsecsElapsed() / 1e6);
            return entries > 0;
        };
        // What the search job's worker runs: list the tree for the names, then choose.
        auto find = [&] {
            QElapsedTimer timer;
            timer.start();
            // The third argument is left empty and the callback answers true for every index it is
            // given.
            relinked = FindMissing(root, missing, {}, [](int) { return true; }).relinked.size();
            findTimes.push_back(timer.nsecsElapsed() / 1e6);
            return true;
        };
        // Rounds 0 and 2 run the bare listing first and round 1 runs the search first, so neither
        // always meets a cache the other has just warmed.
        if (round % 2 == 0) {
            bare();
            find();
        } else {
            find();
            bare();
        }
    }
    const double bestBare = *std::min_element(bareTimes.begin(), bareTimes.end());
    const double bestFind = *std::min_element(findTimes.begin(), findTimes.end());
    std::printf("finding %zu missing files in a tree of %d files, %d rounds (%zu relinked)\n", missing.size(),
                kFolders * kFilesPerFolder, kRounds, relinked);
    std::printf("bare listing: best %8.1f ms, median %8.1f ms\n", bestBare, Median(bareTimes));
    std::printf("find missing: best %8.1f ms, median %8.1f ms\n", bestFind, Median(findTimes));
    std::printf("find / bare: best %.2f, median %.2f  (aim: under 1.5)\n", bestFind / bestBare,
                Median(findTimes) / Median(bareTimes));
    // A run in which not every missing file was relinked fails, so its times are not taken as a
    // success.
    return relinked == missing.size() ? 0 : 1;
}
