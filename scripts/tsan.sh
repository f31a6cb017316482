#!/usr/bin/env bash
# Builds the ThreadSanitizer configuration of the service, device-client and RTSP tests and
# runs them. Any report stops the test that produced it (halt_on_error).
# Usage: scripts/tsan.sh [extra ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build/tsan}
BUILD_TYPE=${BUILD_TYPE:-Debug}
JOBS=${JOBS:-$(nproc)}
TEST_JOBS=${TEST_JOBS:-$JOBS}
source scripts/ccache-env.sh

targets=(CoreServiceTests VxapiDeviceClientTests RtspClientTests)
# The bridge's cache is read from any thread while events update it: its tests run too. (Its
# other tests cross threads only through Qt's queued events, inside the uninstrumented Qt.)
bridge=QCoreServiceManagerTests
# The device media control's lifetime cases: frames flow from a stream thread into a frame
# source decoding on its media thread while the control opens, closes and goes.
media=CoreServiceMediaTests
# Local recording: frames handed to a writer on a stream thread while the GUI thread starts,
# stops and loses writers.
recording=LocalRecordingTests
# The helper programs the tests start as child processes are built with them.
helpers=(discovery-responder rtsp-test-server recorder-sim)

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DVANTORA_TSAN=ON \
  -DVANTORA_BUILD_TESTS=ON
cmake --build "$BUILD_DIR" -j "$JOBS" --target "${targets[@]}" "$bridge" "$media" "$recording" "${helpers[@]}"

export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp}
export QT_QPA_PLATFORM=offscreen
source scripts/ctest-resources.sh
vantora_ctest_resources "$BUILD_DIR"
label=$(IFS='|'; echo "^(${targets[*]})\$")
# As in test.sh: the tests labelled `timing` run apart and one that fails runs once more.
status=0
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$TEST_JOBS" "${CTEST_RESOURCES[@]}" -L "$label" -LE timing "$@" || status=$?
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$TEST_JOBS" "${CTEST_RESOURCES[@]}" -L "^$bridge\$" -R '^Cache' "$@" || status=$?
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$TEST_JOBS" "${CTEST_RESOURCES[@]}" -L "^$media\$" -R 'Lifetime' "$@" || status=$?
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$TEST_JOBS" "${CTEST_RESOURCES[@]}" -L "^$recording\$" -R 'HandOff|AWriterFailureEnds' "$@" || status=$?
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$TEST_JOBS" "${CTEST_RESOURCES[@]}" -L "$label" -L timing \
  --repeat until-pass:2 --no-tests=ignore "$@" || status=$?
exit "$status"
