#!/usr/bin/env bash
# The X server goes away while the program records in its window: the program must say
# which display it lost, end with status 1, leave no temporary file and leave the file
# it was about to replace as it was.
# Usage: tests/e2e/lost_display_test.sh PROGRAM
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 PROGRAM" >&2
  exit 2
fi
program=$(realpath "$1")
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
source "$(cd "$(dirname "$0")" && pwd)/x_session.sh"
start_xvfb

mkdir "$work/out"
cd "$work/out"
echo old >keep.gif
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$program" --dist1 5 --record keep.gif >"$work/stdout" 2>"$work/stderr" &
program_pid=$!
for _ in $(seq 300); do
  compgen -G ".keep.gif.tmp*" >/dev/null && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/stderr")"
  sleep 0.1
done
compgen -G ".keep.gif.tmp*" >/dev/null || fail "the recording did not start"

kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
status=0
wait "$program_pid" || status=$?
program_pid=""

[[ $status -eq 1 ]] || fail "exit status $status: $(cat "$work/stderr")"
grep -qx "$(basename "$program" | sed 's/\..*//'): lost the connection to display $DISPLAY" \
  "$work/stderr" || fail "message: $(cat "$work/stderr")"
[[ $(ls -A) == keep.gif ]] || fail "left behind: $(ls -A)"
[[ $(cat keep.gif) == old ]] || fail "keep.gif was changed"
echo "lost display: message, status 1, nothing left behind"
