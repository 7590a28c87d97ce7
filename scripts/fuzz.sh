#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it; the first argument is the run time in seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-180}"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDUVORODE_FUZZ=ON -DDUVORODE_TESTS=OFF
cmake --build build-fuzz --target fuzz_analyser -j2
mkdir -p build-fuzz/corpus
# Seed with the real encoder output, each behind an 8-byte file length.
for f in tests/analysis/fixtures/*.mp3; do
  { printf '\x00\x00\x40\x00\x00\x00\x00\x00'; head -c 4096 "$f"; } > "build-fuzz/corpus/$(basename "$f").seed"
done
build-fuzz/bin/fuzz_analyser -artifact_prefix=build-fuzz/ -max_len=4200 -max_total_time="$seconds" -print_final_stats=1 build-fuzz/corpus
