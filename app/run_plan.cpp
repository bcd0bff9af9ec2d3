/*
 * Settles the options and the window found into one plan, and words what a windowless run will do.
 * Later choices build on earlier ones: headless decides fit, the Dist1 source and the default
 * frame count.
 */
#include "app/run_plan.h"

#include "base/message.h"

namespace vv {

RunPlan planRun(const Options& options, std::optional<DesktopMode> windowDesktop,
                bool displayMissing) {
  RunPlan plan;
  plan.headless = !windowDesktop;
  plan.desktop = windowDesktop.value_or(kHeadlessDesktop);
  plan.fit = options.fit && !plan.headless;
  // A given size wins over the fit size, though fit itself stays set. Height is read whenever
  // width is present, so the two must come together.
  if (options.width) {
    plan.desktop.width = *options.width;
    plan.desktop.height = *options.height;
  } else if (plan.fit) {
    plan.desktop.width = kFitWidth;
    plan.desktop.height = kFitHeight;
  }
  plan.zoom = options.zoom;
  plan.dist1 = options.dist1;
  if (options.dist1) {
    plan.dist1Source = Dist1Source::kOption;
  } else {
    plan.dist1Source = plan.headless ? Dist1Source::kStandardInput : Dist1Source::kWindowPrompt;
  }
  plan.record = options.record;
  plan.screenshot = options.screenshot;
  plan.frames = options.frames;
  plan.loop = options.loop;
  // An unset frame count also differs from 0, so only an explicit 0 turns the fallback recording
  // down.
  if (displayMissing && !options.record && !options.screenshot && options.frames != 0) {
    plan.record = kFallbackRecording;
    plan.recordIsFallback = true;
  }
  // A loop keeps its frame count open here, since its last frame is known only after the search.
  if (plan.headless && !plan.frames && !plan.loop) plan.frames = kOneCrankTurn;
  return plan;
}

std::string headlessPlanNote(const RunPlan& plan) {
  if (plan.recordIsFallback) {
    return message("recording one crank turn (", *plan.frames, " frames) to ", kFallbackRecording,
                   " in the current directory");
  }
  // For a plan made with the display missing, having neither output means zero frames, as planRun
  // gives other such runs a recording.
  if (!plan.record && !plan.screenshot) return "nothing to render without a window (--frames 0)";
  std::string note;
  if (plan.frames) {
    note = message("running ", *plan.frames, *plan.frames == 1 ? " frame" : " frames",
                   " without a window, ");
  } else {
    note = "running without a window, ";
  }
  if (plan.record) note += message("recording to ", plan.record->string());
  if (plan.record && plan.screenshot) note += " and ";
  if (plan.screenshot) note += message("writing the last picture to ", plan.screenshot->string());
  return note;
}

}  // namespace vv
