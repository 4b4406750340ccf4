#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_packages
# Optimised without debug information: much quicker to build. The
# benchmarks are built too, not run: one that no longer builds fails here.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DVERICASTA_BENCH=ON
cmake --build build -j"$(nproc)"
# The readers of outside files under the fuzzer: 20 seconds for each target
# that reads a window's data, half for the line readers, two at a time.
bash fuzz/run.sh 20
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 300
