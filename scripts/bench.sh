#!/usr/bin/env bash
# Builds the benchmarks in Release (what they need is installed when missing) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
# TagLib is the analyser's peer; fuse3 and fusepy run the slow-volume stand-in; the windows'
# passes run under a real X server; perf profiles a figure that misses its aim.
scripts/deps.sh libtag1-dev pkg-config fuse3 python3-fusepy xvfb xauth linux-perf
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDUVORODE_BENCH=ON -DDUVORODE_TESTS=OFF
cmake --build build-bench --target bench_analyser bench_totalspass bench_readahead bench_folderlist bench_export bench_findmissing bench_duplicates duvorode -j2
build-bench/bin/bench_analyser
# Qt wants a private runtime folder under the X server.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" build-bench/bin/bench_totalspass
build-bench/bin/bench_readahead
build-bench/bin/bench_folderlist

# Peak memory of the program shown on a folder of 100,000 files, against the same program on a
# one-file folder; it is ended after it has listed the folder and counted its totals.
memory=$(mktemp -d)
mkdir -p "$memory/one" "$memory/big"
touch "$memory/one/track 000000.mp3"
(cd "$memory/big" && seq -f "track %06g.mp3" 0 99999 | xargs -d '\n' touch)
for folder in one big; do
    (cd "$memory/$folder" && HOME="$memory" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/time -f %M -o "$memory/$folder.rss" \
        timeout 15 "$OLDPWD/build-bench/bin/duvorode" >/dev/null 2>&1 || true)
done
path="$memory/big/track 000000.mp3"
# time notes the status timeout gave above the figure.
awk -v one="$(tail -n 1 "$memory/one.rss")" -v big="$(tail -n 1 "$memory/big.rss")" -v bytes="${#path}" 'BEGIN {
    per = (big - one) * 1024 / 100000; aim = 2 * bytes + 64
    printf "listed files: peak %d KB against %d KB for one file, %.0f bytes per file of %d path bytes; aim at most %d: %s\n",
           big, one, per, bytes, aim, per <= aim ? "met" : "NOT met" }'
rm -rf "$memory"
build-bench/bin/bench_export
build-bench/bin/bench_findmissing
build-bench/bin/bench_duplicates
