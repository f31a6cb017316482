#!/usr/bin/env bash
# Fails when a C or C++ line changed since the base is not in .clang-format's style. Only the
# changed lines are checked, so the tree never needs a mass reformat. The base is
# VANTORA_FORMAT_BASE when set; else, for a merge commit, its first parent (what it landed on);
# else the merge base with origin/main when that is behind HEAD; else the previous commit.
set -euo pipefail
cd "$(dirname "$0")/.."

base=${VANTORA_FORMAT_BASE:-}
if [ -z "$base" ]; then
  if git rev-parse -q --verify HEAD^2 >/dev/null; then
    base=$(git rev-parse HEAD^1)
  elif git rev-parse -q --verify origin/main >/dev/null &&
       [ "$(git merge-base HEAD origin/main)" != "$(git rev-parse HEAD)" ]; then
    base=$(git merge-base HEAD origin/main)
  elif git rev-parse -q --verify HEAD~1 >/dev/null; then
    base=$(git rev-parse HEAD~1)
  else
    echo "check-format: no earlier commit to compare with"
    exit 0
  fi
fi

diff=$(git clang-format --binary clang-format --style file --diff --extensions c,cc,cpp,h,hpp,inc "$base" 2>&1 || true)
case "$diff" in
  ""|"no modified files to format"|"clang-format did not modify any files")
    echo "check-format: the lines changed since ${base:0:12} are formatted"
    ;;
  *)
    printf '%s\n' "$diff"
    echo "check-format: lines changed since ${base:0:12} are not in .clang-format's style; run: git clang-format $base" >&2
    exit 1
    ;;
esac
