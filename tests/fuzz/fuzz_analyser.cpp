// Feeds arbitrary bytes and file lengths to the header search and decoding, and checks the
// vectorised search against a position-by-position walk of the same rules.
#include "internal/mp3header.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

std::int32_t Whole(double value)
{
    const double r = std::nearbyint(value);
    return r >= 2147483647.0 ? 2147483647 : r < -2147483648.0 ? -2147483647 - 1 : static_cast<std::int32_t>(r);
}

bool ReferenceAnalyse(const std::uint8_t* b, std::size_t n, std::int64_t fileSize, mp3header::DecodedValues& v)
{
    std::size_t q = 0;
    // The n >= 2 test keeps n - 2 from wrapping below zero for an empty or one-byte input.
    while (n >= 2 && q <= n - 2) {
        std::size_t first = 0;
        // A candidate is either a 0xFF byte followed by a byte with its top three bits set, or the
        // same bits starting half a byte later; first is then the index of the next header byte.
        if (b[q] == 0xFF && (b[q + 1] & 0xE0) == 0xE0) {
            first = q + 1;
        } else {
            const unsigned s1 = (b[q] & 0x0Fu) * 16 + (b[q + 1] >> 4);
            const unsigned s2 = (b[q + 1] & 0x0Fu) * 16;  // the high bits of b[q+2] cannot reach 0xE0
            if (s1 == 0xFF && (s2 & 0xE0) == 0xE0)
                first = q + 2;
        }
        if (first == 0) {
            ++q;
            continue;
        }
        // The three header bytes at first, first + 1 and first + 2 must all lie inside the buffer.
        if (first + 2 >= n)
            break;
        // One candidate decoded on its own buffer: the search's answer must match.
        const std::uint8_t header[3] = {b[first], b[first + 1], b[first + 2]};
        // The copy is always assigned back, so whatever DecodeCandidate left in it stays in v even
        // when it rejects the candidate.
        mp3header::DecodedValues probe = v;
        const auto outcome = mp3header::DecodeCandidate(header[0], header[1], header[2], probe);
        v = probe;
        if (outcome == mp3header::Outcome::Failed)
            break;
        if (outcome == mp3header::Outcome::Rejected) {
            // A rejected candidate moves the walk five positions on, not one.
            q += 5;
            continue;
        }
        // With fileSize 4096, frameSize 417 and rate index 1 (about 41.67): frames = Whole(9.82) =
        // 10, seconds = Whole(0.24) = 0, so the result is false.
        if (v.frameSize != 0) {
            const double frameRate[4] = {38.5, 48000.0 / 1152.0, 27.8, 0.0};
            v.frames = Whole(static_cast<double>(fileSize) / v.frameSize);
            v.seconds = Whole(v.frames / frameRate[(header[1] >> 2) & 3]);
        }
        break;
    }
    return v.frequency != 99999 && v.bitRate != 0 && v.frequency != 0 && fileSize != 0 && v.seconds != 0
        && v.frameSize != 0;
}

// The texts are compared by content, so equal texts held in different places still count as the
// same.
bool Same(const mp3header::DecodedValues& a, const mp3header::DecodedValues& b)
{
    return std::strcmp(a.emphasisText, b.emphasisText) == 0 && std::strcmp(a.channelModeText, b.channelModeText) == 0
        && std::strcmp(a.layerText, b.layerText) == 0 && std::strcmp(a.versionText, b.versionText) == 0
        && a.frequency == b.frequency && a.bitRate == b.bitRate && a.frames == b.frames && a.frameSize == b.frameSize
        && a.seconds == b.seconds && a.emphasis == b.emphasis && a.channelModeExtention == b.channelModeExtention
        && a.channelMode == b.channelMode && a.layer == b.layer && a.version == b.version && a.original == b.original
        && a.crcProtected == b.crcProtected && a.copyright == b.copyright && a.privateBit == b.privateBit
        && a.padding == b.padding;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::int64_t fileSize = 4096;
    // The first eight bytes, in host byte order, give the file size; shorter inputs keep 4096 and
    // use every byte as the buffer.
    if (size >= 8) {
        std::memcpy(&fileSize, data, 8);
        data += 8;
        size -= 8;
    }
    // A copy of exactly the input's length, so that any read past the end trips AddressSanitizer.
    auto* buffer = static_cast<std::uint8_t*>(std::malloc(size == 0 ? 1 : size));
    if (size != 0)
        std::memcpy(buffer, data, size);

    mp3header::DecodedValues fast;
    const bool fastOk = mp3header::AnalyseBuffer(buffer, size, fileSize, fast);
    mp3header::DecodedValues reference;
    const bool referenceOk = ReferenceAnalyse(buffer, size, fileSize, reference);
    // Both searches must agree on success and on every decoded field.
    if (fastOk != referenceOk || !Same(fast, reference))
        std::abort();
    if (fastOk && (fast.seconds == 0 || fast.frameSize <= 0))
        std::abort();
    std::free(buffer);
    return 0;
}
