#!/usr/bin/env bash
# Checks the test runner on a folder of fake test programs (tests/guiones/programa_falso.cpp): a
# sound one, on a display too and there in two parts; one that hangs, headless and on a display;
# one that exits with status 0 after one of its three tests; one whose test fails but which exits
# with status 0; two that fail outside their tests (a suite's set-up, the global tear-down) and
# exit with status 0; one that hangs when asked for its list; one that lists no test; one named but
# not there, and one named that is not a test program. The runner must name each failed run and why, with the test each ended in and its
# replay command, end the hung ones with their X server, count every test in its last line, fail,
# and do it all within two minutes. Meanwhile scripts/con-pantalla is tried with a window manager
# that never comes up: it must fail, say so, and not run the command. Then the fuzz phase: with no
# fuzz target built it says so, and fails whenever CI is set; a target with a missing or empty seed
# folder, or one that runs past its bound, fails it.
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

# scripts/con-pantalla with a window manager that exits at once, and with one that runs but never
# announces itself: each a fake "openbox" first in PATH, which writes its process id. Started now,
# checked after the runner.
wm_falso() {
  local caso="$1" cuerpo="$2"
  mkdir -p "$tmp/wm_$caso"
  printf '#!/bin/sh\necho $$ >"%s"\n%s\n' "$tmp/wm_$caso/pid" "$cuerpo" >"$tmp/wm_$caso/openbox"
  chmod +x "$tmp/wm_$caso/openbox"
  (PATH="$tmp/wm_$caso:$PATH" timeout 90 "$raiz/scripts/con-pantalla" touch "$tmp/wm_$caso/corrio" \
     >"$tmp/wm_$caso/salida" 2>&1
   echo $? >"$tmp/wm_$caso/estado") &
}
wm_falso sale 'echo "openbox: cannot start" >&2; exit 3'
wm_falso mudo 'exec sleep 600'

# Two runs of the runner side by side, each over part of the folder: the programs that fail
# before any run (a hung listing costs the time bound before the runs begin) apart from the rest.
export SELTAVIO_PANTALLA_USADA="$tmp/pantalla"
antes="pruebas_lista_colgada pruebas_vacia pruebas_ausente seltavio_ajeno pruebas_sana"
programas="pruebas_sana pruebas_sana_pantalla pruebas_colgada pruebas_colgada_pantalla pruebas_corta"
programas="$programas pruebas_falla_sin_estado pruebas_suite_fallida pruebas_entorno_fallido"
inicio=$SECONDS
for grupo in antes programas; do
  mkdir "$tmp/tmp_$grupo"
  env -u CI TMPDIR="$tmp/tmp_$grupo" SELTAVIO_TIEMPO_MAXIMO=20 SELTAVIO_PARTES_PANTALLA=2 SELTAVIO_PROCESADORES=4 \
    SELTAVIO_PROGRAMAS="${!grupo}" \
    timeout 120 "$raiz/scripts/pruebas-enteras" "$falsos" >"$tmp/salida_$grupo" 2>&1 &
  eval "pid_$grupo=$!"
done
for grupo in antes programas; do
  pid="pid_$grupo"
  wait "${!pid}"
  estado=$?
  cp "$tmp/salida_$grupo" "$tmp/salida"
  [ "$estado" -eq 124 ] && fallo "the runner itself hung (ended after 120 s)"
  [ "$estado" -ne 0 ] || fallo "the runner exited 0 with failed runs"
done
segundos=$((SECONDS - inicio))
[ "$segundos" -le 120 ] || fallo "took $segundos s"

# Each failed program in "fallidos" named with why it failed, and its replay command ("-": none).
nombrados() {
  for f in "${fallidos[@]}"; do
    IFS='|' read -r programa motivo repetir <<<"$f"
    p="${programa%% *}"
    tiene "^FAIL  $programa: $motivo\$"
    tiene "^=== $p\."
    if [ "$repetir" = - ]; then
      grep -qE "^replay: .*/$p( |\$)" "$tmp/salida" && fallo "a replay command for $p"
    else
      tiene "^replay: .*/$p $repetir\$"
    fi
  done
}

# The programs that fail before a run: the sound one beside them still runs and passes.
cp "$tmp/salida_antes" "$tmp/salida"
tiene '^ok    pruebas_sana \('
fallidos=(
  'pruebas_lista_colgada|ran past SELTAVIO_TIEMPO_MAXIMO \(20 s\) while listing its tests and was ended|--gtest_list_tests'
  'pruebas_vacia|lists no test|--gtest_list_tests'
  'pruebas_ausente|named in SELTAVIO_PROGRAMAS but not in .*|-'
  'seltavio_ajeno|named in SELTAVIO_PROGRAMAS but not a test program \(pruebas_\*\)|-'
)
[[ "$(tail -1 "$tmp/salida")" == "pruebas: 3 passed, 0 failed, 0 skipped, 0 not run; 4 of 5 runs failed" ]] ||
  fallo "last line: $(tail -1 "$tmp/salida")"
nombrados

# The runs that go wrong.
cp "$tmp/salida_programas" "$tmp/salida"
tiene '^ok    pruebas_sana \('
tiene '^ok    pruebas_sana_pantalla \(.*part 1 of 2'
tiene '^ok    pruebas_sana_pantalla \(.*part 2 of 2'
fallidos=(
  'pruebas_colgada \(.*\)|ran past SELTAVIO_TIEMPO_MAXIMO \(20 s\) and was ended in Falso\.Segunda|--gtest_shuffle --gtest_random_seed=[0-9]+\)'
  'pruebas_colgada_pantalla \(.*\)|ran past SELTAVIO_TIEMPO_MAXIMO \(20 s\) and was ended in Falso\.Segunda|--gtest_shuffle --gtest_random_seed=[0-9]+\)'
  'pruebas_corta \(.*\)|reported [012] of the 3 tests it lists, with exit status 0; it ended in Falso\.Segunda|--gtest_shuffle --gtest_random_seed=[0-9]+\)'
  'pruebas_falla_sin_estado \(.*\)|reported 1 failed test, with exit status 0|--gtest_shuffle --gtest_random_seed=[0-9]+\)'
  'pruebas_suite_fallida \(.*\)|reported a failed set-up or tear-down of suite Falso, with exit status 0|--gtest_shuffle --gtest_random_seed=[0-9]+\)'
  'pruebas_entorno_fallido \(.*\)|reported a failure outside any test, with exit status 0|--gtest_shuffle --gtest_random_seed=[0-9]+\)'
)
nombrados
tiene '^replay: .*scripts/con-pantalla .*/pruebas_colgada_pantalla '
tiene '^\[  FAILED  \] Falso\.Segunda'
# Eight programs of three tests, less those the bad runs never reached (each display program runs
# in two parts here: ten runs); the failed suite's three tests are skipped. The order is shuffled:
# a bad run passes 0 to 2 tests before the one it ends in.
ultima="$(tail -1 "$tmp/salida")"
[[ "$ultima" =~ ^pruebas:\ ([0-9]+)\ passed,\ 4\ failed,\ 3\ skipped,\ ([0-9]+)\ not\ run\;\ 6\ of\ 10\ runs\ failed$ ]] ||
  fallo "last line: $ultima"
[ $((BASH_REMATCH[1] + BASH_REMATCH[2])) -eq 17 ] || fallo "passed + not run is not 17: $ultima"
[ "${BASH_REMATCH[1]}" -ge 11 ] || fallo "the 11 tests of the runs that end well are not all passed: $ultima"

# The runs ended past their bound left no scratch folder of theirs behind.
for grupo in antes programas; do
  quedan="$(find "$tmp/tmp_$grupo" -mindepth 1 | head -5)"
  [ -z "$quedan" ] || fallo "the runner left behind in its TMPDIR: $quedan"
done

# The hung display run took its X server with it.
[ -s "$tmp/pantalla" ] || fallo "the hung display program did not say its display"
if DISPLAY="$(cat "$tmp/pantalla")" xprop -root >/dev/null 2>&1; then
  fallo "the X server of the hung run is still there"
fi

# scripts/con-pantalla without a window manager: failed, said why, did not run the command, and
# left no window manager behind.
wait
wm_motivos=(
  'sale|the window manager \(openbox\) exited with status 3 before it came up'
  'mudo|the window manager \(openbox\) did not come up within [0-9]+ s'
)
for w in "${wm_motivos[@]}"; do
  IFS='|' read -r caso motivo <<<"$w"
  cp "$tmp/wm_$caso/salida" "$tmp/salida"
  [ "$(cat "$tmp/wm_$caso/estado")" = 2 ] || fallo "con-pantalla ($caso): status $(cat "$tmp/wm_$caso/estado")"
  tiene "^con-pantalla: $motivo on display :[0-9]+; its output:\$"
  [ "$caso" = sale ] && tiene '^openbox: cannot start$'
  [ -e "$tmp/wm_$caso/corrio" ] && fallo "con-pantalla ($caso) ran the command without a window manager"
  kill -0 "$(cat "$tmp/wm_$caso/pid")" 2>/dev/null && fallo "con-pantalla ($caso) left its window manager"
done

# The fuzz phase on a sanitizer tree without fuzz targets: said, and a failure whenever CI is set.
mkdir "$tmp/sin_fuzz"
for ci in true 1 yes -; do
  if [ "$ci" = - ]; then entorno=(env -u CI); else entorno=(env CI="$ci"); fi
  "${entorno[@]}" SELTAVIO_BUILD_ASAN="$tmp/sin_fuzz" SELTAVIO_FUZZ_CONSTRUIDO=1 \
    "$raiz/scripts/fuzz" --regresion >"$tmp/salida" 2>&1
  estado=$?
  if [ "$ci" = - ]; then
    [ "$estado" -eq 0 ] || fallo "the fuzz phase failed outside CI"
  else
    [ "$estado" -ne 0 ] || fallo "the fuzz phase passed under CI=$ci with no target"
  fi
  tiene 'no fuzz target was built'
done

# The fuzz phase on fake targets (each a script that passes at once): one target's seed folder
# missing, then empty, then one target that never ends.
falsos_fuzz="$tmp/con_fuzz/tests/fuzz"
objetivos="$(sed -n 's/^objetivos+\{0,1\}=(\(.*\))$/\1/p' "$raiz/scripts/fuzz" | tr '\n' ' ')"
[ -n "$objetivos" ] || fallo "no fuzz targets read from scripts/fuzz"
for o in $objetivos; do
  mkdir -p "$falsos_fuzz/semillas/$o"
  touch "$falsos_fuzz/semillas/$o/una"
  printf '#!/bin/sh\nexit 0\n' >"$falsos_fuzz/fuzz_$o"
  chmod +x "$falsos_fuzz/fuzz_$o"
done
fuzz_regresion() {
  SELTAVIO_BUILD_ASAN="$tmp/con_fuzz" SELTAVIO_FUZZ_CONSTRUIDO=1 SELTAVIO_FUZZ_TIEMPO=3 \
    timeout 60 "$raiz/scripts/fuzz" --regresion >"$tmp/salida" 2>&1
}
fuzz_regresion || fallo "the fuzz phase failed on sound fake targets"
uno="${objetivos%% *}"
mv "$falsos_fuzz/semillas/$uno" "$tmp/semillas_aparte"
fuzz_regresion && fallo "the fuzz phase passed with fuzz_$uno's seed folder missing"
tiene "fuzz_$uno has no seed folder"
mkdir "$falsos_fuzz/semillas/$uno"
fuzz_regresion && fallo "the fuzz phase passed with fuzz_$uno's seed folder empty"
tiene "fuzz_$uno has no input in"
rm -r "$falsos_fuzz/semillas/$uno"
mv "$tmp/semillas_aparte" "$falsos_fuzz/semillas/$uno"
printf '#!/bin/sh\nexec sleep 600\n' >"$falsos_fuzz/fuzz_$uno"
fuzz_regresion
estado=$?
[ "$estado" -eq 124 ] && fallo "the fuzz phase was not bounded (ended after 60 s)"
[ "$estado" -ne 0 ] || fallo "the fuzz phase passed with a target that never ends"
tiene "fuzz_$uno ran past SELTAVIO_FUZZ_TIEMPO \(3 s\)"
echo "pruebas-enteras, con-pantalla and the fuzz phase: as they should"
