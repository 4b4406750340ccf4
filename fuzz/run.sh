#!/usr/bin/env bash
# Builds every fuzz target (one per reader of outside files, see
# fuzz/CMakeLists.txt) with clang and runs each from its seeds, with leak
# detection on.
#   fuzz/run.sh [seconds]
# Each target that reads a whole window's worth of data gets `seconds`
# (default 20); the small line readers, quick to cover, a quarter of it.
# FUZZ_JOBS targets run at a time (default 2, one per core of a small CI
# machine), longest first, so the stage takes about (5 + 5 / 4) x seconds / 2
# plus start-up: about a minute and a half at 20 seconds. The libraries are
# built with the fuzzer's instrumentation too, so coverage reaches the readers.
#
# Seeds: fuzz/corpus/<reader>/ and the fixtures of tests/fixtures/readers/;
# the element-window target writes its own (one file per window and layout).
# A finding is kept as build-fuzz/fuzz/<target>-<kind>-<hash>; the script
# then shows the target's log and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
build="${FUZZ_BUILD:-build-fuzz}"
jobs="${FUZZ_JOBS:-2}"
short=$(( seconds > 3 ? seconds / 4 : 1 ))

# -O1 with line tables only: the usual fuzzing build, and much quicker to
# compile than full debug information; reports still name file and line.
CC=clang CXX=clang++ cmake -S . -B "$build" -DVERICASTA_FUZZ=ON -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -gline-tables-only" >/dev/null
cmake --build "$build" -j"${FUZZ_BUILD_JOBS:-$(nproc)}" --target fuzzers

# target, seconds, seed files and folders ("-" for none), longest first.
targets=(
    "element_windows_fuzzer $seconds -"
    "elementfile_reader_fuzzer $seconds fuzz/corpus/elementfiles tests/fixtures/readers/elementfiles tests/fixtures/elementfiles"
    "datos_reader_fuzzer $seconds fuzz/corpus/datos tests/fixtures/readers/datos"
    "rtf_reader_fuzzer $seconds fuzz/corpus/rtf"
    "fabrica_state_fuzzer $seconds fuzz/corpus/fabrica"
    "lngforms_reader_fuzzer $short tests/fixtures/readers/lngforms lng/Español/LngForms.txt"
    "descr_reader_fuzzer $short tests/fixtures/readers/descr"
    "msgvericasta_reader_fuzzer $short tests/fixtures/readers/msgvericasta"
    "infover_reader_fuzzer $short tests/fixtures/readers/infover"
    "joist_file_fuzzer $short fuzz/corpus/viguetas"
    "slab_catalogue_fuzzer $short fuzz/corpus/forjados examples/Catalogos-ejemplo"
)

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
# Qt makes a runtime folder in the temporary folder when none is set; the
# targets get one here, so that the stage leaves nothing behind.
mkdir -m 700 "$logs/runtime"

run() {
    local target="$1" time="$2" work n=0 extra=()
    shift 2
    work="$logs/$target.corpus"
    mkdir -p "$work"
    for seed in "$@"; do
        [ "$seed" = "-" ] && continue
        while IFS= read -r -d '' f; do
            n=$((n + 1))
            cp "$f" "$work/seed-$n"
        done < <(find "$seed" -type f -print0)
    done
    [ -f "fuzz/${target%_fuzzer}.dict" ] && extra=(-dict="fuzz/${target%_fuzzer}.dict")
    FUZZ_SEED_DIR="$work" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$logs/runtime" "$build/fuzz/$target" -max_total_time="$time" \
        -rss_limit_mb=2048 -timeout=10 -detect_leaks=1 -artifact_prefix="$build/fuzz/$target-" \
        "${extra[@]}" "$work" >"$logs/$target.log" 2>&1
}

start=$SECONDS
for entry in "${targets[@]}"; do
    # shellcheck disable=SC2086
    set -- $entry
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    echo "== $1: $2 s"
    ( if run "$@"; then echo 0; else echo $?; fi >"$logs/$1.rc" ) &
done
wait

failed=0
for entry in "${targets[@]}"; do
    set -- $entry
    rc="$(cat "$logs/$1.rc" 2>/dev/null || echo 1)"
    runs="$(grep -o 'Done [0-9]* runs' "$logs/$1.log" | tail -1 || true)"
    if [ "$rc" = 0 ]; then
        echo "ok   $1 (${runs:-no runs})"
    else
        echo "FAIL $1: exit $rc"
        tail -n 60 "$logs/$1.log"
        failed=1
    fi
done
echo "fuzz stage: $((SECONDS - start)) s"
exit "$failed"
