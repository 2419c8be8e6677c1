#!/usr/bin/env bash
# scripts/build.sh BUILD_DIR BUILD_TYPE [extra cmake args]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; type="$2"; shift 2
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
cmake --build "$dir" --parallel "${LAVRIX_JOBS:-$(nproc)}"
