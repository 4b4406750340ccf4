#!/usr/bin/env bash
# Builds every fuzz target (the readers of outside files: element files in
# both layouts, the building data, RTF, the joist type file) with clang and
# runs each for the given number of seconds (default 20) from its seed corpus.
#   fuzz/run.sh [seconds]
# The libraries are built with the fuzzer's instrumentation too, so coverage
# reaches the readers. Per-input leak checks are off: Qt keeps caches alive
# between inputs, which would make every input a leak check.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
build="${FUZZ_BUILD:-build-fuzz}"
CC=clang CXX=clang++ cmake -S . -B "$build" -DVERICASTA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
cmake --build "$build" -j"$(nproc)" --target elementfile_records_fuzzer elementfile_tab_fuzzer datos_reader_fuzzer \
    rtf_reader_fuzzer fabrica_state_fuzzer joist_file_fuzzer

run() {
    local target="$1" seeds="$2" work extra=()
    [ -f "fuzz/${seeds}.dict" ] && extra=(-dict="fuzz/${seeds}.dict")
    work="$(mktemp -d)"
    cp fuzz/corpus/"$seeds"/* "$work"/
    echo "== $target: $seconds s"
    QT_QPA_PLATFORM=offscreen "$build/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
        -timeout=10 -detect_leaks=0 -artifact_prefix="$build/fuzz/$target-" "${extra[@]}" "$work"
    rm -rf "$work"
}

run elementfile_records_fuzzer elementfiles
run elementfile_tab_fuzzer elementfiles
run datos_reader_fuzzer datos
run rtf_reader_fuzzer rtf
run fabrica_state_fuzzer fabrica
run joist_file_fuzzer viguetas
