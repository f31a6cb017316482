#!/usr/bin/env bash
# Configures and builds the release configuration with every benchmark: the one build step
# of ./run.sh and of CI, so that CI builds exactly what a user runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccache-env.sh
BUILD_DIR=${BUILD_DIR:-build/release}
# VANTORA_WERROR=ON (CI sets it) makes the project's own warnings errors.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTORA_BUILD_TESTS=OFF -DVANTORA_BUILD_BENCH=ON \
    -DVANTORA_WERROR="${VANTORA_WERROR:-OFF}"
cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}"
