#include "readahead.h"

#include <algorithm>
#include <chrono>
#ifdef __linux__
#include <sched.h>
#endif
#include <system_error>
#include <utility>

namespace {

constexpr std::size_t kBatch = 24;
// Free slots per worker woken when the window has room again.
constexpr std::size_t kFilesPerWakeUp = 8;
// A read that takes longer than this waited for the device, and another thread will help.
constexpr auto kSlowRead = std::chrono::microseconds(500);
// Reads are judged in rounds of this many: the pool grows when half of a round's reads, two at
// least, were slow. A thread that merely lost the processor to other work makes a read slow
// now and then; a share makes them all slow.
constexpr std::size_t kRound = 16;
// A blocked next() waits this long for a whole batch, then takes what comes first.
constexpr auto kBatchWait = std::chrono::milliseconds(2);

// The processors this process may run on: fewer than the machine has when it is confined to
// some (a container, taskset), and more threads than that only take turns on them.
std::size_t UsableProcessors()
{
#ifdef __linux__
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<std::size_t>(std::max(CPU_COUNT(&set), 1));
#endif
    return std::max(std::thread::hardware_concurrency(), 1u);
}

// No names is an empty list.
ReadAheadFiles WithNames(ReadAheadFiles files)
{
    if (!files.names)
        files.names = std::make_shared<const std::vector<std::string>>();
    return files;
}

} // namespace

ReadAhead::ReadAhead(std::vector<std::string> paths, ReadAheadOptions options)
    : ReadAhead(ReadAheadFiles{{}, std::make_shared<const std::vector<std::string>>(std::move(paths))}, std::move(options))
{
}

ReadAhead::ReadAhead(ReadAheadFiles files, ReadAheadOptions options)
    : m_files(WithNames(std::move(files))),
      m_count(m_files.names->size()),
      m_window(std::max<std::size_t>(options.window, 1)),
      m_options(std::move(options)),
      m_slots(std::min(m_window, m_count)),
      m_refill(std::max<std::size_t>(m_window / 2, 1))
{
    // More threads than the window could never all be busy.
    m_maxThreads = std::min({static_cast<std::size_t>(std::max(m_options.threads, 1u)), m_window, m_count});
    const std::size_t processors = UsableProcessors();
    const std::size_t initial = std::min(m_maxThreads, processors);
    m_threads.reserve(m_maxThreads);
    const std::lock_guard lock(m_mutex);
    for (std::size_t i = 0; i < initial; ++i)
        growLocked();
    if (m_threads.empty() && m_count > 0)
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

void ReadAhead::growLocked()
{
    if (m_cancelled || m_threads.size() >= m_maxThreads)
        return;
    try {
        m_threads.emplace_back(&ReadAhead::work, this);
    } catch (const std::system_error&) {
        // Out of threads: go on with those we have.
        m_maxThreads = m_threads.size();
    }
}

ReadAhead::~ReadAhead()
{
    cancel();
}

void ReadAhead::cancel()
{
    {
        const std::lock_guard lock(m_mutex);
        m_cancelled = true;
    }
    m_workAvailable.notify_all();
    m_resultReady.notify_all();
    for (std::thread& thread : m_threads) {
        if (thread.joinable())
            thread.join();
    }
    m_threads.clear();
    const std::lock_guard lock(m_mutex);
    for (std::optional<ReadAheadResult>& slot : m_slots)
        slot.reset();
}

bool ReadAhead::headReadyLocked() const
{
    return m_consumed < m_count && m_slots[m_consumed % m_window].has_value();
}

bool ReadAhead::runReadyLocked(std::size_t count) const
{
    for (std::size_t i = m_consumed; i < m_consumed + count; ++i) {
        if (i >= m_count || !m_slots[i % m_window].has_value())
            return false;
    }
    return count > 0;
}

std::size_t ReadAhead::batchLocked() const
{
    return std::min({kBatch, m_refill, m_count - m_consumed});
}

void ReadAhead::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_cancelled || m_nextToStart >= m_count)
            return;
        if (m_nextToStart >= m_consumed + m_window) {
            ++m_sleepingWorkers;
            m_workAvailable.wait(lock, [this] {
                return m_cancelled || m_nextToStart >= m_count
                    || m_consumed + m_window >= m_nextToStart + m_refill;
            });
            --m_sleepingWorkers;
            continue;
        }
        const std::size_t index = m_nextToStart++;
        lock.unlock();

        if (m_options.onReadStarted)
            m_options.onReadStarted(index);
        ReadAheadResult result;
        result.index = index;
        const std::string& name = (*m_files.names)[index];
        result.analyser.FileName(m_files.prefix.empty() ? name : m_files.prefix + name);
        const auto start = std::chrono::steady_clock::now();
        result.success = result.analyser.refresh();
        const bool slow = std::chrono::steady_clock::now() - start > kSlowRead;
        if (m_options.onRead)
            m_options.onRead(result);

        lock.lock();
        m_slots[index % m_window].emplace(std::move(result));
        if (m_cancelled)
            continue;
        ++m_readsInRound;
        m_slowInRound += slow ? 1 : 0;
        if (m_slowInRound >= 2 && 2 * m_slowInRound >= m_readsInRound) {
            growLocked();
            m_readsInRound = m_slowInRound = 0;
        } else if (m_readsInRound >= kRound) {
            m_readsInRound = m_slowInRound = 0;
        }
        const bool wakeConsumer = m_consumerWants > 0 && runReadyLocked(m_consumerWants);
        if (wakeConsumer)
            m_consumerWants = 0;
        const bool callBack = m_wakeUpArmed && m_options.onResultReady && runReadyLocked(batchLocked());
        if (callBack)
            m_wakeUpArmed = false;
        if (wakeConsumer || callBack) {
            // Outside the lock, so that the woken thread does not block on it at once.
            lock.unlock();
            if (wakeConsumer)
                m_resultReady.notify_one();
            if (callBack)
                m_options.onResultReady();
            lock.lock();
        }
    }
}

std::size_t ReadAhead::takeLocked(ReadAheadResult& result)
{
    std::optional<ReadAheadResult>& slot = m_slots[m_consumed % m_window];
    result = std::move(*slot);
    slot.reset();
    ++m_consumed;
    const std::size_t free = m_consumed + m_window - m_nextToStart;
    if (m_sleepingWorkers == 0 || free < m_refill)
        return 0;
    // Each woken worker goes on while there is room, so a few share the free slots.
    return std::min(m_sleepingWorkers, (free + kFilesPerWakeUp - 1) / kFilesPerWakeUp);
}

void ReadAhead::wakeWorkers(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        m_workAvailable.notify_one();
}

bool ReadAhead::next(ReadAheadResult& result)
{
    std::unique_lock lock(m_mutex);
    if (m_cancelled || m_consumed >= m_count)
        return false;
    if (!headReadyLocked()) {
        m_consumerWants = batchLocked();
        if (!m_resultReady.wait_for(lock, kBatchWait, [this] { return m_cancelled || runReadyLocked(batchLocked()); })) {
            // The batch is slow to fill: take the next result as soon as it is there.
            m_consumerWants = 1;
            m_resultReady.wait(lock, [this] { return m_cancelled || headReadyLocked(); });
        }
        m_consumerWants = 0;
        if (m_cancelled)
            return false;
    }
    const std::size_t wake = takeLocked(result);
    lock.unlock();
    wakeWorkers(wake);
    return true;
}

bool ReadAhead::tryNext(ReadAheadResult& result)
{
    std::unique_lock lock(m_mutex);
    if (m_cancelled || !headReadyLocked()) {
        m_wakeUpArmed = m_consumed < m_count;
        return false;
    }
    const std::size_t wake = takeLocked(result);
    lock.unlock();
    wakeWorkers(wake);
    return true;
}

bool ReadAhead::atEnd() const
{
    const std::lock_guard lock(m_mutex);
    return m_consumed >= m_count;
}
