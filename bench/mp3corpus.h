#pragma once

// A tree of real MP3 files, Artist/Album/Track, made afresh for a benchmark: the audio is
// LAME output from the test fixtures, every file is distinct, and every third one opens with
// an ID3v2 tag long enough to carry its first frame past the 4 KiB an analyser reads.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

struct Mp3Corpus {
    std::filesystem::path root;
    std::vector<std::filesystem::path> albums;
    // Album by album, tracks in name order: the order a folder listing gives.
    std::vector<std::string> files;
    int taggedPastHead = 0;
};

namespace mp3corpus {

using Bytes = std::vector<unsigned char>;

inline Bytes Load(const std::filesystem::path& path)
{
    Bytes bytes;
    if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
        unsigned char block[8192];
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, in)) > 0;)
            bytes.insert(bytes.end(), block, block + got);
        std::fclose(in);
    }
    if (bytes.empty()) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(1);
    }
    return bytes;
}

// ID3v2.4 writes every size as four bytes of seven bits.
inline std::array<unsigned char, 4> Syncsafe(std::size_t value)
{
    return {static_cast<unsigned char>((value >> 21) & 0x7F), static_cast<unsigned char>((value >> 14) & 0x7F),
            static_cast<unsigned char>((value >> 7) & 0x7F), static_cast<unsigned char>(value & 0x7F)};
}

inline void AddFrame(Bytes& frames, const char (&id)[5], const Bytes& body)
{
    frames.insert(frames.end(), id, id + 4);
    const auto size = Syncsafe(body.size());
    frames.insert(frames.end(), size.begin(), size.end());
    frames.insert(frames.end(), {0, 0});
    frames.insert(frames.end(), body.begin(), body.end());
}

// A title and a private frame of 4.2 to 12 KiB of noise, as cover art would weigh.
inline Bytes LongTag(const std::string& title, std::mt19937& random)
{
    Bytes frames;
    Bytes text{3};   // UTF-8
    text.insert(text.end(), title.begin(), title.end());
    AddFrame(frames, "TIT2", text);
    const std::string owner = "bench@duvorode";
    Bytes noise(owner.begin(), owner.end());
    noise.push_back(0);
    const std::size_t length = 4300 + random() % 8000;
    // Bytes below 0xFF, so no frame sync hides in the noise.
    for (std::size_t i = 0; i < length; ++i)
        noise.push_back(static_cast<unsigned char>(random() % 0xFF));
    AddFrame(frames, "PRIV", noise);
    const auto size = Syncsafe(frames.size());
    Bytes tag{'I', 'D', '3', 4, 0, 0, size[0], size[1], size[2], size[3]};
    tag.resize(tag.size() + frames.size());
    std::copy(frames.begin(), frames.end(), tag.end() - static_cast<std::ptrdiff_t>(frames.size()));
    return tag;
}

// The 128-byte trailer whose title makes each file's bytes its own.
inline Bytes Trailer(const std::string& title)
{
    Bytes trailer(128, 0);
    trailer[0] = 'T';
    trailer[1] = 'A';
    trailer[2] = 'G';
    for (std::size_t i = 0; i < title.size() && i < 30; ++i)
        trailer[3 + i] = static_cast<unsigned char>(title[i]);
    trailer[127] = 255;   // no genre
    return trailer;
}

inline void Write(const std::filesystem::path& path, const Bytes& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (fd < 0 || ::close(fd) != 0 || !ok) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

} // namespace mp3corpus

// artists x albums x tracks files under root, from the fixture files named in sources.
inline Mp3Corpus MakeMp3Corpus(const std::filesystem::path& root, const std::vector<std::filesystem::path>& sources,
                               int artists, int albums, int tracks)
{
    using namespace mp3corpus;
    std::vector<Bytes> audio;
    for (const std::filesystem::path& source : sources)
        audio.push_back(Load(source));
    std::mt19937 random(1217);
    Mp3Corpus corpus;
    corpus.root = root;
    int n = 0;
    for (int artist = 1; artist <= artists; ++artist) {
        for (int album = 1; album <= albums; ++album) {
            char folderName[32];
            std::snprintf(folderName, sizeof folderName, "Album %02d", album);
            char artistName[32];
            std::snprintf(artistName, sizeof artistName, "Artist %03d", artist);
            const std::filesystem::path folder = root / artistName / folderName;
            std::filesystem::create_directories(folder);
            corpus.albums.push_back(folder);
            for (int track = 1; track <= tracks; ++track, ++n) {
                const std::string title = std::string(artistName) + " " + std::to_string(album) + "/" + std::to_string(track);
                Bytes bytes;
                if (n % 3 == 1) {
                    bytes = LongTag(title, random);
                    ++corpus.taggedPastHead;
                }
                const Bytes& source = audio[static_cast<std::size_t>(n) % audio.size()];
                for (int copies = 1 + static_cast<int>(random() % 4); copies > 0; --copies)
                    bytes.insert(bytes.end(), source.begin(), source.end());
                const Bytes trailer = Trailer(title);
                bytes.insert(bytes.end(), trailer.begin(), trailer.end());
                char name[32];
                std::snprintf(name, sizeof name, "%02d Track.mp3", track);
                Write(folder / name, bytes);
                corpus.files.push_back((folder / name).string());
            }
        }
    }
    return corpus;
}
