# Shared by the window tests and the window CPU benchmark (sourced, not run): a virtual X
# server and the program in its window on it. The caller sets `work` (a scratch folder),
# `program` and `title`, and defines fail().

xvfb_pid=""
program_pid=""
cleanup() {
  if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A virtual X server, 1920x1080 unless given another WxH; it picks a free display number and
# writes it once it accepts clients. -noreset: by default the server resets when its last
# client goes, and a window test that connects during the reset finds no display.
start_xvfb() { # [SIZE]
  Xvfb -displayfd 3 -screen 0 "${1:-1920x1080}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  [[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
}

# Starts the program with the given arguments (standard output and error into
# $work/stdout and $work/stderr) and sets `window` to its window. Leak checks of a sanitizer build are off here: they would
# only report the session bus library that SDL loads and unloads.
start_program_window() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$program" "$@" >"$work/stdout" 2>"$work/stderr" &
  program_pid=$!
  # Polled rather than xdotool search --sync, which gives up when a window it looks at
  # disappears meanwhile: SDL opens and closes helper windows while it starts, and trying a
  # renderer may make the program's window anew under the same title. The window is taken
  # once the same one has been found, and exists, for half a second. The title is the
  # program's name until the animation runs, then the run's status.
  window=""
  local found="" steady=0
  for _ in $(seq 300); do
    found=$(xdotool search --name "^(${title}|VA_VAZUV - .*)\$" 2>/dev/null | tail -n1) || true
    if [[ -n $found && $found == "$window" ]] && xwininfo -id "$found" >/dev/null 2>&1; then
      steady=$((steady + 1))
      ((steady < 5)) || break
    else
      steady=0
    fi
    window=$found
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$work/stderr")"
    sleep 0.1
  done
  ((steady >= 5)) || fail "no window titled $title"
}

# Types Dist1 into the window's prompt and lets a few frames pass.
type_dist1() {
  # Typing goes to the focused window: without the focus the keys would be lost and the
  # test would fail later for a reason it could not name.
  timeout 5 xdotool windowfocus --sync "$window" || fail "cannot focus the window $window"
  xdotool type --delay 50 "$1"
  xdotool key Return
  sleep 2
}

# Grabs the window's drawing area into $work/window.png and sets `window_size` (WxH).
grab_window() {
  local geometry x y w h
  geometry=$(xwininfo -id "$window")
  field() { awk -F: -v f="$1" '$1 ~ f { gsub(/ /, "", $2); print $2 }' <<<"$geometry"; }
  x=$(field "Absolute upper-left X")
  y=$(field "Absolute upper-left Y")
  w=$(field "Width")
  h=$(field "Height")
  xwd -root -silent >"$work/screen.xwd"
  convert "$work/screen.xwd" -crop "${w}x${h}+${x}+${y}" +repage "$work/window.png"
  window_size="${w}x${h}"
}
