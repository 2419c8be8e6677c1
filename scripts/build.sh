#!/usr/bin/env bash
# scripts/build.sh BUILD_DIR BUILD_TYPE [extra cmake args]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; type="$2"; shift 2
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
# The targets share precompiled headers: without this sloppiness ccache
# counts every compile that includes one as uncacheable.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
cmake --build "$dir" --parallel "${LAVRIX_JOBS:-$(nproc)}"
