#!/usr/bin/env bash
# Checks the test runner on a folder of fake test programs (tests/guiones/programa_falso.cpp): a
# sound one, on a display too and there in two parts; one that hangs, headless and on a display;
# one that exits with status 0 after one of its three tests. The runner must name the failed runs
# and why, with the test each ended in and its replay command, end the hung ones with their X
# server, count every test in its last line, fail, and do it all within two minutes. Then the fuzz
# phase: with no fuzz target built it says so, and under CI fails.
#   tests/guiones/pruebas_enteras_test.sh FOLDER_OF_FAKE_PROGRAMS
set -uo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
falsos="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

fallo() {
  echo "FAILED: $*"
  echo "--- output"
  cat "$tmp/salida"
  exit 1
}
tiene() { grep -qE "$1" "$tmp/salida" || fallo "no line matches: $1"; }

export SELTAVIO_PANTALLA_USADA="$tmp/pantalla"
inicio=$SECONDS
env -u CI SELTAVIO_TIEMPO_MAXIMO=20 SELTAVIO_PARTES_PANTALLA=2 SELTAVIO_PROCESADORES=4 \
  timeout 120 "$raiz/scripts/pruebas-enteras" "$falsos" >"$tmp/salida" 2>&1
estado=$?
segundos=$((SECONDS - inicio))
[ "$estado" -eq 124 ] && fallo "the runner itself hung (ended after 120 s)"
[ "$estado" -ne 0 ] || fallo "the runner exited 0 with failed runs"
[ "$segundos" -le 120 ] || fallo "took $segundos s"

tiene '^ok    pruebas_sana \('
tiene '^ok    pruebas_sana_pantalla \(.*part 1 of 2'
tiene '^ok    pruebas_sana_pantalla \(.*part 2 of 2'
tiene '^FAIL  pruebas_colgada \(.*\): ran past SELTAVIO_TIEMPO_MAXIMO \(20 s\) and was ended in Falso\.Segunda$'
tiene '^FAIL  pruebas_colgada_pantalla \(.*\): ran past SELTAVIO_TIEMPO_MAXIMO \(20 s\) and was ended in Falso\.Segunda$'
tiene '^FAIL  pruebas_corta \(.*\): reported [012] of the 3 tests it lists, with exit status 0; it ended in Falso\.Segunda$'
for p in pruebas_colgada pruebas_colgada_pantalla pruebas_corta; do
  tiene "^=== $p\."
  tiene "^replay: .*/$p --gtest_shuffle --gtest_random_seed=[0-9]+\)$"
done
tiene '^replay: .*scripts/con-pantalla .*/pruebas_colgada_pantalla '
# Five programs of three tests, less those the bad runs never reached (each display program runs in
# two parts here: seven runs). The order is shuffled: a bad run passes 0 to 2 tests before the one
# it ends in.
ultima="$(tail -1 "$tmp/salida")"
[[ "$ultima" =~ ^pruebas:\ ([0-9]+)\ passed,\ 3\ failed,\ 0\ skipped,\ ([0-9]+)\ not\ run\;\ 3\ of\ 7\ runs\ failed$ ]] ||
  fallo "last line: $ultima"
[ $((BASH_REMATCH[1] + BASH_REMATCH[2])) -eq 12 ] || fallo "passed + not run is not 12: $ultima"
[ "${BASH_REMATCH[1]}" -ge 6 ] || fallo "the sound runs' 6 tests are not all passed: $ultima"

# The hung display run took its X server with it.
[ -s "$tmp/pantalla" ] || fallo "the hung display program did not say its display"
if DISPLAY="$(cat "$tmp/pantalla")" xprop -root >/dev/null 2>&1; then
  fallo "the X server of the hung run is still there"
fi

# The fuzz phase on a sanitizer tree without fuzz targets: said, and a failure under CI only.
mkdir "$tmp/sin_fuzz"
SELTAVIO_BUILD_ASAN="$tmp/sin_fuzz" SELTAVIO_FUZZ_CONSTRUIDO=1 CI=true \
  "$raiz/scripts/fuzz" --regresion >"$tmp/salida" 2>&1 && fallo "the fuzz phase passed under CI with no target"
tiene 'no fuzz target was built'
SELTAVIO_BUILD_ASAN="$tmp/sin_fuzz" SELTAVIO_FUZZ_CONSTRUIDO=1 env -u CI \
  "$raiz/scripts/fuzz" --regresion >"$tmp/salida" 2>&1 || fallo "the fuzz phase failed outside CI"
tiene 'no fuzz target was built'
echo "pruebas-enteras and the fuzz phase: as they should"
