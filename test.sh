#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

BUILD_DIR=${BUILD_DIR:-build/test}
JOBS=${JOBS:-$(nproc)}
source scripts/ccache-env.sh

# Line tables (-g1) are all a sanitizer report needs; full debug information would more than
# double the size of every test program.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTORA_SANITIZE=ON -DVANTORA_BUILD_TESTS=ON \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
cmake --build "$BUILD_DIR" -j "$JOBS"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
# Every test runs once and any failure fails the run. Only the few real-peer tests labelled
# `timing` (tests/CMakeLists.txt says which and why) may fail by their peer's timing on a
# loaded machine: they run on their own afterwards, and one of them that fails runs once more.
# Tests with windows or the real service declare the memory they hold; ctest runs no more of
# them at once than the machine's memory allows, however wide -j is.
source scripts/ctest-resources.sh
vantora_ctest_resources "$BUILD_DIR"
status=0
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" "${CTEST_RESOURCES[@]}" -LE timing "$@" || status=$?
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" "${CTEST_RESOURCES[@]}" -L timing \
    --repeat until-pass:2 --no-tests=ignore "$@" || status=$?
exit "$status"
