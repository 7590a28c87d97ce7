#pragma once

#include <optional>
#include <string>

// What an audio file's tags say it is, and how long it plays.
struct TrackTags {
    std::string title;    // UTF-8, as tagged; empty when untagged
    std::string artist;   // UTF-8, as tagged; empty when untagged
    int lengthMs = -1;    // -1 when the audio's length cannot be told
};

// Reads the tags and the playing length (from the stream's own frames, so a variable bit rate
// is measured rightly) of the audio file open for reading on fd. The descriptor stays open and
// is the caller's; its file position moves. Nothing when the file holds no audio TagLib knows.
std::optional<TrackTags> ReadTrackTags(int fd);
