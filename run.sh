#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the program on the
# display of the session (DISPLAY).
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
if [ ! -x "$PROGRAM" ]; then
  echo "Built the libraries and benchmarks, but $PROGRAM is missing." >&2
  exit 1
fi
# The program opens a window: it needs a display to open it on.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: DISPLAY is not set, so VantoraViewer has nowhere to open its window." >&2
  echo "Run ./run.sh from a desktop session, or on a virtual display: xvfb-run -a ./run.sh" >&2
  exit 1
fi
exec "$PROGRAM" "$@"
