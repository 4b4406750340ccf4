#!/usr/bin/env bash
# Installs what the build needs, builds the program and starts it. Without
# arguments it opens a fresh copy of the example version-3 project, in a
# scratch working folder, ready for "CONVERTIR"; arguments are passed on.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_packages
# Optimised without debug information: much quicker to build.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
cmake --build build -j"$(nproc)" --target vericasta
if [ "$#" -eq 0 ]; then
    scratch="$(mktemp -d "${TMPDIR:-/tmp}/vericasta-ejemplo.XXXXXX")"
    cp -r examples/Obra-ejemplo "$scratch/"
    set -- "$scratch/Obra-ejemplo/DESCR.~CE"
    echo "Example project copied to $scratch/Obra-ejemplo"
    # The copy stays there: this path opens it again, converted or not.
    printf 'To open this copy again: bash scripts/run.sh %q\n' "$1"
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a build/app/vericasta "$@"
fi
exec build/app/vericasta "$@"
