#!/usr/bin/env bash
# Runs every libFuzzer target (or those named) for a given time each, on the
# seeds the generator writes plus the corpus kept from earlier runs, and
# prints runs, coverage and findings per target. Exit status 1 on a finding.
#
#   scripts/fuzz.sh [seconds per target] [target ...]
#
# FUZZ_BUILD   build directory (default build-fuzz; configured with clang here)
# FUZZ_WORK    corpora, artifacts and logs (default $FUZZ_BUILD/fuzz-work)
# FUZZ_PARALLEL=1  run the targets side by side instead of one after another
# FUZZ_JOBS    build jobs (default 6)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
all_targets=(fuzz_pack fuzz_picture fuzz_wave fuzz_level fuzz_save fuzz_settings fuzz_record)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")
build=${FUZZ_BUILD:-build-fuzz}
work=${FUZZ_WORK:-$build/fuzz-work}
jobs=${FUZZ_JOBS:-6}

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is not installed (scripts/setup.sh --with-clang installs it)" >&2
  exit 2
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -DMOPSEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"$jobs" --target fuzz_seeds "${targets[@]}" >/dev/null

rm -rf "$work/seeds"
mkdir -p "$work/seeds"
if ! "$build/tests/fuzz/fuzz_seeds" "$work/seeds/" 2>"$work/seeds.log"; then
  cat "$work/seeds.log" >&2
  exit 2
fi

run_one() {
  local t=$1
  local corpus="$work/corpus/$t" artifacts="$work/artifacts/$t/" seeds="$work/seeds/$t"
  mkdir -p "$corpus" "$artifacts" "$seeds"
  # -close_fd_mask=3: the game's own messages stay out of the log; the
  # sanitizers' reports still reach it.
  "$build/tests/fuzz/$t" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" "$seeds" \
    >"$work/$t.log" 2>&1 || true
}

mkdir -p "$work"
if [ "${FUZZ_PARALLEL:-0}" = 1 ]; then
  for t in "${targets[@]}"; do run_one "$t" & done
  wait
else
  for t in "${targets[@]}"; do run_one "$t"; done
fi

status=0
printf '%-14s %12s %8s %8s %9s\n' target runs cov ft findings
for t in "${targets[@]}"; do
  log="$work/$t.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1 || true)
  cov=$( (grep -o 'cov: [0-9]*' "$log" || true) | tail -1 | cut -d' ' -f2)
  ft=$( (grep -o 'ft: [0-9]*' "$log" || true) | tail -1 | cut -d' ' -f2)
  findings=$(find "$work/artifacts/$t" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'oom-*' \
    -o -name 'timeout-*' \) -newer "$work/seeds" | wc -l)
  # A run that died before its statistics is a finding too.
  if [ -z "$runs" ]; then findings=$((findings > 0 ? findings : 1)); fi
  printf '%-14s %12s %8s %8s %9s\n' "$t" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$findings"
  if [ "$findings" -ne 0 ]; then
    status=1
    grep -m3 -E 'ERROR|SUMMARY|broken rule|Test unit written' "$log" | sed 's/^/    /' || true
  fi
done
exit $status
