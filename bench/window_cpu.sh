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

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the file once it accepts clients.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY

# Leak checks of a sanitizer build would only report the session bus library that SDL
# loads and unloads.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program" >/dev/null 2>"$work/err" &
program_pid=$!
# Polled rather than xdotool search --sync, which gives up when a window it looks at
# disappears meanwhile (SDL opens and closes helper windows while it starts).
window=""
for _ in $(seq 200); do
  window=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n1) || true
  [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { echo "no window titled $title" >&2; cat "$work/err" >&2; exit 1; }
timeout 5 xdotool windowfocus --sync "$window" || true
xdotool type 100
xdotool key Return
sleep 2  # past the first frames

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
