#pragma once

#include "clsMP3time.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// One analysed file of a read-ahead, in the state refresh left its own analyser in.
struct ReadAheadResult {
    std::size_t index = 0;
    bool success = false;
    clsMP3time analyser;
    // What ReadAheadOptions::onRead made of the file, if anything.
    std::string text;
};

struct ReadAheadOptions {
    // The most worker threads. Reading file heads waits on the disk or the network far more
    // than on the processor, so the pool grows by a thread for every two slow reads while
    // most reads are slow; from the cache, as many threads as processors do best.
    unsigned threads = 16;
    // How many files may be read (or being read) ahead of the one the consumer takes next.
    std::size_t window = 48;
    // Called on a worker thread, with no lock held, when results are ready after a tryNext
    // found none: a run of a few in list order, or the last ones. Take results with tryNext
    // until it returns false (or come back for the rest yourself): the next call comes only
    // after a tryNext found nothing ready. Meant for posting a queued wake-up.
    std::function<void()> onResultReady;
    // Called on a worker thread just before it reads the file at index; for progress and tests.
    std::function<void(std::size_t index)> onReadStarted;
    // Called on a worker thread with each result before it is handed over, with no lock held:
    // work on the result, such as formatting it into its text, runs beside the reads.
    std::function<void(ReadAheadResult& result)> onRead;
};

// The files of a read-ahead as a folder and names: each path is prefix followed by a name.
// The names are shared, so that a long list held elsewhere is not copied for a pass.
struct ReadAheadFiles {
    // Empty, or a folder with its separator at the end.
    std::string prefix;
    std::shared_ptr<const std::vector<std::string>> names;
};

// Analyses a list of files on a few worker threads, a bounded window ahead of the consumer,
// and hands the results over strictly in list order. Each file gets its own analyser.
// Destruction (or cancel) starts no further reads, waits for those under way and joins the
// threads; no callback runs after it returns. Use it from one consumer thread.
class ReadAhead final {
public:
    explicit ReadAhead(std::vector<std::string> paths, ReadAheadOptions options = {});
    explicit ReadAhead(ReadAheadFiles files, ReadAheadOptions options = {});
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Blocks until the next result in list order is ready; when it has to wait, it waits a
    // little longer (2 ms at most) for a few in a row, so that it is not woken once per file.
    // False once all were taken or after cancel.
    bool next(ReadAheadResult& result);
    // Takes the next result in list order only when it is ready; never blocks for a read.
    bool tryNext(ReadAheadResult& result);
    // Whether every result was taken.
    bool atEnd() const;
    std::size_t size() const { return m_count; }
    // Not from inside a callback: it waits for the worker that runs it.
    void cancel();

private:
    void work();
    // Adds a worker while the pool is below its size; under the lock.
    void growLocked();
    // Returns how many sleeping workers to wake for the slots now free.
    std::size_t takeLocked(ReadAheadResult& result);
    void wakeWorkers(std::size_t count);
    bool headReadyLocked() const;
    // Whether the next count results in list order are all ready.
    bool runReadyLocked(std::size_t count) const;
    // How many ready results in a row are worth a wake-up: waking a thread costs more than a
    // warm read, so the consumer is woken for a few at a time.
    std::size_t batchLocked() const;

    const ReadAheadFiles m_files;
    const std::size_t m_count;
    const std::size_t m_window;
    const ReadAheadOptions m_options;

    mutable std::mutex m_mutex;
    std::condition_variable m_workAvailable;
    std::condition_variable m_resultReady;
    // Slot i % window holds the result of index i once it is read.
    std::vector<std::optional<ReadAheadResult>> m_slots;
    std::size_t m_nextToStart = 0;
    std::size_t m_consumed = 0;
    // Workers asleep on a full window wake once this many slots are free.
    const std::size_t m_refill;
    std::size_t m_sleepingWorkers = 0;
    // The run of ready results a blocked next() waits for; 0 when it does not wait.
    std::size_t m_consumerWants = 0;
    // Set when tryNext found nothing ready: the next ready run calls onResultReady.
    bool m_wakeUpArmed = true;
    bool m_cancelled = false;
    std::size_t m_maxThreads = 1;
    // Reads finished in the current round of judging, and how many of them were slow.
    std::size_t m_readsInRound = 0;
    std::size_t m_slowInRound = 0;
    std::vector<std::thread> m_threads;
};
