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

# Renames are followed (-M), so a file moved with `git mv` is checked only where it changed.
diff=$(git diff -M -U0 --no-color "$base" -- '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' '*.inc' |
       clang-format-diff -p1 -style file)
if [ -z "$diff" ]; then
  echo "check-format: the lines changed since ${base:0:12} are formatted"
else
  printf '%s\n' "$diff"
  echo "check-format: lines changed since ${base:0:12} are not in .clang-format's style;" \
       "run: git diff -U0 $base | clang-format-diff -p1 -i" >&2
  exit 1
fi
