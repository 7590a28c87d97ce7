#include "tracktags.h"

#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tfilestream.h>

#include <fcntl.h>
#include <unistd.h>

std::optional<TrackTags> ReadTrackTags(int fd)
{
    // TagLib closes the descriptor it is given, so it gets its own.
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return std::nullopt;
    TagLib::FileStream stream(own, true);
    if (!stream.isOpen()) {
        ::close(own);
        return std::nullopt;
    }
    const TagLib::FileRef file(&stream, true, TagLib::AudioProperties::Average);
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
