// The read-ahead against single-threaded readers of the same files, warm, cold and on a slow
// volume, and the whole duvorode-stats process against the floor loop, all measured in one run.
#include "benchsupport.h"
#include "displayformat.h"
#include "mp3corpus.h"
#include "readahead.h"
#include "totalspass.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

// The POSIX environment block, handed to posix_spawn so every child sees this process's
// environment.
extern char** environ;

namespace {

constexpr int kArtists = 100;
constexpr int kAlbums = 10;
constexpr int kTracks = 10;
// With 5 warm rounds the median is the third sorted value; with 3 cold rounds, the second.
constexpr int kWarmRounds = 5;
constexpr int kColdRounds = 3;

// Wall-clock and processor time of every run.
struct Timing {
    // Measure fills walls and cpus in pairs, one entry each per run; best and the medians need at
    // least one run recorded.
    std::vector<double> walls;
    std::vector<double> cpus;
    double best() const { return *std::min_element(walls.begin(), walls.end()); }
    double median() const
    {
        // Sorted on a copy, so walls keep their run order.
        std::vector<double> sorted = walls;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    double medianCpu() const
    {
        std::vector<double> sorted = cpus;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// Adds user and system time. Example: utime 1 s + 200,000 µs and stime 0 s + 300,000 µs give 1 +
// 0.5 = 1.5 s.
double CpuSeconds(int who)
{
    rusage usage;
    ::getrusage(who, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Processor time counts the process's own threads, or its children for a program it runs.
void Measure(Timing& timing, const std::function<void()>& run, int who = RUSAGE_SELF)
{
    // With RUSAGE_CHILDREN the difference covers only children waited for inside run, which
    // RunProgram does, so each program's processor time lands in its own run.
    const double cpuBefore = CpuSeconds(who);
    timing.walls.push_back(Seconds(run));
    timing.cpus.push_back(CpuSeconds(who) - cpuBefore);
}

void PrintTiming(const char* label, const Timing& timing)
{
    std::printf("    %-32s %8.1f ms wall (median %8.1f) %8.1f ms processor (median)\n", label, timing.best() * 1e3,
                timing.median() * 1e3, timing.medianCpu() * 1e3);
}

void PrintRatio(const char* label, const Timing& measured, const Timing& baseline, double aim)
{
    // Only the best-to-best ratio is checked against the aim; the median ratio is printed beside
    // it. Example: 40 ms against 100 ms gives 0.40, met for an aim of 0.45.
    const double best = measured.best() / baseline.best();
    std::printf("    %-32s %8.2f best (%.2f median); aim at most %.2f: %s\n", label, best,
                measured.median() / baseline.median(), aim, best <= aim ? "met" : "NOT met");
}

struct Totals {
    double seconds = 0;
    double bytes = 0;
    // The defaulted comparison needs both double sums to be exactly equal, not merely close.
    bool operator==(const Totals&) const = default;
};

// The window's totals pass as it was: one analyser, one file after another.
Totals BareLoop(const std::vector<std::string>& paths)
{
    const RunningTotals sums = BareRefreshLoop(paths);
    return {sums.seconds, sums.bytes};
}

Totals ReadAheadTotals(const std::vector<std::string>& paths)
{
    Totals totals;
    // next fills result for each file until it returns false; the sums are built the same way as
    // the bare loop's.
    ReadAhead reader(paths);
    ReadAheadResult result;
    while (reader.next(result)) {
        totals.seconds += result.analyser.seconds();
        totals.bytes += static_cast<double>(result.analyser.FileSize());
    }
    return totals;
}

// Returns how the cache was emptied, or nullptr when it could not be.
const char* DropCaches(const std::vector<std::string>& paths)
{
    ::sync();
    if (std::FILE* control = std::fopen("/proc/sys/vm/drop_caches", "w")) {
        // Success needs both the write and the close, since a buffered write may only fail when
        // fclose flushes it.
        const bool dropped = std::fputs("3\n", control) >= 0;
        if (std::fclose(control) == 0 && dropped)
            return "page cache dropped (drop_caches)";
    }
    // Without the right to drop the whole cache, evict these files' pages one by one.
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return nullptr;
        // Offset 0 and length 0 advise over the whole file; a single file that cannot be opened or
        // advised makes the cold section skip.
        const int advised = ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
        if (advised != 0)
            return nullptr;
    }
    return "drop_caches not permitted, skipped; the files' pages evicted with posix_fadvise instead "
           "(directory and inode caches stay warm)";
}

// Runs the program with its output sent to outPath; returns its exit status or -1.
// Starts a program with its standard output (and error, when errPath is given) sent to files.
pid_t Spawn(const std::vector<std::string>& arguments, const char* outPath, const char* errPath = nullptr)
{
    // posix_spawn wants mutable char pointers ending in a null pointer; they point into this copy,
    // which outlives the call.
    std::vector<std::string> argv = arguments;
    std::vector<char*> pointers;
    for (std::string& argument : argv)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 of the child is opened on outPath, truncating it; the parent's own output is
    // untouched.
    posix_spawn_file_actions_addopen(&actions, 1, outPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errPath != nullptr)
        posix_spawn_file_actions_addopen(&actions, 2, errPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument must be a full path such as
    // /usr/bin/python3.
    const int spawned = posix_spawn(&pid, argv.front().c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

int Wait(pid_t pid)
{
    int status = 0;
    // Returns -1 for a failed spawn, a failed wait, or a child ended by a signal rather than an
    // exit.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int RunProgram(const std::vector<std::string>& arguments, const char* outPath)
{
    return Wait(Spawn(arguments, outPath));
}

// (f) A slow share: slowfs adds 2 ms to every lookup, open and read of a read-only view of
// the corpus. duvorode-stats given one folder of the files, as a user passes it, and given the
// same files one by one, against the floor loop over them there. Reports why it was skipped
// when FUSE, fusepy or the script is missing.
void MeasureSlowVolume(const std::filesystem::path& root, const Mp3Corpus& corpus)
{
    constexpr std::size_t kSlowFiles = 300;
    constexpr int kSlowRounds = 3;
    std::printf("\n(f) slow share (slowfs, 2 ms per lookup, open and read), %zu files, after one warm-up pass, "
                "%d rounds\n", kSlowFiles, kSlowRounds);
    // One folder of the first files, linked to the corpus's own, in the order a listing gives.
    const std::filesystem::path shared = root / "Shared";
    // Hard links share the corpus files' data without copying, which works because Shared sits
    // under the same root as the corpus.
    std::filesystem::create_directories(shared);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kSlowFiles && i < corpus.files.size(); ++i) {
        char name[32];
        // Zero-padded, e.g. i = 7 gives "track 0007.mp3", so names sort by text in the same order
        // as by number.
        std::snprintf(name, sizeof name, "track %04zu.mp3", i);
        std::filesystem::create_hard_link(corpus.files[i], shared / name);
        names.push_back(name);
    }
    // A checkout elsewhere names the script's place in DUVORODE_SLOWFS.
    const char* const script = std::getenv("DUVORODE_SLOWFS") != nullptr ? std::getenv("DUVORODE_SLOWFS") : DUVORODE_SLOWFS;
    // Each prerequisite is checked before mounting; the fusepy check runs python3 and needs exit
    // status 0.
    if (::access(script, R_OK) != 0 || ::access("/dev/fuse", R_OK) != 0 || ::access("/usr/bin/fusermount3", X_OK) != 0
        || RunProgram({"/usr/bin/python3", "-c", "import fusepy"}, "/dev/null") != 0) {
        std::printf("    skipped: needs %s, /dev/fuse, fuse3 and python3-fusepy\n", script);
        return;
    }
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the new folder's path.
    char pattern[] = "/tmp/duvorode-slowfs-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::printf("    skipped: no mount point\n");
        return;
    }
    const std::string mountPoint = pattern;
    // The mount point's device before mounting; the mount counts as up once stat reports another
    // device.
    struct stat before;
    ::stat(mountPoint.c_str(), &before);
    // The server is started with the corpus root, the mount point and "2", and is left running in
    // the background while the rounds run.
    const pid_t server = Spawn({"/usr/bin/python3", script, root.string(), mountPoint, "2"}, "/dev/null", "/dev/null");
    bool mounted = false;
    // Polls every 50 ms, at most 100 times, so it waits up to 5 seconds for the mount.
    for (int i = 0; i < 100 && !mounted; ++i) {
        ::usleep(50000);
        struct stat now;
        mounted = ::stat(mountPoint.c_str(), &now) == 0 && now.st_dev != before.st_dev;
    }
    if (mounted) {
        const std::string folder = mountPoint + "/Shared";
        std::vector<std::string> paths;
        for (const std::string& name : names)
            paths.push_back(folder + "/" + name);
        const std::vector<std::string> byFolder = {DUVORODE_STATS_EXE, "--json", "--totals", folder};
        std::vector<std::string> byFile = {DUVORODE_STATS_EXE, "--json", "--totals"};
        byFile.insert(byFile.end(), paths.begin(), paths.end());
        // One untimed pass first, so every timed round meets the same warmed state of the share.
        Keep(Floor(paths));
        Timing floor;
        Timing ahead;
        Timing stats;
        Timing statsByFile;
        // Each round runs all four readers in turn, so drift in the share's speed spreads over all
        // of them.
        for (int round = 0; round < kSlowRounds; ++round) {
            Measure(floor, [&] { Keep(Floor(paths)); });
            Measure(ahead, [&] { Keep(ReadAheadTotals(paths)); });
            Measure(stats, [&] { RunProgram(byFolder, "/dev/null"); }, RUSAGE_CHILDREN);
            Measure(statsByFile, [&] { RunProgram(byFile, "/dev/null"); }, RUSAGE_CHILDREN);
        }
        double load[3] = {0, 0, 0};
        ::getloadavg(load, 3);
        PrintTiming("floor loop, 1 thread:", floor);
        PrintTiming("read-ahead totals, no listing:", ahead);
        PrintTiming("duvorode-stats FOLDER:", stats);
        PrintTiming("duvorode-stats FILE...:", statsByFile);
        PrintRatio("read-ahead / floor loop:", ahead, floor, 0.25);
        PrintRatio("files named / floor loop:", statsByFile, floor, 0.25);
        PrintRatio("(f) duvorode-stats FOLDER / floor:", stats, floor, 0.25);
        std::printf("    load average %.2f at the end\n", load[0]);
    } else {
        std::printf("    skipped: the file system did not mount\n");
    }
    // After a mount the unmount alone is relied on to end the server; only when the mount never
    // appeared is it sent SIGTERM, and Wait reaps it either way.
    RunProgram({"/usr/bin/fusermount3", "-u", mountPoint}, "/dev/null");
    if (!mounted)
        ::kill(server, SIGTERM);
    Wait(server);
    ::rmdir(mountPoint.c_str());
}

std::string LastLines(const std::string& path, int count)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::string tail;
    for (std::size_t i = lines.size() - std::min<std::size_t>(lines.size(), count); i < lines.size(); ++i)
        tail += lines[i] + "\n";
    return tail + "(" + std::to_string(lines.size()) + " lines)";
}

} // namespace

int main()
{
    char pattern[] = "/tmp/duvorode-readahead-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path root(pattern);
    const Mp3Corpus corpus = MakeMp3Corpus(root,
                                           {DUVORODE_FIXTURES "/mpeg1_l3_32k_44100_joint.mp3",
                                            DUVORODE_FIXTURES "/mpeg1_l3_32k_48000_mono.mp3",
                                            DUVORODE_FIXTURES "/mpeg2_l3_24k_22050_stereo.mp3"},
                                           kArtists, kAlbums, kTracks);
    // A reference into corpus, which lives until main returns.
    const std::vector<std::string>& paths = corpus.files;
    const std::size_t files = paths.size();

    // Warm the cache; all readers must agree.
    const Totals bareCheck = BareLoop(paths);
    // The bare loop and the read-ahead must give the same totals, and the floor loop must return
    // nonzero, before any timing means anything.
    const Totals aheadCheck = ReadAheadTotals(paths);
    if (!(bareCheck == aheadCheck) || Floor(paths) == 0) {
        std::fprintf(stderr, "read-ahead totals differ from the bare loop\n");
        return 1;
    }
    // Default options, read here only to print the thread count and window size.
    const ReadAheadOptions defaults;
    double load[3] = {0, 0, 0};
    ::getloadavg(load, 3);
    std::printf("corpus: %zu files in %zu album folders, a third with an ID3v2 tag past 4 KiB; "
                "read-ahead: %u threads, window %zu\n",
                files, corpus.albums.size(), defaults.threads, defaults.window);
    std::printf("machine: %ld processors online, load average %.2f at the start (other work skews wall times)\n",
                ::sysconf(_SC_NPROCESSORS_ONLN), load[0]);

    // (i) warm: read-ahead against the bare loop of refresh; rounds interleave the readers.
    Timing bare;
    Timing ahead;
    Timing floorWarm;
    // Floor results are summed into sink and passed to Keep, so their work is used.
    long sink = 0;
    for (int round = 0; round < kWarmRounds; ++round) {
        Measure(bare, [&] { Keep(BareLoop(paths)); });
        Measure(ahead, [&] { Keep(ReadAheadTotals(paths)); });
        Measure(floorWarm, [&] { sink += Floor(paths); });
    }
    Keep(sink);
    std::printf("\n(i) warm cache, best of %d\n", kWarmRounds);
    PrintTiming("bare refresh loop, 1 thread:", bare);
    PrintTiming("read-ahead totals:", ahead);
    PrintRatio("read-ahead / bare loop:", ahead, bare, 1.0);

    // (ii) cold: the cache emptied before every run.
    const char* how = DropCaches(paths);
    std::printf("\n(ii) cold cache, best of %d: %s\n", kColdRounds, how != nullptr ? how : "could not empty the cache, skipped");
    if (how != nullptr) {
        Timing floorCold;
        Timing aheadCold;
        Timing bareCold;
        for (int round = 0; round < kColdRounds; ++round) {
            // Emptied before each reader, so every run starts cold and none profits from the one
            // before.
            DropCaches(paths);
            Measure(floorCold, [&] { sink += Floor(paths); });
            DropCaches(paths);
            Measure(aheadCold, [&] { Keep(ReadAheadTotals(paths)); });
            DropCaches(paths);
            Measure(bareCold, [&] { Keep(BareLoop(paths)); });
        }
        PrintTiming("floor loop, 1 thread:", floorCold);
        PrintTiming("bare refresh loop, 1 thread:", bareCold);
        PrintTiming("read-ahead totals:", aheadCold);
        PrintRatio("read-ahead / floor loop:", aheadCold, floorCold, 0.45);
    }
    // Warms the files again after the cold runs, so section (iii) is timed warm.
    BareLoop(paths);   // warm again

    // (iii) the whole command-line process over the album folders, warm.
    std::vector<std::string> arguments = {DUVORODE_STATS_EXE, "--json", "--totals"};
    for (const std::filesystem::path& album : corpus.albums)
        arguments.push_back(album.string());
    const std::string outFile = (root / "stats.out").string();
    // Status 1 is expected: files whose tag hides the first frame count as failed.
    const int status = RunProgram(arguments, outFile.c_str());
    const DisplaySeparators sep;
    // The expected ending: the last two lines are the totals formatted from the bare loop's sums,
    // and the output has one line per file plus two, e.g. 12 lines for 10 files.
    const std::string expectedTotals = "Total Time: " + FormatTotalTime(bareCheck.seconds, sep) + "\nTotal Size: "
        + FormatTotalSize(bareCheck.bytes, sep) + "\n(" + std::to_string(files + 2) + " lines)";
    const std::string tail = LastLines(outFile, 2);
    if ((status != 0 && status != 1) || tail != expectedTotals) {
        std::fprintf(stderr, "duvorode-stats: status %d, output ends\n%s\nexpected\n%s\n", status, tail.c_str(),
                     expectedTotals.c_str());
        return 1;
    }
    Timing process;
    for (int round = 0; round < kWarmRounds; ++round) {
        // floorWarm already holds the five runs from (i); these add five more, so its best and
        // median here span ten runs.
        Measure(process, [&] { RunProgram(arguments, "/dev/null"); }, RUSAGE_CHILDREN);
        Measure(floorWarm, [&] { sink += Floor(paths); });
    }
    Keep(sink);
    std::printf("\n(iii) duvorode-stats --json --totals over %zu folders, warm, whole process, best of %d\n",
                corpus.albums.size(), kWarmRounds);
    PrintTiming("floor loop, 1 thread:", floorWarm);
    PrintTiming("duvorode-stats:", process);
    PrintRatio("(d) duvorode-stats / floor loop:", process, floorWarm, 1.0);

    MeasureSlowVolume(root, corpus);

    // Removes the corpus and the Shared links under the temporary root.
    std::filesystem::remove_all(root);
    return 0;
}
