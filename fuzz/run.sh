#!/usr/bin/env bash
# Builds the RTSP client's fuzz targets with clang and runs each for a bounded time
# (default 60 s), seeded with the real devices' captures when they are present.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET=${1:-60}
BUILD_DIR=${BUILD_DIR:-build/fuzz}
TARGETS=(rtsp_reply_reader sdp_parser rtsp_tunnel_base64)
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVANTORA_FUZZ=ON -DVANTORA_BUILD_TESTS=OFF
cmake --build "$BUILD_DIR" -j 4 --target "${TARGETS[@]}"
CAPTURES=../shared/testdata/rtsp-replies
for target in "${TARGETS[@]}"; do
  corpus="$BUILD_DIR/corpus/$target"
  mkdir -p "$corpus"
  if [ -d "$CAPTURES" ] && [ "$target" != rtsp_tunnel_base64 ]; then
    cp -n "$CAPTURES"/*.txt "$corpus"/ 2>/dev/null || true
  fi
  echo "== $target for ${SECONDS_PER_TARGET}s"
  "$BUILD_DIR/fuzz/$target" -max_total_time="$SECONDS_PER_TARGET" -max_len=65536 -print_final_stats=1 "$corpus"
done
