// Files per second of the analyser against the bare file access it cannot beat and against
// TagLib's MPEG reader, plus the header search against memchr, all measured in one run.
#include "benchsupport.h"
#include "clsMP3time.h"
#include "internal/mp3header.h"

#include <mpegfile.h>
#include <mpegproperties.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// 10,000 files per pass; kRounds is BestSeconds' default for the search timings, kFileRounds the
// interleaved passes over the files.
constexpr int kFiles = 10000;
constexpr int kRounds = 3;
constexpr int kFileRounds = 5;

double BestSeconds(const std::function<void()>& run, int rounds = kRounds)
{
    // Starts above any real duration so the first round's time always replaces it; the smallest of
    // the values Seconds gives is kept.
    double best = 1e300;
    for (int round = 0; round < rounds; ++round)
        best = std::min(best, Seconds(run));
    return best;
}

// MPEG-1 Layer III 128 kbit/s 44100 Hz frames of 417 bytes, a little over a second of them.
std::vector<std::string> MakeCorpus(const std::filesystem::path& folder)
{
    std::vector<char> frame(417, '\0');
    const unsigned char header[4] = {0xFF, 0xFB, 0x90, 0x64};
    std::memcpy(frame.data(), header, sizeof header);
    std::vector<char> content;
    // 48 frames of 417 bytes make 20,016 bytes per file, the size printed in the summary.
    for (int i = 0; i < 48; ++i)
        content.insert(content.end(), frame.begin(), frame.end());
    std::vector<std::string> paths;
    paths.reserve(kFiles);
    for (int i = 0; i < kFiles; ++i) {
        const std::string path = (folder / ("track" + std::to_string(i) + ".mp3")).string();
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr || std::fwrite(content.data(), 1, content.size(), file) != content.size()) {
            std::perror(path.c_str());
            // Exits without removing the temporary folder made so far.
            std::exit(1);
        }
        std::fclose(file);
        paths.push_back(path);
    }
    return paths;
}

long Refresh(const std::vector<std::string>& paths)
{
    long total = 0;
    // One analyser is reused for every file, switched with FileName before each refresh.
    clsMP3time analyser;
    for (const std::string& path : paths) {
        analyser.FileName(path);
        // Only files that refresh successfully add their seconds, so a file that fails to read
        // counts zero.
        if (analyser.refresh())
            total += analyser.seconds();
    }
    return total;
}

long TagLibRead(const std::vector<std::string>& paths)
{
    long total = 0;
    for (const std::string& path : paths) {
        TagLib::MPEG::File file(path.c_str(), true, TagLib::AudioProperties::Fast);
        if (const TagLib::AudioProperties* properties = file.audioProperties())
            total += properties->lengthInSeconds() + properties->bitrate();
    }
    return total;
}

} // namespace

int main()
{
    // mkdtemp rewrites the trailing XXXXXX in place, which is why the pattern is a writable array
    // and not a literal.
    char pattern[] = "/tmp/duvorode-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path folder(pattern);
    const std::vector<std::string> paths = MakeCorpus(folder);

    // Warm the cache and check that all three readers see the same files as valid.
    const long floorCheck = Floor(paths);
    const long refreshCheck = Refresh(paths);
    const long taglibCheck = TagLibRead(paths);
    // The analyser must count each file as exactly one second, giving a total of kFiles; the other
    // two readers need only a nonzero total.
    if (floorCheck == 0 || refreshCheck != kFiles || taglibCheck == 0) {
        std::fprintf(stderr, "corpus not read as expected (%ld, %ld, %ld)\n", floorCheck, refreshCheck, taglibCheck);
        return 1;
    }

    // Rounds interleave the three readers so that load from elsewhere hits them alike.
    long sink = 0;
    double floorTime = 1e300;
    double refreshTime = 1e300;
    double taglibTime = 1e300;
    for (int round = 0; round < kFileRounds; ++round) {
        // Each reader gets one timed pass per round; the minimum over the kFileRounds rounds is
        // its best time.
        floorTime = std::min(floorTime, BestSeconds([&] { sink += Floor(paths); }, 1));
        refreshTime = std::min(refreshTime, BestSeconds([&] { sink += Refresh(paths); }, 1));
        taglibTime = std::min(taglibTime, BestSeconds([&] { sink += TagLibRead(paths); }, 1));
    }
    Keep(sink);

    // Files per second from the best time: 10,000 files in 0.05 s gives 200,000 files/s.
    const double floorRate = kFiles / floorTime;
    const double refreshRate = kFiles / refreshTime;
    const double taglibRate = kFiles / taglibTime;
    std::printf("corpus: %d files of %zu bytes, warm cache, best of %d rounds\n", kFiles,
                static_cast<std::size_t>(48 * 417), kFileRounds);
    std::printf("(a) floor (open, read 4096, fstat, close): %10.0f files/s\n", floorRate);
    std::printf("(b) clsMP3time refresh:                    %10.0f files/s\n", refreshRate);
    std::printf("(c) TagLib MPEG audio properties:          %10.0f files/s\n", taglibRate);
    std::printf("(b)/(a) = %.2f   (aim >= 0.6)\n", refreshRate / floorRate);
    std::printf("(b)/(c) = %.2f   (aim >= 4)\n", refreshRate / taglibRate);

    // A 4096-byte buffer with no sync candidate and no 0xFF byte: both scans run to the end.
    std::vector<std::uint8_t> buffer(4096);
    // A fixed seed gives the same buffer on every run, so scan timings are comparable between
    // runs.
    std::mt19937 random(12345);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // Redraws any 0xFF and any byte of 0xE0 or more that follows a byte whose low nibble is
        // 0xF, so neither byte-aligned nor half-byte sync patterns remain.
        do
            buffer[i] = static_cast<std::uint8_t>(random());
        while (buffer[i] == 0xFF || (i > 0 && (buffer[i - 1] & 0x0F) == 0x0F && buffer[i] >= 0xE0));
    }
    bool halfByte = false;
    // NextSyncCandidate returning the buffer's size means it found nothing, so the test confirms
    // both searches scan all 4096 bytes.
    if (mp3header::NextSyncCandidate(buffer.data(), buffer.size(), 0, &halfByte) != buffer.size()
        || std::memchr(buffer.data(), 0xFF, buffer.size()) != nullptr) {
        std::fprintf(stderr, "search buffer holds a sync\n");
        return 1;
    }
    constexpr int kScans = 200000;
    std::size_t found = 0;
    const double searchTime = BestSeconds([&] {
        for (int i = 0; i < kScans; ++i) {
            Keep(buffer);
            // found accumulates results so the calls are not dropped; halfByte is reused across
            // scans.
            found += mp3header::NextSyncCandidate(buffer.data(), buffer.size(), 0, &halfByte);
        }
    });
    const double memchrTime = BestSeconds([&] {
        for (int i = 0; i < kScans; ++i) {
            Keep(buffer);
            found += std::memchr(buffer.data(), 0xFF, buffer.size()) == nullptr ? 1 : 0;
        }
    });
    Keep(found);
    // Per-scan nanoseconds: 0.1 s for 200,000 scans is 500 ns.
    std::printf("header search over 4096 bytes: %8.1f ns   memchr: %8.1f ns   ratio %.2f   (aim <= 10)\n",
                searchTime / kScans * 1e9, memchrTime / kScans * 1e9, searchTime / memchrTime);

    // Only reached on success; the early returns above leave the corpus folder behind.
    std::filesystem::remove_all(folder);
    return 0;
}
