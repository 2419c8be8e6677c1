#!/usr/bin/env bash
# Installs what is missing, builds, starts a private PostgreSQL server and
# runs the whole test suite on both engines (SQLite and PostgreSQL).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
scripts/install-deps.sh
build="${LAVRIX_BUILD_DIR:-$root/build/test}"
# cpu_filhos: CPU-seconds (user + sys) of the children finished so far, in
# $cpu. It must run in this shell, not in a command substitution (a subshell
# counts only its own children).
tempos="$(mktemp)"
cpu_filhos() {
  times > "$tempos"
  cpu=$(tail -1 "$tempos" | awk '{ t = 0; for (i = 1; i <= 2; i++) { split($i, p, /m|s/); t += p[1] * 60 + p[2] } printf "%d", t }')
}
cpu_filhos; cpu_inicio=$cpu
inicio=$SECONDS
scripts/build.sh "$build" RelWithDebInfo
tempo_build=$((SECONDS - inicio))
cpu_filhos; cpu_build=$((cpu - cpu_inicio)); cpu_inicio=$cpu

pgdir="$(mktemp -d /tmp/lavrix-pg.XXXXXX)"
trap 'scripts/pg-test-server.sh stop "$pgdir"; rm -f "$tempos"' EXIT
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
cpu_filhos; cpu_testes=$((cpu - cpu_inicio))
printf 'Tempo: compilação %dm%02ds (%d s de CPU), testes %dm%02ds (%d s de CPU)\n' \
  $((tempo_build / 60)) $((tempo_build % 60)) "$cpu_build" \
  $((tempo_testes / 60)) $((tempo_testes % 60)) "$cpu_testes"
exit "$status"
