/*
 * Implements rawfile::Handle with one of three backends chosen at compile time: Win32 handles,
 * POSIX file descriptors, or C stdio streams. Each open rejects paths containing a NUL character.
 * Each readExactly keeps reading until the full count arrives, and fails on end of file or error.
 * length reports the size in bytes, and the destructor closes whatever open acquired.
 */
#include "internal/rawfile.h"


#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <vector>
#elif defined(__unix__) || defined(__APPLE__)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <cstdio>
#endif

namespace rawfile {
namespace {

bool HoldsNul(const std::string& path)
{
    return path.find('\0') != std::string::npos;
}

} // namespace

#if defined(_WIN32)

Handle::~Handle()
{
    if (m_handle != nullptr)
        CloseHandle(m_handle);
}

bool Handle::open(const std::string& path)
{
    // The size cap keeps the length inside the int that MultiByteToWideChar takes. An empty path
    // fails here.
    if (path.empty() || HoldsNul(path) || path.size() > 0x7FFFFFFF)
        return false;
    const int size = static_cast<int>(path.size());
    // Short paths convert on the stack; only very long ones need the heap.
    wchar_t local[1024];
    std::vector<wchar_t> heap;
    wchar_t* wide = local;
    // The first call has no output buffer and only measures the result. MB_ERR_INVALID_CHARS makes
    // invalid UTF-8 return 0, which fails the open.
    int needed = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (needed <= 0)
        return false;
    // The extra element leaves room for the terminator at wide[needed]. On the stack path, needed
    // is below 1024, so that index fits in local.
    if (needed >= 1024) {
        heap.resize(static_cast<std::size_t>(needed) + 1);
        wide = heap.data();
    }
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide, needed);
    wide[needed] = L'\0';
    // Sharing read and write access lets a file that another program holds open for writing still
    // be read.
    HANDLE h = CreateFileW(wide, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    m_handle = h;
    return true;
}

bool Handle::readExactly(void* buffer, std::size_t size)
{
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        DWORD got = 0;
        // Each request is capped at 1 GiB so it fits in a DWORD. A read that returns zero bytes
        // means end of file and fails.
        const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        if (!ReadFile(m_handle, out, want, &got, nullptr) || got == 0)
            return false;
        out += got;
        size -= got;
    }
    return true;
}

bool Handle::length(std::int64_t* bytes)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_handle, &size))
        return false;
    *bytes = size.QuadPart;
    return true;
}

#elif defined(__unix__) || defined(__APPLE__)

Handle::~Handle()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool Handle::open(const std::string& path)
{
    if (HoldsNul(path))
        return false;
    // Non-blocking so that a FIFO cannot hang the open; regular files ignore the flag.
    int fd;
    // The call is retried only when a signal interrupted it.
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    m_fd = fd;
    return true;
}

bool Handle::readExactly(void* buffer, std::size_t size)
{
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = ::read(m_fd, out, size);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means end of file. Any other error also fails, including EAGAIN from the
        // non-blocking flag.
        if (got <= 0)
            return false;
        out += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool Handle::length(std::int64_t* bytes)
{
    struct stat info;
    if (::fstat(m_fd, &info) != 0)
        return false;
    *bytes = static_cast<std::int64_t>(info.st_size);
    return true;
}

#else

Handle::~Handle()
{
    if (m_stream != nullptr)
        std::fclose(static_cast<std::FILE*>(m_stream));
}

bool Handle::open(const std::string& path)
{
    if (HoldsNul(path))
        return false;
    m_stream = std::fopen(path.c_str(), "rb");
    return m_stream != nullptr;
}

bool Handle::readExactly(void* buffer, std::size_t size)
{
    // A short count, from end of file or from an error, fails.
    return std::fread(buffer, 1, size, static_cast<std::FILE*>(m_stream)) == size;
}

bool Handle::length(std::int64_t* bytes)
{
    auto* stream = static_cast<std::FILE*>(m_stream);
    // The seek leaves the stream positioned at the end, so this call must come after the read,
    // which is the order ReadHeader uses. ftell returns a long, so the size it can report is
    // limited to what a long holds.
    if (std::fseek(stream, 0, SEEK_END) != 0)
        return false;
    const long end = std::ftell(stream);
    if (end < 0)
        return false;
    *bytes = end;
    return true;
}

#endif

} // namespace rawfile
