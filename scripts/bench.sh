#!/usr/bin/env bash
# Builds the benchmarks in Release (what they need is installed when missing) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
# TagLib is the analyser's peer; fuse3 and fusepy run the slow-volume stand-in.
missing=()
for p in libtag1-dev pkg-config fuse3 python3-fusepy; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDUVORODE_BENCH=ON -DDUVORODE_TESTS=OFF
cmake --build build-bench --target bench_analyser bench_totalspass bench_readahead -j2
build-bench/bin/bench_analyser
build-bench/bin/bench_totalspass
# Drops the page cache for its cold runs where it may (as root), else says it could not.
build-bench/bin/bench_readahead
