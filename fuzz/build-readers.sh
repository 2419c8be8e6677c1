#!/usr/bin/env bash
# Builds the libFuzzer programs of the harnesses of readers.cmake with clang.
# The harness and its reader's own sources are compiled instrumented (coverage
# for libFuzzer, the address and undefined-behaviour sanitizers); everything
# else comes from the normal build's static libraries (gcc), whose copies of
# the reader's functions the instrumented ones take the place of. Build the
# normal tree's smoke programs first (ninja -C build/test smoke_fuzz_<name>).
# usage: fuzz/build-readers.sh [build folder of the normal tree] [harness...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/test}" && pwd)"
shift || true
out="$build/fuzz/libfuzzer"
mkdir -p "$out"
declare -A readers=(
  [fuzz_transferencia]="core/files/registrotransferencia.cpp platform/money/currency.cpp"
  [fuzz_titrax]="timesheets/rules/importacaotitrax.cpp timesheets/rules/gravacaoficha.cpp timesheets/data/fichatempo.cpp core/routines/tamanhocolunas.cpp core/files/registrotransferencia.cpp"
  [fuzz_suporte]="timesheets/rules/importacaosuporte.cpp timesheets/rules/gravacaoficha.cpp timesheets/data/fichatempo.cpp core/routines/tamanhocolunas.cpp"
  [fuzz_impressora]="expenses/rules/leituraimpressora.cpp core/files/registrotransferencia.cpp"
  [fuzz_listanfse]="invoices/nfse/listanfse.cpp platform/xml/xmldocument.cpp"
  [fuzz_txtnfsesp]="expenses/rules/conversaotxtnfsesp.cpp invoices/nfse/listanfse.cpp platform/xml/xmldocument.cpp platform/xml/xmlwriter.cpp"
  [fuzz_respostanfse]="$(cd "$root/src" && echo invoices/nfse/providers/*.cpp) invoices/nfse/leituraabrasf.cpp nfse_transmission/rules/percorreretorno.cpp platform/xml/xmldocument.cpp"
  [fuzz_vigilo]="monitoring/rules/graficofaturamento.cpp monitoring/rules/servicointimacoes.cpp monitoring/rules/servicovigilo.cpp monitoring/rules/capaprocessovigilo.cpp monitoring/rules/importacaovigilo.cpp"
  [fuzz_pkcs12]="platform/crypto/pkcs12.cpp"
  [fuzz_notazz]="nfse_transmission/rules/textonotazz.cpp"
)
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=("${!readers[@]}")
flags=(-fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1)
# The platform's sources also see the C libraries' headers (the XML parser's).
read -r -a pkgflags <<< "$(pkg-config --cflags libxml-2.0 xmlsec1-openssl)"
for h in "${harnesses[@]}"; do
  [ -n "${readers[$h]:-}" ] || { echo "unknown harness $h" >&2; exit 2; }
  # The smoke program's compile flags and link line, with clang and the sanitizers.
  cflags=$(python3 - "$build" "$h" <<'PY'
import json, shlex, sys
build, h = sys.argv[1], sys.argv[2]
for e in json.load(open(build + '/compile_commands.json')):
    if e['file'].endswith('/fuzz/' + h + '.cpp') and ('smoke_' + h) in e['command']:
        a = shlex.split(e['command'])[1:]
        keep, skip = [], False
        for x in a:
            if skip: skip = False; continue
            if x in ('-o', '-c'): skip = True; continue
            if x.startswith('-W') or x.startswith('-O') or x.startswith('-g') or x == '-fPIC' or x.endswith('.cpp'): continue
            keep.append(x)
        print(shlex.join(keep)); break
PY
)
  libs=$(awk -v t="build fuzz/smoke_$h:" 'index($0, t) == 1 { f = 1 } f && /LINK_LIBRARIES = / { sub(/.*LINK_LIBRARIES = /, ""); print; exit }' "$build/build.ninja")
  [ -n "$cflags" ] && [ -n "$libs" ] || { echo "$h: build smoke_$h in $build first" >&2; exit 2; }
  objs=()
  for s in "$root/fuzz/$h.cpp" $(for r in ${readers[$h]}; do echo "$root/src/$r"; done); do
    o="$out/$h-$(basename "$s" .cpp).o"
    eval clang++ "$cflags" "${pkgflags[@]}" "${flags[@]}" -w -c "$s" -o "$o"
    objs+=("$o")
  done
  (cd "$build" && eval clang++ "${flags[@]}" "${objs[@]}" -Wl,--allow-multiple-definition "$libs" -o "$out/$h")
  echo "$out/$h"
done
