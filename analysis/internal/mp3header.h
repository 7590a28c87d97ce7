#pragma once

#include <cstddef>
#include <cstdint>

// Header search and decoding on bytes already in memory, kept apart from the file access so
// that the benchmark and the fuzz target can drive them directly.
namespace mp3header {

// Every value the analysis decodes; the texts point at static strings ("" when unset).
struct DecodedValues {
    const char* emphasisText = "";
    const char* channelModeText = "";
    const char* layerText = "";
    const char* versionText = "";
    std::int32_t frequency = 0;
    std::int32_t bitRate = 0;
    std::int32_t frames = 0;
    std::int32_t frameSize = 0;
    std::int32_t seconds = 0;
    std::uint8_t emphasis = 0;
    std::uint8_t channelModeExtention = 0;
    std::uint8_t channelMode = 0;
    std::uint8_t layer = 0;
    std::uint8_t version = 0;
    bool original = false;
    bool crcProtected = false;
    bool copyright = false;
    bool privateBit = false;
    bool padding = false;
};

enum class Outcome { Rejected, Accepted, Failed };

// Decodes the three header bytes after a sync into values; FrameSize is set on acceptance.
Outcome DecodeCandidate(std::uint8_t h1, std::uint8_t h2, std::uint8_t h3, DecodedValues& values);

// First position q >= from with q + 1 < size where the whole-byte or the half-byte sync test
// holds, or size when there is none. *halfByte tells which test matched.
std::size_t NextSyncCandidate(const std::uint8_t* data, std::size_t size, std::size_t from,
                              bool* halfByte);

// Searches data (normally the first 4096 bytes of a file of fileSize bytes), decodes, and
// estimates frames and seconds. Values must start at their reset values. Returns the success
// rule of refresh given a readable file of fileSize bytes.
bool AnalyseBuffer(const std::uint8_t* data, std::size_t size, std::int64_t fileSize,
                   DecodedValues& values);

} // namespace mp3header
