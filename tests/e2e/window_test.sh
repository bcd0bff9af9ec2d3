#!/usr/bin/env bash
# End to end through a real X server (Xvfb, 1920x1080, no window manager): the program
# opens its window, Dist1 is typed as 100 and Enter, and after a few frames the window's
# pixels must equal, pixel for pixel, one of the frames that a headless run with the same
# options records. Then the close button must leave the program running, and Escape must
# end it with exit status 0. Last, r in a second window keeps the seamless loop in the
# pictures folder: the same GIF as a headless run's --loop recording.
#
# Usage: tests/e2e/window_test.sh PROGRAM FRAMES_DIR
#   FRAMES_DIR receives the headless frames (frame-0001.png ...); old frames are removed.
# Needs: Xvfb, xdotool, xwininfo, xwd, ImageMagick (convert), a C compiler and Xlib headers.
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 PROGRAM FRAMES_DIR" >&2
  exit 2
fi
program=$(realpath "$1")
frames_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
title=$(basename "$program")
title=${title%.*}
# The headless frames must reach past the moment of the grab: a frame holds for 11
# retraces of about 16 ms, so 60 frames last over five times the 2 s the test waits.
frame_count=60

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
source "$here/x_session.sh"

# 1. The reference: the frames of a headless run with the same Dist1 and size.
mkdir -p "$frames_dir"
rm -f "$frames_dir"/frame-*.png
"$program" --headless --dist1 100 --size 1920x1080 --frames "$frame_count" \
  --record "$frames_dir" >/dev/null || fail "the headless run failed"
[[ -f $frames_dir/frame-0001.png ]] || fail "the headless run recorded no frames"
for frame in "$frames_dir"/frame-*.png; do
  echo "$(convert "$frame" -depth 8 rgb:- | sha1sum | cut -d' ' -f1) $(basename "$frame")"
done >"$work/frame_hashes"

# The window manager's close button, which xdotool cannot press: a WM_DELETE_WINDOW
# message (xdotool's windowclose destroys the window instead of asking it to close).
cc -o "$work/send_close_request" "$here/send_close_request.c" -lX11 ||
  fail "cannot build send_close_request"

# 2. A virtual X server.
start_xvfb

# 3. The program in its window.
start_program_window

size_line=$(head -n1 "$work/stdout")
[[ $size_line == $'1920=width x1080=height x32=depth\r' ]] ||
  fail "size line: $(printf '%q' "$size_line")"

# 4. Dist1 = 100, then a few frames.
type_dist1 100

# 5. The window's pixels against the headless frames, as raw RGB. A slow build may not
# have shown its first frame yet, so the window is grabbed again for a while.
matched=""
for _ in $(seq 10); do
  grab_window
  [[ $window_size == 1920x1080 ]] || fail "drawing area $window_size, not 1920x1080"
  window_rgb=$(convert "$work/window.png" -depth 8 rgb:- | sha1sum | cut -d' ' -f1)
  matched=$(awk -v h="$window_rgb" '$1 == h { print $2; exit }' "$work/frame_hashes")
  [[ -n $matched ]] && break
  sleep 1
done
if [[ -z $matched ]]; then
  cp "$work/window.png" "$frames_dir/window.png"
  frames=("$frames_dir"/frame-*.png)
  last=${frames[-1]}
  differing=$(compare -metric AE "$frames_dir/window.png" "$last" null: 2>&1 || true)
  fail "the window equals no headless frame (kept as $frames_dir/window.png;" \
    "$differing pixels differ from $(basename "$last"))"
fi
echo "window pixels equal $matched"

# 6. The close button is a key the program ignores: the window stays. The request is read
# at the end of a frame; 3 s is many frames even for a sanitizer build under load, so an
# exit it caused late would still be seen.
"$work/send_close_request" "$window" || fail "cannot send the close request"
sleep 3
kill -0 "$program_pid" 2>/dev/null || fail "the program ended on the close request"
xwininfo -id "$window" >/dev/null 2>&1 || fail "the window closed on the close request"

# 7. The mouse: a notch of the wheel away from the user is Dist1 one more, a click pauses
# and a second click resumes; the title says each (once the close request's hint is over).
wait_for_title() {
  local title=""
  for _ in $(seq 150); do
    title=$(xdotool getwindowname "$window")
    [[ $title == "$1" ]] && return 0
    sleep 0.1
  done
  fail "the title says \"$title\", not \"$1\""
}
xdotool mousemove --window "$window" 400 300 click 4
wait_for_title "VA_VAZUV - Dist1 101"
xdotool click 1
wait_for_title "VA_VAZUV - Dist1 101 - paused"
xdotool click 1
wait_for_title "VA_VAZUV - Dist1 101"
echo "the wheel and clicks act on the run"

# The crank centre of the triple-scale linkage (x 950, 3 x 101 below the pivot at y 120),
# dragged 30 pixels down: Dist1 ten more; then Left steps back, pausing.
xdotool mousemove --window "$window" 950 423 mousedown 1
sleep 0.5
xdotool mousemove --window "$window" 950 440
sleep 0.2
xdotool mousemove --window "$window" 950 453
sleep 0.5
xdotool mouseup 1
wait_for_title "VA_VAZUV - Dist1 111"
timeout 5 xdotool windowfocus --sync "$window" || true
xdotool key Left
wait_for_title "VA_VAZUV - Dist1 111 - paused"
xdotool key space
wait_for_title "VA_VAZUV - Dist1 111"
echo "a drag of the crank centre sets Dist1, Left steps back"

# 8. Escape ends the program with exit status 0.
xdotool key Escape
for _ in $(seq 100); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs after Escape"
status=0
wait "$program_pid" || status=$?
program_pid=""
[[ $status -eq 0 ]] || fail "exit status $status after Escape: $(cat "$work/stderr")"

# 9. r keeps the seamless loop in the pictures folder, made while the animation runs: the
# bytes of the headless --loop recording of the same Dist1 and layout (320x600, whose loop
# of 168 frames is made in seconds).
"$program" --headless --dist1 100 --size 320x600 --loop --record "$work/loop.gif" \
  >/dev/null 2>&1 || fail "the headless --loop run failed"
mkdir "$work/pictures"
export XDG_PICTURES_DIR=$work/pictures
start_program_window --dist1 100 --size 320x600
timeout 5 xdotool windowfocus --sync "$window" || fail "cannot focus the window $window"
xdotool key r
saved="VA_VAZUV - Dist1 100 - loop saved as va_vazuv-dist1-100-loop.gif"
for _ in $(seq 600); do
  [[ $(xdotool getwindowname "$window") == "$saved" ]] && break
  sleep 0.1
done
[[ $(xdotool getwindowname "$window") == "$saved" ]] ||
  fail "the title says \"$(xdotool getwindowname "$window")\", not \"$saved\""
cmp -s "$work/pictures/va_vazuv-dist1-100-loop.gif" "$work/loop.gif" ||
  fail "the loop kept with r differs from the --loop recording"
xdotool key Escape
status=0
wait "$program_pid" || status=$?
program_pid=""
[[ $status -eq 0 ]] || fail "exit status $status after Escape: $(cat "$work/stderr")"
grep -qx "va_vazuv: saved the loop as $work/pictures/va_vazuv-dist1-100-loop.gif" "$work/stderr" ||
  fail "standard error does not say where the loop went: $(cat "$work/stderr")"
echo "the loop kept with r equals the --loop recording"
echo "PASS: window end to end"
