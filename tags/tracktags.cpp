#include "tracktags.h"

#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tfilestream.h>
#include <taglib/tiostream.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// A file opened for reading only, whose reads end once the budget is spent or keepGoing says
// no. From then on seeks go nowhere too: TagLib's search for a last frame steps back through the
// file piece by piece until its start, however little the pieces give.
class BoundedStream final : public TagLib::IOStream {
public:
    BoundedStream(int fd, const std::function<bool()>& keepGoing, std::int64_t budget)
        : m_file(fd, true), m_keepGoing(keepGoing), m_budget(budget)
    {
    }

    TagLib::FileName name() const override { return m_file.name(); }
    TagLib::ByteVector readBlock(unsigned long length) override
    {
        if (m_spent || (m_keepGoing && !m_keepGoing())) {
            m_spent = true;
            return {};
        }
        TagLib::ByteVector block = m_file.readBlock(length);
        m_budget -= block.size();
        m_spent = m_budget <= 0;
        return block;
    }
    void writeBlock(const TagLib::ByteVector&) override {}
    void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
    void removeBlock(unsigned long, unsigned long) override {}
    bool readOnly() const override { return true; }
    bool isOpen() const override { return m_file.isOpen(); }
    void seek(long offset, Position position) override
    {
        if (!m_spent)
            m_file.seek(offset, position);
    }
    void clear() override { m_file.clear(); }
    long tell() const override { return m_file.tell(); }
    long length() override { return m_file.length(); }
    void truncate(long) override {}

private:
    TagLib::FileStream m_file;
    const std::function<bool()>& m_keepGoing;
    std::int64_t m_budget;
    bool m_spent = false;
};

// Whether the last stretch of the file holds a frame's sync bits anywhere. TagLib tells a
// length by searching back from the end for the last frame, a piece at a time to the file's
// start if need be; where the end holds no frame at all, no length is asked for.
bool EndMayHoldFrames(int fd)
{
    constexpr off_t kStretch = 16 * 1024;
    struct stat info;
    if (::fstat(fd, &info) != 0 || info.st_size < 2)
        return false;
    const off_t from = info.st_size > kStretch ? info.st_size - kStretch : 0;
    std::vector<unsigned char> tail(static_cast<std::size_t>(info.st_size - from));
    const ssize_t got = ::pread(fd, tail.data(), tail.size(), from);
    for (ssize_t i = 0; i + 1 < got; ++i)
        if (tail[static_cast<std::size_t>(i)] == 0xFF && (tail[static_cast<std::size_t>(i) + 1] & 0xE0) == 0xE0)
            return true;
    return false;
}

} // namespace

std::optional<TrackTags> ReadTrackTags(int fd, const std::function<bool()>& keepGoing, std::int64_t budget)
{
    // TagLib closes the descriptor it is given, so it gets its own.
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return std::nullopt;
    BoundedStream stream(own, keepGoing, budget);
    if (!stream.isOpen()) {
        ::close(own);
        return std::nullopt;
    }
    const TagLib::FileRef file(&stream, EndMayHoldFrames(fd), TagLib::AudioProperties::Average);
    if (file.isNull())
        return std::nullopt;
    TrackTags tags;
    if (const TagLib::Tag* tag = file.tag()) {
        tags.title = tag->title().to8Bit(true);
        tags.artist = tag->artist().to8Bit(true);
    }
    if (const TagLib::AudioProperties* audio = file.audioProperties(); audio != nullptr && audio->lengthInMilliseconds() > 0)
        tags.lengthMs = audio->lengthInMilliseconds();
    return tags;
}
