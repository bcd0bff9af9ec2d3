#!/usr/bin/env bash
# Runs a command against its own virtual X server (1920x1080, or VV_XVFB_SIZE as WxH) and
# returns its status. The command learns through VV_WINDOW_REQUIRED that a window must open:
# a test that cannot make one fails rather than skips.
# Usage: tests/e2e/with_xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
work=$(mktemp -d)
source "$(cd "$(dirname "$0")" && pwd)/x_session.sh"
start_xvfb "${VV_XVFB_SIZE:-1920x1080}"
# Leak checks would only report the session bus library that SDL loads and unloads.
export VV_WINDOW_REQUIRED=1
status=0
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@" || status=$?
exit "$status"
