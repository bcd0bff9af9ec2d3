#!/usr/bin/env bash
# CPU cost of the real window: the program and the X server together, over some seconds of
# animation at 1920x1080 on a virtual X server (Xvfb), after Dist1 has been typed. The
# target is at most 1.2% of one core. Then, where strace is installed, the frame period as
# the X server sees it: the time between the program's requests to it, one burst per frame
# (eleven retraces of 16 ms, 176 ms, with the sleep fallback).
#
# Usage: bench/window_cpu.sh PROGRAM [SECONDS]   (default 10 seconds)
# Needs: Xvfb, xdotool; strace for the frame period.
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
  "+ X server $(percent "$xvfb_ticks")% = ${total}% of one core (target at most 1.2%)"

if command -v strace >/dev/null; then
  timeout 5 strace -q -f -e trace=writev,sendmsg -ttt -o "$work/requests" -p "$program_pid" || true
  # Requests less than 50 ms apart belong to one frame.
  awk '{ t = $2 + 0; if (t - last > 0.05) { if (last) print (t - start) * 1000; start = t } last = t }' \
    "$work/requests" | sort -n | awk '{ v[NR] = $1 } END {
      if (NR < 3) { print "frame period: too few frames seen"; exit }
      printf "frame period: median %.1f ms, from %.1f to %.1f ms over %d frames\n", v[int((NR + 1) / 2)], v[1], v[NR], NR }'
fi

xdotool key Escape
wait "$program_pid" || true
program_pid=""
