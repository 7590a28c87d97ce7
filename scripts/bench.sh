#!/usr/bin/env bash
# Builds the benchmarks in Release (what they need is installed when missing) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
# TagLib is the analyser's peer; fuse3 and fusepy run the slow-volume stand-in; the windows'
# passes run under a real X server; perf profiles a figure that misses its aim.
scripts/deps.sh libtag1-dev pkg-config fuse3 python3-fusepy xvfb xauth linux-perf
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDUVORODE_BENCH=ON -DDUVORODE_TESTS=OFF
cmake --build build-bench --target bench_analyser bench_totalspass bench_readahead bench_folderlist bench_export bench_findmissing bench_duplicates -j2
build-bench/bin/bench_analyser
# Qt wants a private runtime folder under the X server.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" build-bench/bin/bench_totalspass
build-bench/bin/bench_readahead
build-bench/bin/bench_folderlist
build-bench/bin/bench_export
build-bench/bin/bench_findmissing
build-bench/bin/bench_duplicates
