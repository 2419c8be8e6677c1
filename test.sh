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

# The test server keeps its files in memory when there is room: every test
# copies a database from a template and drops it at its end, and on a disk
# the file system's work for that was most of the server's time.
pgbase="${LAVRIX_TEST_PGBASE:-}"
if [[ -z "$pgbase" ]]; then
  pgbase=/tmp
  livre_kb=$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 { print $4 }')
  if [[ -w /dev/shm && "${livre_kb:-0}" -ge $((3 * 1024 * 1024)) ]]; then pgbase=/dev/shm; fi
fi
pgdir="$(mktemp -d "$pgbase/lavrix-pg.XXXXXX")"
trap 'scripts/pg-test-server.sh stop "$pgdir"; rm -f "$tempos"' EXIT
if ! scripts/pg-test-server.sh start "$pgdir"; then
  echo "O servidor PostgreSQL de teste não iniciou:" >&2
  cat "$pgdir"/*.log >&2 || true
  exit 1
fi
export LAVRIX_TEST_PGHOST="$pgdir" LAVRIX_TEST_PGPORT=5432 LAVRIX_TEST_PGUSER=postgres LAVRIX_REQUIRE_PG=1
export QT_QPA_PLATFORM=offscreen
# The server's own CPU (its finished backends' included), told beside the
# suite's, which counts only the test programs.
cpu_servidor() { awk '{ printf "%d", ($14 + $15 + $16 + $17) / 100 }' "/proc/$(head -1 "$pgdir/data/postmaster.pid")/stat" 2>/dev/null || echo 0; }
servidor_inicio=$(cpu_servidor)
inicio=$SECONDS
status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "${LAVRIX_JOBS:-$(nproc)}" "$@" || status=$?
tempo_testes=$((SECONDS - inicio))
cpu_filhos; cpu_testes=$((cpu - cpu_inicio))
cpu_pg=$(( $(cpu_servidor) - servidor_inicio ))
printf 'Tempo: compilação %dm%02ds (%d s de CPU), testes %dm%02ds (%d s de CPU; servidor PostgreSQL %d s)\n' \
  $((tempo_build / 60)) $((tempo_build % 60)) "$cpu_build" \
  $((tempo_testes / 60)) $((tempo_testes % 60)) "$cpu_testes" "$cpu_pg"
exit "$status"
