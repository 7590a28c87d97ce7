#!/usr/bin/env bash
# Builds the benchmarks in Release (TagLib is installed when missing) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! dpkg-query -W -f='${Status}' libtag1-dev 2>/dev/null | grep -q "ok installed"; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y --no-install-recommends libtag1-dev pkg-config
fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDUVORODE_BENCH=ON -DDUVORODE_TESTS=OFF
cmake --build build-bench --target bench_analyser bench_totalspass bench_readahead -j2
build-bench/bin/bench_analyser
build-bench/bin/bench_totalspass
# Drops the page cache for its cold runs where it may (as root), else says it could not.
build-bench/bin/bench_readahead
