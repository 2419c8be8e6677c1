#!/usr/bin/env bash
# scripts/bench.sh [benchmark arguments]
# Builds (the same build folder and type as ./test.sh) and runs the
# benchmarks, with a private PostgreSQL server started as ./test.sh does, so
# the database benchmarks print their figure for both engines.
# LAVRIX_BENCH=datamodule_open runs only bench/datamodule_open.cpp.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LAVRIX_BUILD_DIR:-$root/build/test}"
"$root/scripts/build.sh" "$build" RelWithDebInfo

pgdir="$(mktemp -d /tmp/lavrix-pg.XXXXXX)"
trap '"$root/scripts/pg-test-server.sh" stop "$pgdir"' EXIT
if ! "$root/scripts/pg-test-server.sh" start "$pgdir"; then
  echo "O servidor PostgreSQL de teste não iniciou:" >&2
  cat "$pgdir"/*.log >&2 || true
  exit 1
fi
export LAVRIX_TEST_PGHOST="$pgdir" LAVRIX_TEST_PGPORT=5432 LAVRIX_TEST_PGUSER=postgres
export QT_QPA_PLATFORM=offscreen
# The folder also holds each program's bench_*_autogen folder: only the
# programs run.
status=0
for b in "$build"/bench/bench_${LAVRIX_BENCH:-*}; do
  [[ -f "$b" && -x "$b" ]] || continue
  echo "== $(basename "$b")"
  "$b" "$@" || { echo "$(basename "$b") falhou (saída $?)" >&2; status=1; }
done
exit "$status"
