/*
 * Finds the first plausible MPEG audio frame header in a byte buffer and decodes it. AnalyseBuffer
 * alternates between two steps. NextSyncCandidate locates sync patterns, sixteen positions at a
 * time with SSE2 when it is available and byte by byte otherwise. DecodeCandidate then fills the
 * caller's DecodedValues from the three bytes that follow. A rejected candidate makes the search
 * move ahead. An accepted candidate with a nonzero frame size gives frame and second estimates
 * based on the file size. Success is judged at the end from whatever values the decoding left
 * behind.
 */
#include "internal/mp3header.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define MP3HEADER_SSE2 1
#endif

namespace mp3header {
namespace {

// kbit/s by bit-rate index and column (version code AND 1) * 4 + layer code.
constexpr std::uint16_t kBitRateTable[16][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 8, 8, 32, 0, 32, 32, 32},
    {0, 16, 16, 48, 0, 40, 48, 64},
    {0, 24, 24, 56, 0, 48, 56, 96},
    {0, 32, 32, 64, 0, 56, 64, 128},
    {0, 40, 40, 80, 0, 64, 80, 160},
    {0, 48, 48, 96, 0, 80, 96, 192},
    {0, 56, 56, 112, 0, 96, 112, 224},
    {0, 64, 64, 128, 0, 112, 128, 256},
    {0, 80, 80, 144, 0, 128, 160, 288},
    {0, 96, 96, 160, 0, 160, 192, 320},
    {0, 112, 112, 176, 0, 192, 224, 352},
    {0, 128, 128, 192, 0, 224, 256, 384},
    {0, 144, 144, 224, 0, 256, 320, 416},
    {0, 160, 160, 256, 0, 320, 384, 448},
    {0, 0, 0, 0, 0, 0, 0, 0},
};

// Hz by sample-rate index and version code; 99999 marks the reserved index, 0 the reserved version.
constexpr std::int32_t kSampleRateTable[4][4] = {
    {11025, 0, 22050, 44100},
    {12000, 0, 24000, 48000},
    {8000, 0, 16000, 32000},
    {99999, 0, 99999, 99999},
};

// Frames per second by sample-rate index; 48000 / 1152 makes seconds the real playing time.
constexpr double kFrameRateTable[4] = {38.5, 48000.0 / 1152.0, 27.8, 0.0};

constexpr const char* kVersionText[4] = {"MPEG-2.5", "", "MPEG-2.0", "MPEG-1.0"};
constexpr const char* kLayerText[4] = {"", "Layer III", "Layer II", "Layer I"};
constexpr const char* kChannelModeText[4] = {"Stereo", "Joint Stereo (Stereo)",
                                             "Dual Channel (Stereo)", "Single Channel (Mono)"};
constexpr const char* kEmphasisText[4] = {"None", "50/15 ms", "reserved", "CIT J.17"};

std::int32_t RoundToInt32(double value)
{
    // Half to even; out-of-range estimates saturate instead of overflowing.
    const double rounded = std::nearbyint(value);
    // NaN also takes this branch, because every comparison with NaN is false, so a NaN estimate
    // becomes INT32_MAX.
    if (!(rounded < 2147483647.0))
        return std::numeric_limits<std::int32_t>::max();
    if (rounded < -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

// Whole-byte test: p[0] is 0xFF and the top three bits of p[1] are set. The caller must provide
// two readable bytes at p.
inline bool IsCandidate(const std::uint8_t* p, bool* halfByte)
{
    if ((p[0] & 0x0F) != 0x0F || (p[1] & 0xE0) != 0xE0)
        return false;
    if (p[0] == 0xFF) {
        *halfByte = false;
        return true;
    }
    // Low four bits of p[0] all ones and p[1] 0xFE or 0xFF: a sync four bits later.
    if (p[1] >= 0xFE) {
        *halfByte = true;
        return true;
    }
    return false;
}

} // namespace

// Fields are written in order as they are decoded, so on Rejected or Failed the fields written
// before the return keep their new values. The version and layer texts are assigned only for codes
// with non-empty text, so otherwise an earlier text stays.
Outcome DecodeCandidate(std::uint8_t h1, std::uint8_t h2, std::uint8_t h3, DecodedValues& v)
{
    const unsigned versionCode = (h1 >> 3) & 0x03;
    const unsigned layerCode = (h1 >> 1) & 0x03;
    const unsigned bitRateIndex = h2 >> 4;
    const unsigned sampleRateIndex = (h2 >> 2) & 0x03;

    v.version = static_cast<std::uint8_t>(versionCode);
    v.layer = static_cast<std::uint8_t>(layerCode);
    v.crcProtected = (h1 & 0x01) != 0;
    // Column example: version code 3 with layer code 1 gives column 1*4+1 = 5, and bit-rate index
    // 9 then gives 128 * 1000 = 128000.
    v.bitRate = kBitRateTable[bitRateIndex][(versionCode & 1) * 4 + layerCode] * 1000;
    v.frequency = kSampleRateTable[sampleRateIndex][versionCode];
    // 99999 comes from the reserved sample-rate index. Zero comes from bit-rate index 0 or 15, or
    // from layer code 0, whose columns 0 and 4 are all zero.
    if (v.frequency == 99999 || v.bitRate == 0)
        return Outcome::Rejected;

    v.padding = (h2 & 0x02) != 0;
    v.privateBit = (h2 & 0x01) != 0;
    v.channelMode = static_cast<std::uint8_t>(h3 >> 6);
    v.channelModeExtention = static_cast<std::uint8_t>((h3 >> 4) & 0x03);
    v.copyright = (h3 & 0x08) != 0;
    v.original = (h3 & 0x04) != 0;
    v.emphasis = static_cast<std::uint8_t>(h3 & 0x03);

    if (kVersionText[versionCode][0] != '\0')
        v.versionText = kVersionText[versionCode];
    if (kLayerText[layerCode][0] != '\0')
        v.layerText = kLayerText[layerCode];

    // Only version code 1 reaches this line, since its sample-rate column is all zero. Failed
    // stops the whole search in AnalyseBuffer.
    if (v.frequency == 0)
        return Outcome::Failed;

    const double quotient = static_cast<double>(v.bitRate) / v.frequency;
    // Layer code 3 uses (12 * bitRate / frequency + padding) * 4; other layers use 144 * bitRate /
    // frequency with no padding. Example: 128000 / 44100 * 144 = 417.96, which becomes 417 after
    // truncation below.
    double length = layerCode == 3 ? (quotient * 12 + (v.padding ? 1 : 0)) * 4 : quotient * 144;

    v.channelModeText = kChannelModeText[v.channelMode];
    // Version codes below 3 here are 0 and 2. Joint stereo halves the truncated length once for
    // code 2 and twice for code 0; single channel halves it once. Example for code 0, joint
    // stereo: 100.5 becomes 50, then 25.
    if (v.channelMode == 1) {
        if (versionCode < 3)
            length = std::trunc(length) / 2;
        if (versionCode == 0)
            length = std::trunc(length) / 2;
    } else if (v.channelMode == 3 && versionCode < 3) {
        length = std::trunc(length) / 2;
    }

    v.emphasisText = kEmphasisText[v.emphasis];
    v.frameSize = static_cast<std::int32_t>(std::trunc(length));
    return Outcome::Accepted;
}

std::size_t NextSyncCandidate(const std::uint8_t* data, std::size_t size, std::size_t from,
                              bool* halfByte)
{
    if (size < 2)
        return size;
    std::size_t q = from;
#ifdef MP3HEADER_SSE2
    // Both tests need the low four bits of b[q] set and the top three bits of b[q+1] set;
    // that filter runs sixteen positions at a time and only its hits are examined one by one.
    const __m128i lowNibble = _mm_set1_epi8(static_cast<char>(0xF0));
    const __m128i topBits = _mm_set1_epi8(0x1F);
    const __m128i ones = _mm_set1_epi8(static_cast<char>(0xFF));
    const auto hits = [&](std::size_t at) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + 1));
        // OR-ing in the bits that do not matter makes a byte equal 0xFF only when the low nibble
        // of data[at+i] and the top three bits of data[at+i+1] are all set.
        const __m128i both = _mm_and_si128(_mm_or_si128(a, lowNibble), _mm_or_si128(b, topBits));
        return _mm_cmpeq_epi8(both, ones);
    };
    const auto examine = [&](std::size_t at, unsigned mask) -> std::size_t {
        while (mask != 0) {
            const std::size_t p = at + static_cast<std::size_t>(std::countr_zero(mask));
            if (IsCandidate(data + p, halfByte))
                return p;
            // This clears the lowest set bit, so positions are examined in ascending order and the
            // first real candidate wins.
            mask &= mask - 1;
        }
        return size;
    };
    // The second load of the last block reads up to data[q + 64], so q + 65 <= size keeps every
    // load inside the buffer.
    while (q + 65 <= size) {
        const __m128i h0 = hits(q);
        const __m128i h1 = hits(q + 16);
        const __m128i h2 = hits(q + 32);
        const __m128i h3 = hits(q + 48);
        const __m128i any = _mm_or_si128(_mm_or_si128(h0, h1), _mm_or_si128(h2, h3));
        if (_mm_movemask_epi8(any) != 0) {
            const __m128i blocks[4] = {h0, h1, h2, h3};
            for (std::size_t k = 0; k < 4; ++k) {
                const auto mask = static_cast<unsigned>(_mm_movemask_epi8(blocks[k]));
                const std::size_t found = examine(q + 16 * k, mask);
                if (found != size)
                    return found;
            }
        }
        q += 64;
    }
    // A single block reads up to data[q + 16].
    while (q + 17 <= size) {
        const std::size_t found = examine(q, static_cast<unsigned>(_mm_movemask_epi8(hits(q))));
        if (found != size)
            return found;
        q += 16;
    }
#endif
    // Covers the positions left after the SSE2 blocks, or the whole buffer without SSE2. The bound
    // keeps p[1] inside the buffer.
    for (; q + 1 < size; ++q) {
        if (IsCandidate(data + q, halfByte))
            return q;
    }
    return size;
}

bool AnalyseBuffer(const std::uint8_t* data, std::size_t size, std::int64_t fileSize,
                   DecodedValues& values)
{
    std::size_t q = 0;
    while (q + 1 < size) {
        bool halfByte = false;
        q = NextSyncCandidate(data, size, q, &halfByte);
        if (q >= size)
            break;
        // The whole bytes after the two sync bytes; a candidate whose three bytes are not all
        // inside the buffer ends the search.
        const std::size_t first = q + (halfByte ? 2 : 1);
        // The three header bytes must lie within data[0..size-1]. Example: a half-byte match at q
        // = size - 4 gives first = size - 2, so first + 2 = size and the search stops.
        if (first + 2 >= size)
            break;
        const Outcome outcome = DecodeCandidate(data[first], data[first + 1], data[first + 2], values);
        if (outcome == Outcome::Failed)
            break;
        if (outcome == Outcome::Rejected) {
            // Skipping five positions means no sync that starts within the next four bytes is
            // tried.
            q += 5;
            continue;
        }
        const unsigned sampleRateIndex = (data[first + 1] >> 2) & 0x03;
        if (values.frameSize != 0) {
            // Example: a 5,000,000-byte file with frameSize 417 gives 11990 frames, and 11990 /
            // 38.5 gives 311 seconds. The frame rate depends only on the sample-rate index, not on
            // the version.
            values.frames = RoundToInt32(static_cast<double>(fileSize) / values.frameSize);
            values.seconds = RoundToInt32(values.frames / kFrameRateTable[sampleRateIndex]);
        }
        break;
    }
    // A stopped search, a missing candidate or a zero frame size leaves seconds at 0, so the
    // result is false. An empty file is also false.
    return values.frequency != 99999 && values.bitRate != 0 && values.frequency != 0
        && fileSize != 0 && values.seconds != 0 && values.frameSize != 0;
}

} // namespace mp3header
