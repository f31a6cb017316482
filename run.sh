#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the program.
#   ./run.sh --build-only    builds without starting anything
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build/release}
BUILD_DIR="$BUILD_DIR" ./scripts/build-release.sh

if [ "${1:-}" = "--build-only" ]; then
  exit 0
fi
PROGRAM="$BUILD_DIR/VantoraViewer/VantoraViewer"
if [ -x "$PROGRAM" ]; then
  exec "$PROGRAM" "$@"
fi
echo "Built the libraries and benchmarks; the program VantoraViewer is not built yet."
