# Sourced by the test scripts: writes the ctest resource file that declares how much memory
# the tests may hold at once, in 512 MiB slots: three quarters of what the machine has free
# now, so that a wide -j on a machine with other work never drives it into reclaiming pages.
# Sets CTEST_RESOURCES to the ctest options that use it.
vantora_ctest_resources() {
  local dir=$1 available slots
  available=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
  slots=$(( available * 3 / 4 / (512 * 1024) ))
  [ "$slots" -lt 4 ] && slots=4  # the largest need of one test
  mkdir -p "$dir"
  dir=$(cd "$dir" && pwd)
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"memory": [{"id": "0", "slots": %d}]}]}\n' \
    "$slots" > "$dir/ctest-resources.json"
  CTEST_RESOURCES=(--resource-spec-file "$dir/ctest-resources.json")
}
