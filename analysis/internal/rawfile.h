#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The thinnest read-only file access the platform offers: no stream buffers, no allocation.
namespace rawfile {

class Handle final {
public:
    Handle() = default;
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // path is UTF-8. Folders, FIFOs without a writer and names holding a NUL all fail.
    bool open(const std::string& path);
    // Reads exactly size bytes from the current position; a shorter file fails.
    bool readExactly(void* buffer, std::size_t size);
    bool length(std::int64_t* bytes);

private:
#if defined(_WIN32)
    void* m_handle = nullptr;
#elif defined(__unix__) || defined(__APPLE__)
    int m_fd = -1;
#else
    void* m_stream = nullptr;
#endif
};

} // namespace rawfile
