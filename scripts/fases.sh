# Sourced by the build and test scripts: `fase NAME COMMAND...` runs the command and, when
# SELTAVIO_TIEMPOS names a file, adds a line "NAME SECONDS" to it, so that .ci/run can print where
# its time went. The command's exit status is returned.
fase() {
  local nombre="$1" inicio=$SECONDS rc=0
  shift
  "$@" || rc=$?
  if [ -n "${SELTAVIO_TIEMPOS:-}" ]; then
    echo "$nombre $((SECONDS - inicio))" >>"$SELTAVIO_TIEMPOS"
  fi
  return "$rc"
}
