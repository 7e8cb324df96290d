#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) and runs each one for
# FUZZ_SECONDS (default 60), then prints per target the executions, the coverage of libFuzzer's
# final statistics and the crashes found. A crash's input is copied into
# fuzz/regressions/<target>/, where the replay test of `make test` picks it up.
#
#   scripts/fuzz.sh [target...]     (all targets of fuzz/targets.txt when none is named)
#
# FUZZ_BUILD (default build-fuzz) is the build folder; FUZZ_NO_BUILD=1 skips building, for
# running several targets side by side from one build; FUZZ_FLAGS adds libFuzzer flags (later
# flags win, e.g. FUZZ_FLAGS=-max_len=4096). Each target keeps its growing corpus in
# <build>/fuzz/corpus/<target> between runs; libFuzzer's output is in <build>/fuzz/<target>.log.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc)}

if [ "${FUZZ_NO_BUILD:-0}" != 1 ]; then
  generator=""
  if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then generator="-G Ninja"; fi
  launcher=""
  if command -v ccache >/dev/null; then launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; fi
  # shellcheck disable=SC2086
  cmake -S "$root" -B "$build" $generator $launcher -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANTO_FUZZ=ON >/dev/null
  cmake --build "$build" --target fuzzers -j "$jobs"
fi

# name -> seed folders, from fuzz/targets.txt
declare -A seeds=()
order=()
while read -r name dirs; do
  case "$name" in ''|'#'*) continue ;; esac
  seeds[$name]=$dirs
  order+=("$name")
done <"$root/fuzz/targets.txt"

if [ $# -gt 0 ]; then
  for name in "$@"; do
    [ -n "${seeds[$name]+set}" ] || { echo "unknown fuzz target: $name (see fuzz/targets.txt)" >&2; exit 2; }
  done
  order=("$@")
fi

found_crash=0
results=()
for name in "${order[@]}"; do
  corpus="$build/fuzz/corpus/$name"
  artifacts="$build/fuzz/artifacts/$name"
  log="$build/fuzz/$name.log"
  mkdir -p "$corpus" "$artifacts"
  seed_dirs=()
  for dir in ${seeds[$name]}; do seed_dirs+=("$root/$dir"); done
  before=$(ls "$artifacts")

  echo "fuzzing $name for $seconds s (log: $log)"
  status=0
  # A single input that takes 10 s is a hang; 2 GB is far beyond any sound reading.
  QT_QPA_PLATFORM=offscreen "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$artifacts/" ${FUZZ_FLAGS:-} \
    "$corpus" "${seed_dirs[@]}" >"$log" 2>&1 || status=$?

  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  [ -n "$executions" ] || executions=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
  crashes=0
  kept=""
  for file in $(ls "$artifacts"); do
    if ! grep -qxF "$file" <<<"$before"; then
      mkdir -p "$root/fuzz/regressions/$name"
      cp "$artifacts/$file" "$root/fuzz/regressions/$name/$file"
      crashes=$((crashes + 1))
      kept+=" fuzz/regressions/$name/$file"
    fi
  done
  if [ "$status" -ne 0 ] && [ "$crashes" -eq 0 ]; then
    echo "fuzz target $name stopped with status $status and left no input; see $log" >&2
    crashes="?"
  fi
  [ "$crashes" = 0 ] || found_crash=1
  results+=("$(printf '%-12s executions: %-10s %-22s crashes: %s%s' "$name" "${executions:-0}" "${coverage:-cov: ? ft: ?}" "$crashes" "$kept")")
done

echo
printf '%s\n' "${results[@]}"
exit $found_crash
