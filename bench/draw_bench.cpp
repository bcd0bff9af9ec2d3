// Drawing throughput on a 1920 x 1080 surface, in pixels written (or covered) per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "raster/draw.h"

namespace vv {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void setPixelRate(benchmark::State& state, std::int64_t pixelsPerIteration) {
  state.counters["pixels"] = benchmark::Counter(
      static_cast<double>(pixelsPerIteration) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}

std::int64_t countNonZero(const Surface& s) {
  return std::count_if(s.pixels().begin(), s.pixels().end(), [](ColourIndex c) { return c != 0; });
}

// A fan of 64 lines of length 500 from the centre, covering every octant.
void BM_DrawLine(benchmark::State& state) {
  Surface s(kWidth, kHeight);
  std::vector<PointF> ends;
  std::int64_t pixels = 0;
  for (int i = 0; i < 64; ++i) {
    const double angle = 2 * std::numbers::pi * i / 64;
    const PointF end{static_cast<float>(std::round(960 + 500 * std::cos(angle))),
                     static_cast<float>(std::round(540 + 500 * std::sin(angle)))};
    ends.push_back(end);
    pixels +=
        static_cast<std::int64_t>(std::max(std::fabs(end.x - 960), std::fabs(end.y - 540))) + 1;
  }
  ColourIndex colour = 1;
  for (auto _ : state) {
    for (const PointF end : ends) drawLine(s, {960, 540}, end, colour, 0xFFFF);
    colour = static_cast<ColourIndex>(colour % 15 + 1);
    benchmark::ClobberMemory();
  }
  setPixelRate(state, pixels);
}
BENCHMARK(BM_DrawLine);

// Outlines of radius 100 with the default aspect, as the crank ovals are drawn.
void BM_DrawCircle(benchmark::State& state) {
  Surface s(kWidth, kHeight);
  drawCircle(s, {960, 540}, 100, 1, 0);
  const std::int64_t pixels = countNonZero(s);
  ColourIndex colour = 1;
  for (auto _ : state) {
    drawCircle(s, {960, 540}, 100, colour, 0);
    colour = static_cast<ColourIndex>(colour % 15 + 1);
    benchmark::ClobberMemory();
  }
  setPixelRate(state, pixels);
}
BENCHMARK(BM_DrawCircle);

// The whole surface as one region, repainted every time in an alternating colour.
void BM_FloodFillWholeSurface(benchmark::State& state) {
  Surface s(kWidth, kHeight);
  ColourIndex colour = 2;
  for (auto _ : state) {
    floodFill(s, {960, 540}, colour, 1);
    colour = colour == 2 ? 3 : 2;
    benchmark::ClobberMemory();
  }
  setPixelRate(state, std::int64_t{kWidth} * kHeight);
}
BENCHMARK(BM_FloodFillWholeSurface);

// The inside of a radius-100 circle, as the filled crank ovals are painted.
void BM_FloodFillCircle(benchmark::State& state) {
  Surface s(kWidth, kHeight);
  drawCircle(s, {960, 540}, 100, 1, 1);
  floodFill(s, {960, 540}, 2, 1);
  const std::int64_t pixels = std::count(s.pixels().begin(), s.pixels().end(), ColourIndex{2});
  ColourIndex colour = 3;
  for (auto _ : state) {
    floodFill(s, {960, 540}, colour, 1);
    colour = colour == 2 ? 3 : 2;
    benchmark::ClobberMemory();
  }
  setPixelRate(state, pixels);
}
BENCHMARK(BM_FloodFillCircle);

// A 60-character line in the built-in font; every pixel of its cells is counted.
void BM_DrawText(benchmark::State& state) {
  Surface s(kWidth, kHeight);
  const std::string text = "Twine waves: the resultant of two coupled, lopsided waves.  ";
  ColourIndex colour = 1;
  for (auto _ : state) {
    drawText(s, {40, 520}, text, colour);
    colour = static_cast<ColourIndex>(colour % 15 + 1);
    benchmark::ClobberMemory();
  }
  setPixelRate(state, static_cast<std::int64_t>(text.size()) * 64);
}
BENCHMARK(BM_DrawText);

// A 400 x 300 panel.
void BM_FillBox(benchmark::State& state) {
  Surface s(kWidth, kHeight);
  ColourIndex colour = 1;
  for (auto _ : state) {
    fillBox(s, {700, 400}, {1099, 699}, colour);
    colour = static_cast<ColourIndex>(colour % 15 + 1);
    benchmark::ClobberMemory();
  }
  setPixelRate(state, 400 * 300);
}
BENCHMARK(BM_FillBox);

}  // namespace
}  // namespace vv
