#!/usr/bin/env bash
# Builds the benchmarks in Release (TagLib and an X server are installed when missing) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=()
dpkg-query -W -f='${Status}' libtag1-dev 2>/dev/null | grep -q "ok installed" || missing+=(libtag1-dev pkg-config)
command -v xvfb-run >/dev/null || missing+=(xvfb xauth)
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDUVORODE_BENCH=ON -DDUVORODE_TESTS=OFF
cmake --build build-bench --target bench_analyser bench_totalspass bench_readahead -j2
build-bench/bin/bench_analyser
# The windows' passes run under a real X server; Qt wants a private runtime folder there.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" build-bench/bin/bench_totalspass
# Drops the page cache for its cold runs where it may (as root), else says it could not.
build-bench/bin/bench_readahead
