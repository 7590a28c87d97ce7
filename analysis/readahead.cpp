#include "readahead.h"

#include <algorithm>
#include <system_error>
#include <utility>

ReadAhead::ReadAhead(std::vector<std::string> paths, ReadAheadOptions options)
    : m_paths(std::move(paths)),
      m_window(std::max<std::size_t>(options.window, 1)),
      m_options(std::move(options)),
      m_slots(std::min(m_window, m_paths.size()))
{
    // More threads than the window could never all be busy.
    const std::size_t threads =
        std::min({static_cast<std::size_t>(std::max(m_options.threads, 1u)), m_window, m_paths.size()});
    m_threads.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) {
        try {
            m_threads.emplace_back(&ReadAhead::work, this);
        } catch (const std::system_error&) {
            // Out of threads: go on with those we have, when there are any.
            if (m_threads.empty())
                throw;
            break;
        }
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

void ReadAhead::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_workAvailable.wait(lock, [this] {
            return m_cancelled || m_nextToStart >= m_paths.size() || m_nextToStart < m_consumed + m_window;
        });
        if (m_cancelled || m_nextToStart >= m_paths.size())
            return;
        const std::size_t index = m_nextToStart++;
        lock.unlock();

        if (m_options.onReadStarted)
            m_options.onReadStarted(index);
        ReadAheadResult result;
        result.index = index;
        result.analyser.FileName(m_paths[index]);
        result.success = result.analyser.refresh();
        result.seconds = result.analyser.seconds();
        result.FileSize = result.analyser.FileSize();

        lock.lock();
        m_slots[index % m_window].emplace(std::move(result));
        const bool due = index == m_consumed && !m_cancelled;
        if (due) {
            m_resultReady.notify_one();
            if (m_options.onResultReady) {
                lock.unlock();
                m_options.onResultReady();
                lock.lock();
            }
        }
    }
}

void ReadAhead::takeLocked(ReadAheadResult& result)
{
    std::optional<ReadAheadResult>& slot = m_slots[m_consumed % m_window];
    result = std::move(*slot);
    slot.reset();
    ++m_consumed;
}

bool ReadAhead::next(ReadAheadResult& result)
{
    std::unique_lock lock(m_mutex);
    if (m_consumed >= m_paths.size())
        return false;
    m_resultReady.wait(lock, [this] { return m_cancelled || m_slots[m_consumed % m_window].has_value(); });
    if (m_cancelled)
        return false;
    takeLocked(result);
    lock.unlock();
    // A slot came free in the window.
    m_workAvailable.notify_one();
    return true;
}

bool ReadAhead::tryNext(ReadAheadResult& result)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_cancelled || m_consumed >= m_paths.size() || !m_slots[m_consumed % m_window].has_value())
            return false;
        takeLocked(result);
    }
    m_workAvailable.notify_one();
    return true;
}

bool ReadAhead::nextReady() const
{
    const std::lock_guard lock(m_mutex);
    return !m_cancelled && m_consumed < m_paths.size() && m_slots[m_consumed % m_window].has_value();
}

bool ReadAhead::atEnd() const
{
    const std::lock_guard lock(m_mutex);
    return m_consumed >= m_paths.size();
}

std::size_t ReadAhead::consumed() const
{
    const std::lock_guard lock(m_mutex);
    return m_consumed;
}
