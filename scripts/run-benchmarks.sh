#!/usr/bin/env bash
# Runs every benchmark program of a build once, for the shortest time Google Benchmark
# allows: a benchmark that no longer starts, crashes or cannot start its peers fails.
#   scripts/run-benchmarks.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build/release}
shopt -s nullglob
programs=("$BUILD_DIR"/bench/bench*)
if [ ${#programs[@]} -eq 0 ]; then
  echo "no benchmark programs in $BUILD_DIR/bench" >&2
  exit 1
fi
failed=0
for program in "${programs[@]}"; do
  [ -x "$program" ] && [ -f "$program" ] || continue
  echo "== $(basename "$program")"
  if ! "$program" --benchmark_min_time=0.001 --benchmark_format=console; then
    echo "FAILED: $(basename "$program")" >&2
    failed=1
  fi
done
exit $failed
