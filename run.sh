#!/usr/bin/env bash
# Builds Lavrix (release) and starts it on the embedded database. With
# QT_QPA_PLATFORM=offscreen it runs headless.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
scripts/install-deps.sh
scripts/build.sh "$root/build/release" Release -DLAVRIX_TESTS=OFF -DLAVRIX_BENCH=OFF
exec "$root/build/release/bin/lavrix" --embedded "$@"
