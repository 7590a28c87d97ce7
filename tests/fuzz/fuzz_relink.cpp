// Feeds the repair matcher missing entries, found files and the playlist's paths made from a
// few folder and file names, each list in an order the input chooses, and checks the outcome
// against a plain reading of the rules and against the same input in another order.
#include "relink.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_at >= m_size; }
    unsigned next() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// A path of up to three folders from a small set, so that folders are often shared.
std::string MakePath(Bytes& in, bool windows)
{
    static const char* const folders[] = {"A", "B", "Album", "Other", "x", "First Light"};
    static const char* const files[] = {"a.mp3", "b.mp3", "x.mp3"};
    const char separator = windows ? '\\' : '/';
    std::string path = windows ? "C:" : "";
    const unsigned depth = in.next() % 4;
    for (unsigned i = 0; i < depth; ++i)
        path += separator + std::string(folders[in.next() % 6]);
    return path + separator + files[in.next() % 3];
}

enum class Verdict { NotFound, Tie, Taken, Relinked };

struct Expected {
    Verdict verdict = Verdict::NotFound;
    std::string file;
    int shared = -1;
};

// The rules as written: the best score among the distinct files of the name, a tie at it
// decides nothing, a named file is never given, and a file several old paths would take goes
// to the single one it fits best.
std::map<std::string, Expected> Reference(const std::vector<MissingEntry>& missing, const FoundFiles& found,
                                          const FileNames& named)
{
    std::map<std::string, Expected> own;
    for (const MissingEntry& entry : missing) {
        Expected e;
        const std::vector<std::string> parts = OldPathParts(entry.path);
        const auto hit = parts.empty() ? found.end() : found.find(parts.back());
        if (hit != found.end() && !hit->second.empty()) {
            const std::set<std::string> files(hit->second.begin(), hit->second.end());
            for (const std::string& file : files)
                e.shared = std::max(e.shared, SharedTrailingFolders(entry.path, file));
            std::vector<std::string> best;
            for (const std::string& file : files)
                if (SharedTrailingFolders(entry.path, file) == e.shared)
                    best.push_back(file);
            if (best.size() > 1) {
                e.verdict = Verdict::Tie;
            } else {
                e.file = best.front();
                e.verdict = named.count(e.file) > 0 ? Verdict::Taken : Verdict::Relinked;
            }
        }
        own[entry.path] = e;
    }
    std::map<std::string, Expected> result = own;
    for (auto& [path, e] : result) {
        if (e.verdict != Verdict::Relinked)
            continue;
        int top = -1;
        int atTop = 0;
        for (const auto& [otherPath, other] : own) {
            if (other.verdict != Verdict::Relinked || other.file != e.file)
                continue;
            if (other.shared > top) {
                top = other.shared;
                atTop = 1;
            } else if (other.shared == top) {
                ++atTop;
            }
        }
        if (e.shared < top || atTop > 1)
            e.verdict = Verdict::Taken;
    }
    return result;
}

void Check(const std::vector<MissingEntry>& missing, const FindOutcome& outcome,
           const std::map<std::string, Expected>& expected)
{
    std::map<int, std::pair<Verdict, std::string>> got;
    for (const Relink& r : outcome.relinked) {
        if (!got.emplace(r.row, std::make_pair(Verdict::Relinked, r.path)).second)
            std::abort();
    }
    for (const MissingEntry& e : outcome.ambiguous)
        if (!got.emplace(e.row, std::make_pair(Verdict::Tie, std::string())).second)
            std::abort();
    for (const MissingEntry& e : outcome.taken)
        if (!got.emplace(e.row, std::make_pair(Verdict::Taken, std::string())).second)
            std::abort();
    for (const MissingEntry& e : outcome.notFound)
        if (!got.emplace(e.row, std::make_pair(Verdict::NotFound, std::string())).second)
            std::abort();
    if (got.size() != missing.size())
        std::abort();
    for (const MissingEntry& entry : missing) {
        const Expected& e = expected.at(entry.path);
        const auto& [verdict, file] = got.at(entry.row);
        if (verdict != e.verdict || (verdict == Verdict::Relinked && file != e.file))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    const bool windows = in.next() % 4 == 0;
    std::vector<MissingEntry> missing;
    const unsigned entries = 1 + in.next() % 6;
    for (unsigned i = 0; i < entries; ++i)
        missing.push_back({static_cast<int>(i), MakePath(in, windows)});
    FoundFiles found;
    std::vector<std::string> files;
    const unsigned count = in.next() % 10;
    for (unsigned i = 0; i < count; ++i) {
        std::string file = "/m" + MakePath(in, false);
        found[OldPathParts(file).back()].push_back(file);
        files.push_back(std::move(file));
    }
    FileNames named;
    for (const std::string& file : files)
        if (in.next() % 5 == 0)
            named.insert(file);
    const std::map<std::string, Expected> expected = Reference(missing, found, named);
    Check(missing, MatchMissing(missing, found, named), expected);

    // The same search with the files found and the entries asked in another order.
    FoundFiles shuffled = found;
    for (auto& [name, list] : shuffled)
        for (std::size_t i = list.size(); i > 1; --i)
            std::swap(list[i - 1], list[in.next() % i]);
    std::vector<MissingEntry> reordered = missing;
    for (std::size_t i = reordered.size(); i > 1; --i)
        std::swap(reordered[i - 1], reordered[in.next() % i]);
    Check(reordered, MatchMissing(reordered, shuffled, named), expected);
    return 0;
}
