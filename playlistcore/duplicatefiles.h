#pragma once

#include "duplicates.h"

#include <QtGlobal>

#include <functional>
#include <string>

// Looking at the files of a playlist's entries for the duplicate rules. Each file is opened
// as a regular file only, so a pipe or a device never holds a worker.

// The file's identity, size, tags and playing length; readable is false when path names no
// regular file that can be read. keepGoing false stops the reading of the tags.
EntryFacts InspectEntry(int row, const std::string& path, const std::function<bool()>& keepGoing = {});

// Files are digested in pieces of this size, so that a digest stopped after the first piece
// can be carried on later from there.
constexpr qint64 kDigestPiece = 256 * 1024;

// Carries the digest of path's bytes in *digest on from offset from (a multiple of the piece
// size, with *digest as it was there) to offset until or the file's end. keepGoing is told
// the bytes read after each piece; false from it stops the reading. False when the file cannot
// be read or the reading was stopped.
bool DigestFile(const std::string& path, qint64 from, qint64 until, ContentDigest* digest,
                const std::function<bool(qint64 bytes)>& keepGoing = {});

// The digest before any byte: where every file's digest starts.
ContentDigest InitialDigest();
