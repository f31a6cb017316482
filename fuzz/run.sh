#!/usr/bin/env bash
# Builds every fuzz target with clang and runs each for a bounded time (default 60 s per
# target), seeded with the real devices' captures where they fit.
#   fuzz/run.sh [seconds]     bounded fuzzing
#   fuzz/run.sh --seeds       each target runs once over its seed inputs only (CI)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccache-env.sh
MODE=fuzz
SECONDS_PER_TARGET=60
case "${1:-}" in
  --seeds) MODE=seeds ;;
  "") ;;
  *) SECONDS_PER_TARGET=$1 ;;
esac
BUILD_DIR=${BUILD_DIR:-build/fuzz}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVANTORA_FUZZ=ON -DVANTORA_BUILD_TESTS=OFF -DVANTORA_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}" --target fuzz-targets

CAPTURES=../shared/testdata/rtsp-replies
mapfile -t TARGETS < "$BUILD_DIR/fuzz/targets.txt"
for target in "${TARGETS[@]}"; do
  corpus="$BUILD_DIR/corpus/$target"
  mkdir -p "$corpus"
  if [ -d "fuzz/seeds/$target" ]; then
    cp -n fuzz/seeds/"$target"/* "$corpus"/ 2>/dev/null || true
  fi
  case "$target" in
    rtsp_reply_reader|sdp_parser)
      if [ -d "$CAPTURES" ]; then cp -n "$CAPTURES"/*.txt "$corpus"/ 2>/dev/null || true; fi ;;
  esac
  if [ "$MODE" = seeds ]; then
    echo "== $target over $(ls "$corpus" | wc -l) seed inputs"
    "$BUILD_DIR/fuzz/$target" -runs=0 -max_len=65536 "$corpus"
  else
    echo "== $target for ${SECONDS_PER_TARGET}s"
    "$BUILD_DIR/fuzz/$target" -max_total_time="$SECONDS_PER_TARGET" -max_len=65536 -print_final_stats=1 "$corpus"
  fi
done
