#!/usr/bin/env bash
# The program as a desktop user meets it, end to end:
# 1. a display that is set but cannot be opened is an error that writes nothing, and
#    without any display the run says so in plain words and renders headless;
# 2. on a virtual X server (1920x1080): Space pauses on a frame's held picture, which
#    stays on screen unchanged; Right shows exactly the next frame's; Escape quits;
# 3. --zoom 2 lays the composition out for 960x540, says what is cut off, and shows each
#    of its pixels as a 2x2 block in a 1920x1080 window;
# 4. on a 1366x768 virtual X server, --fit lays the composition out for 1280x1024 and shows
#    it whole in a window over the desktop: shrunk to 960x768 by area averaging (as
#    ImageMagick's -scale does), the rows 1:1 would cut off included, black bars beside;
# 5. Up starts the run again with Dist1 101 and Space pauses it on a frame of a fresh run
#    of 101, which the title says; s saves exactly that picture in XDG_PICTURES_DIR.
# Each held picture is compared, as raw RGB, with the frames a headless run records.
#
# Usage: tests/e2e/desktop_test.sh PROGRAM
# Needs: Xvfb, xdotool, xwininfo, xwd, ImageMagick (convert).
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
title=$(basename "$program")
title=${title%.*}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
work=$(mktemp -d)
source "$here/x_session.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# --- 1. No display, and a display that cannot be opened. -----------------------------
mkdir "$work/cwd"
# A display number without an X server socket.
stale=987
while [[ -e /tmp/.X11-unix/X$stale ]]; do stale=$((stale + 1)); done
for extra in "" --fullscreen; do
  status=0
  (cd "$work/cwd" && DISPLAY=:$stale WAYLAND_DISPLAY='' "$program" --dist1 5 $extra \
    >"$work/out" 2>"$work/err") || status=$?
  [[ $status -eq 1 ]] || fail "stale display $extra: exit status $status"
  [[ $(cat "$work/err") == "$title: cannot open display :$stale: "?* ]] ||
    fail "stale display $extra: stderr $(cat "$work/err")"
  [[ ! -s $work/out ]] || fail "stale display $extra: wrote $(cat "$work/out")"
  [[ -z $(ls -A "$work/cwd") ]] || fail "stale display $extra: left $(ls -A "$work/cwd")"
done
(cd "$work/cwd" && env -u DISPLAY -u WAYLAND_DISPLAY "$program" --dist1 5 --frames 1 \
  --screenshot shot.png >/dev/null 2>"$work/err") || fail "no display: $(cat "$work/err")"
grep -q "neither DISPLAY nor WAYLAND_DISPLAY is set" "$work/err" ||
  fail "no display: stderr $(cat "$work/err")"
[[ -f $work/cwd/shot.png ]] || fail "no display: no screenshot"
echo "display errors: ok"

# --- Helpers for the window. --------------------------------------------------------
# The frames a headless run of DIST1 at SIZE records into $work/NAME: enough for the frame
# that Space holds a few seconds into a run (about the 10th) and the steps after it. The
# runs are made beside the window's, which mostly waits; recorded() waits for one.
kFrames=40
declare -A recording=()
record_frames() { # NAME SIZE DIST1
  mkdir "$work/$1"
  "$program" --headless --dist1 "$3" --size "$2" --frames $kFrames --record "$work/$1" \
    >/dev/null 2>"$work/$1.err" &
  recording[$1]=$!
}
recorded() { # NAME
  wait "${recording[$1]}" || fail "the headless run into $1 failed: $(cat "$work/$1.err")"
}
# The window shows the hint that F1 shows the keys for four seconds after the animation
# starts, which is as the window appears: a held picture is looked at once it has gone.
hint_gone_at=0
window_appeared() {
  hint_gone_at=$(($(date +%s%N) / 1000000 + 4200))
}
wait_past_hint() {
  local left=$((hint_gone_at - $(date +%s%N) / 1000000))
  ((left <= 0)) || sleep "$((left / 1000)).$(printf %03d $((left % 1000)))"
}
# The digest of image $1's colours.
digest() { # IMAGE
  convert "$1" -depth 8 rgb:- | sha1sum | cut -d' ' -f1
}
# The number (1, 2, ...) of the recorded frame in DIR whose pixels equal image $1, or nothing.
# The frames' digests are taken in order as far as needed, and kept for the next look.
frame_of() { # IMAGE DIR
  local hash frame number
  hash=$(digest "$1")
  for frame in "$2"/frame-*.png; do
    [[ -s $frame.digest ]] || digest "$frame" >"$frame.digest"
    if [[ $(<"$frame.digest") == "$hash" ]]; then
      number=${frame##*/frame-}
      echo $((10#${number%.png}))
      return
    fi
  done
}
# The number of the frame in DIR (frame-NNNN.png) that image $1 equals but for rounding (a
# colour value one off), or nothing.
frame_near() { # IMAGE DIR
  local frame number
  for frame in "$2"/frame-*.png; do
    if [[ $(compare -fuzz 1% -metric AE "$1" "$frame" null: 2>&1) == 0 ]]; then
      number=${frame##*/frame-}
      echo $((10#${number%.png}))
      return
    fi
  done
}
# Waits until the paused window, after the ImageMagick options given if any, shows one of
# the recorded frames as MATCH (frame_of or frame_near) finds it in REFERENCE; sets `held`.
wait_for_held_frame() { # MATCH REFERENCE [OPTION...]
  held=""
  for _ in $(seq 20); do
    sleep 0.5
    grab_window
    local image=$work/window.png
    if [[ $# -gt 2 ]]; then
      convert "$image" "${@:3}" "$work/sampled.png"
      image=$work/sampled.png
    fi
    held=$("$1" "$image" "$2")
    [[ -n $held ]] && return
  done
  fail "the paused window shows no recorded frame"
}
quit_with_escape() {
  xdotool key Escape
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  local status=0
  wait "$program_pid" || status=$?
  program_pid=""
  [[ $status -eq 0 ]] || fail "exit status $status after Escape: $(cat "$work/stderr")"
}

record_frames frames 1920x1080 100
record_frames frames-zoom 960x540 100
record_frames frames-fit 1280x1024 100
record_frames frames-101 1920x1080 101
start_xvfb

# --- 2. Pause, hold, single step. ---------------------------------------------------
start_program_window --dist1 100
window_appeared
timeout 5 xdotool windowfocus --sync "$window" || true
sleep 1
xdotool key space
recorded frames
wait_past_hint
wait_for_held_frame frame_of "$work/frames"
first=$held
cp "$work/window.png" "$work/paused.png"
sleep 1
grab_window
cmp -s <(convert "$work/paused.png" rgb:-) <(convert "$work/window.png" rgb:-) ||
  fail "the paused picture changed"
xdotool key Right
wait_for_held_frame frame_of "$work/frames"
[[ $held -eq $((first + 1)) ]] || fail "Right went from frame $first to frame $held"
xdotool key Right
wait_for_held_frame frame_of "$work/frames"
[[ $held -eq $((first + 2)) ]] || fail "the second Right went to frame $held"
quit_with_escape
echo "pause and step: held frame $first, then $((first + 1)) and $((first + 2))"

# --- 3. Zoom. -----------------------------------------------------------------------
start_program_window --dist1 100 --zoom 2
window_appeared
[[ $(head -n1 "$work/stdout") == $'960=width x540=height x32=depth\r' ]] ||
  fail "zoomed size line: $(head -n1 "$work/stdout")"
grep -q "at --zoom 2 the window shows 960x540 of the 1280x1010 pixels" "$work/stderr" ||
  fail "no cut-off note: $(cat "$work/stderr")"
[[ $(grep -c "cut off" "$work/stderr") -eq 1 ]] || fail "the cut-off note is not said once"
timeout 5 xdotool windowfocus --sync "$window" || true
sleep 1
xdotool key space
recorded frames-zoom
wait_past_hint
wait_for_held_frame frame_of "$work/frames-zoom" -sample 50%
[[ $window_size == 1920x1080 ]] || fail "zoomed window is $window_size"
# Every pixel of the frame is a 2x2 block: sampling down and up again changes nothing.
convert "$work/window.png" -sample 50% -sample 200% "$work/blocks.png"
cmp -s <(convert "$work/window.png" rgb:-) <(convert "$work/blocks.png" rgb:-) ||
  fail "the zoomed window is not made of 2x2 blocks"
quit_with_escape
echo "zoom: frame $held shown in 2x2 blocks"

# --- 4. Fit. ------------------------------------------------------------------------
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
start_xvfb 1366x768
# 1280x1024 on 1366x768: shrunk to 960x768, 203 columns of black on either side. The
# frames are shrunk alike by ImageMagick, which may round a colour value the other way.
start_program_window --dist1 100 --fit
window_appeared
[[ $(head -n1 "$work/stdout") == $'1280=width x1024=height x32=depth\r' ]] ||
  fail "fitted size line: $(head -n1 "$work/stdout")"
! grep -q "cut off" "$work/stderr" || fail "a cut-off note with --fit: $(cat "$work/stderr")"
timeout 5 xdotool windowfocus --sync "$window" || true
sleep 1
xdotool key space
recorded frames-fit
mkdir "$work/fitted"
convert "$work/frames-fit"/frame-*.png -scale 960x768 -depth 8 -scene 1 \
  "$work/fitted/frame-%04d.png"
wait_past_hint
wait_for_held_frame frame_near "$work/fitted" -crop 960x768+203+0 +repage
[[ $window_size == 1366x768 ]] || fail "fitted window is $window_size"
for bar in 203x768+0+0 203x768+1163+0; do
  [[ $(convert "$work/window.png" -crop "$bar" -format '%[fx:maxima]' info:) == 0 ]] ||
    fail "the bar $bar beside the fitted frame is not black"
done
quit_with_escape
echo "fit: frame $held shown whole at 960x768"

# --- 5. Dist1 and the s key while the animation runs. -------------------------------
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
start_xvfb
mkdir "$work/pictures"
XDG_PICTURES_DIR="$work/pictures" start_program_window --dist1 100
window_appeared
timeout 5 xdotool windowfocus --sync "$window" || true
sleep 1
# Up starts the run again with 101; Space pauses it on one of that fresh run's frames.
xdotool key Up
sleep 1
xdotool key space
recorded frames-101
wait_past_hint
wait_for_held_frame frame_of "$work/frames-101"
name=$(xdotool getwindowname "$window")
[[ $name == "VA_VAZUV - Dist1 101 - paused" ]] || fail "the paused window's title is '$name'"
# s keeps the held picture, named after Dist1 and the frame, in the pictures folder.
xdotool key s
kept="$work/pictures/va_vazuv-dist1-101-frame-$held.png"
for _ in $(seq 50); do
  [[ -s $kept ]] && break
  sleep 0.1
done
[[ -s $kept ]] || fail "s wrote no $kept: $(ls "$work/pictures") $(cat "$work/stderr")"
printf -v reference '%s/frames-101/frame-%04d.png' "$work" "$held"
cmp -s <(convert "$kept" rgb:-) <(convert "$reference" rgb:-) ||
  fail "the kept picture is not the held frame $held"
grep -qF "saved the picture as $kept" "$work/stderr" || fail "no note of the kept picture"
quit_with_escape
echo "keys: Up then Space held frame $held of Dist1 101, and s kept it"
echo "PASS: desktop"
