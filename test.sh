#!/usr/bin/env bash
# Installs what is missing, builds, starts a private PostgreSQL server and
# runs the whole test suite on both engines (SQLite and PostgreSQL).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
scripts/install-deps.sh
build="${LAVRIX_BUILD_DIR:-$root/build/test}"
inicio=$SECONDS
scripts/build.sh "$build" RelWithDebInfo
tempo_build=$((SECONDS - inicio))

pgdir="$(mktemp -d /tmp/lavrix-pg.XXXXXX)"
trap 'scripts/pg-test-server.sh stop "$pgdir"' EXIT
if ! scripts/pg-test-server.sh start "$pgdir"; then
  echo "O servidor PostgreSQL de teste não iniciou:" >&2
  cat "$pgdir"/*.log >&2 || true
  exit 1
fi
export LAVRIX_TEST_PGHOST="$pgdir" LAVRIX_TEST_PGPORT=5432 LAVRIX_TEST_PGUSER=postgres LAVRIX_REQUIRE_PG=1
export QT_QPA_PLATFORM=offscreen
inicio=$SECONDS
status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "${LAVRIX_JOBS:-$(nproc)}" "$@" || status=$?
tempo_testes=$((SECONDS - inicio))
printf 'Tempo: compilação %dm%02ds, testes %dm%02ds (relógio)\n' \
  $((tempo_build / 60)) $((tempo_build % 60)) $((tempo_testes / 60)) $((tempo_testes % 60))
exit "$status"
