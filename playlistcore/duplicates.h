#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Finding the entries of a playlist that hold the same track: the rules, free of files and
// threads. The files are looked at by duplicatefiles.h, on the worker threads of duplicatesjob.h.

enum class DuplicateKind {
    SameFile,       // the same file, under one path or several (links)
    SameContent,    // different files of equal size and digest
    SameTags,       // equal title and artist, lengths within the tolerance
};

// Rows of one playlist, ascending: the first is the copy that stays.
struct DuplicateGroup {
    DuplicateKind kind = DuplicateKind::SameFile;
    std::vector<int> rows;
    bool operator==(const DuplicateGroup&) const = default;
};

// A 128-bit digest of a file's bytes.
struct ContentDigest {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    bool operator==(const ContentDigest&) const = default;
};

// What was learnt of one entry's file.
struct EntryFacts {
    int row = -1;
    bool readable = false;   // false for a missing entry: no file, not a regular file, unreadable
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    // Known only for files that share their size with another file.
    std::optional<ContentDigest> digest;
    QString title;
    QString artist;
    int lengthMs = -1;       // -1 when unknown
};

// Two tagged lengths closer than this, or as close, play alike.
constexpr int kLengthToleranceMs = 1000;

// The form of a title or an artist that matching compares: compatibility forms folded
// (NFKC), letter case folded, runs of white space made one space and trimmed at both ends.
QString TagMatchKey(const QString& text);

// The readable entries that must be digested: those whose file is of a size, above zero,
// that another readable file of the playlist has too. One index into facts per file.
std::vector<std::size_t> EntriesToDigest(const std::vector<EntryFacts>& facts);

// Groups of entries naming the same file (SameFile, also when one path stands twice), then
// of different files with equal size and digest (SameContent; an empty file holds no audio
// and is matched only by itself), then of entries that none of those groups make later copies
// and whose title and artist keys are equal and non-empty with known lengths within the
// tolerance of the group's shortest (SameTags). Missing entries are in none. Groups come in
// the order of their first rows.
std::vector<DuplicateGroup> GroupDuplicates(const std::vector<EntryFacts>& facts);

// The rows "Remove Later Copies" removes for the groups chosen: each group's rows but its
// first, ascending, each once.
std::vector<int> LaterCopies(const std::vector<DuplicateGroup>& groups, const std::vector<bool>& chosen = {});

// The groups with only the rows that still name the path they named when searched (searched
// and now are the playlist's paths then and now, by row); groups left with one row go.
std::vector<DuplicateGroup> StillStanding(const std::vector<DuplicateGroup>& groups,
                                          const std::vector<std::string>& searched,
                                          const std::vector<std::string>& now);
