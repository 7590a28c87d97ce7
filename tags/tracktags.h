#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What an audio file's tags say it is, and how long it plays.
struct TrackTags {
    std::string title;    // UTF-8, as tagged; empty when untagged
    std::string artist;   // UTF-8, as tagged; empty when untagged
    int lengthMs = -1;    // -1 when the audio's length cannot be told
};

// At most this much of a file is read for its tags and length: a file whose end holds no
// audio frame (a download cut short, a large file of another kind) would otherwise be read
// whole, backwards, in search of its last frame.
constexpr std::int64_t kTagReadBudget = 32 * 1024 * 1024;

// Reads the tags and the playing length (from the stream's own frames, so that neither the
// tags' size nor a variable bit rate skews it) of the audio file open for reading on fd. The
// descriptor stays open and is the caller's; its file position moves. keepGoing, when given,
// is asked before each read; false ends the reading as if the file ended there. Nothing when
// the file holds no audio TagLib knows.
std::optional<TrackTags> ReadTrackTags(int fd, const std::function<bool()>& keepGoing = {},
                                       std::int64_t budget = kTagReadBudget);
