#pragma once

// Pieces every benchmark here measures with: the floor loop and a guard against dead code.
#include "clsMP3time.h"
#include "totalspass.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Keeps the compiler from dropping or hoisting work whose result is otherwise unused.
template <typename T>
void Keep(const T& value)
{
    asm volatile("" : : "g"(&value) : "memory");
}

// The time this thread has spent ready to run with no processor, from the scheduler's count.
inline double RunQueueMs()
{
    std::FILE* stats = std::fopen("/proc/thread-self/schedstat", "r");
    unsigned long long running = 0;
    unsigned long long waiting = 0;
    const bool read = stats != nullptr && std::fscanf(stats, "%llu %llu", &running, &waiting) == 2;
    if (stats != nullptr)
        std::fclose(stats);
    return read ? static_cast<double>(waiting) / 1e6 : 0;
}

inline double Seconds(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The least any reader of a file's head does: open, read 4096 bytes, fstat, close.
inline long Floor(const std::vector<std::string>& paths)
{
    long total = 0;
    unsigned char buffer[4096];
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info;
        if (::read(fd, buffer, sizeof buffer) == static_cast<ssize_t>(sizeof buffer) && ::fstat(fd, &info) == 0)
            total += info.st_size + buffer[0];
        ::close(fd);
    }
    return total;
}

// The totals pass without a window or threads: one analyser, one file after another.
inline RunningTotals BareRefreshLoop(const std::vector<std::string>& paths)
{
    clsMP3time analyser;
    RunningTotals totals;
    for (const std::string& path : paths) {
        analyser.FileName(path);
        analyser.refresh();
        AddToTotals(totals, analyser);
    }
    return totals;
}
