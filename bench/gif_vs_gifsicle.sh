#!/usr/bin/env bash
# The one-turn GIF (1920x1080, Dist1 = 100, 24 frames) as the program records it, side by
# side with gifsicle -O3 optimising the same frames: bytes, and CPU milliseconds as the
# median of five runs each; the memory the encoder holds until the recording ends; and the
# bytes of the seamless --loop GIF that the README shows (docs/turn.gif), recorded afresh.
# gifsicle is needed here only; this installs it when missing.
#
# Usage: bench/gif_vs_gifsicle.sh [BUILD_DIR]   (default build/bench, a Release build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}

if ! command -v gifsicle >/dev/null; then
  echo "installing: gifsicle" >&2
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq gifsicle >/dev/null
fi

"$root/scripts/deps" test  # the benchmark library is among the test packages
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVV_TESTS=OFF >/dev/null
cmake --build "$build" --target vv_bench va_vazuv -j "$(nproc)" >/dev/null
"$build/vv_bench" --benchmark_filter='OneTurnGif' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_display_aggregates_only=true 2>&1 |
  grep -E '^(Benchmark|-)|_median|HeldMemory'

loop=$(mktemp --suffix=.gif)
trap 'rm -f "$loop"' EXIT
"$build/va_vazuv" --headless --dist1 100 --size 1280x1024 --loop --record "$loop" >/dev/null 2>&1
echo "--loop GIF at 1280x1024: $(stat -c %s "$loop") bytes (docs/turn.gif: $(stat -c %s "$root/docs/turn.gif"))"
