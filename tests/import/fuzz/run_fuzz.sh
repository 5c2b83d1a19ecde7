#!/bin/sh
# Builds the fuzz program with clang in build-fuzz/ beside the normal build,
# seeds a corpus from the import fixtures and runs a fixed number of inputs
# from a fixed seed:  tests/import/fuzz/run_fuzz.sh [runs]  (default 200000).
set -eu
top=$(cd "$(dirname "$0")/../../.." && pwd)
runs=${1:-200000}
build=$top/build-fuzz
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRO_FUZZ=ON >/dev/null
cmake --build "$build" -j2 --target fuzz_import
corpus=$build/fuzz-corpus
mkdir -p "$corpus"
data=$top/tests/import/data
# The reader byte first: 0 FIT, 1 TCX, 2 GPX, 3 CSV.
for f in "$data"/*.fit; do { printf '\000'; cat "$f"; } > "$corpus/$(basename "$f")"; done
{ printf '\001'; head -c 12000 "$data/walk.tcx"; } > "$corpus/walk.tcx"
{ printf '\002'; head -c 12000 "$data/walk.gpx"; } > "$corpus/walk.gpx"
printf '\003Date,Sport,Distance,Time\n2024-01-01,Running,"5,5",0:25:00\n"a\nb";c\n' > "$corpus/log.csv"
cd "$build"
./tests/import/fuzz/fuzz_import -seed=1 -runs="$runs" -max_len=16384 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 "$corpus"
