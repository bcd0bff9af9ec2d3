#!/usr/bin/env bash
# CPU cost of the real window: the program and the X server together, over some seconds of
# animation at 1920x1080 on a virtual X server (Xvfb), after Dist1 has been typed. The
# target is below 10% of one core.
#
# Usage: bench/window_cpu.sh PROGRAM [SECONDS]   (default 10 seconds)
# Needs: Xvfb, xdotool.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 PROGRAM [SECONDS]" >&2
  exit 2
fi
program=$(realpath "$1")
seconds=${2:-10}
title=$(basename "$program")
title=${title%.*}

fail() {
  echo "$*" >&2
  exit 1
}
work=$(mktemp -d)
source "$(cd "$(dirname "$0")/.." && pwd)/tests/e2e/x_session.sh"
start_xvfb
start_program_window
type_dist1 100

# utime + stime of a process, in clock ticks (fields 14 and 15 after the command name).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
ticks_per_second=$(getconf CLK_TCK)
program_start=$(cpu_ticks "$program_pid")
xvfb_start=$(cpu_ticks "$xvfb_pid")
sleep "$seconds"
program_ticks=$(($(cpu_ticks "$program_pid") - program_start))
xvfb_ticks=$(($(cpu_ticks "$xvfb_pid") - xvfb_start))

percent() { awk -v t="$1" -v hz="$ticks_per_second" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }'; }
total=$(percent $((program_ticks + xvfb_ticks)))
echo "window animation, ${seconds} s at 1920x1080: program $(percent "$program_ticks")%" \
  "+ X server $(percent "$xvfb_ticks")% = ${total}% of one core (target below 10%)"

xdotool key Escape
wait "$program_pid" || true
program_pid=""
