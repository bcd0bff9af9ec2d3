// Whole frames as the program shows them, pinned by digest (tests/frame_digest.h). The
// frames come through the program's entry with a recording window that reports the desktop,
// so the size, the oval aspect, the start-up drawing and the frame loop all take part.
//
// How the table was obtained: these are the frames the program drew when the table was
// written, after its frames had been compared pixel by pixel with an independent reference
// rendering on many such cases. A change that alters any of them is a fault unless it sets
// out to change the picture; then the new row is printed by the failing test, and the kept
// PNG shows the new frame for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "native/native_host.h"
#include "tests/frame_digest.h"
#include "tests/png_decode.h"
#include "tests/recording_window.h"

namespace vv {
namespace {

struct PinnedFrame {
  std::int32_t Dist1;
  int width, height;
  Moment moment;  // hold: during the hold of `frame`; end: at the key poll that ends it
  long frame;     // end of frame 0: the picture after the set-up, before the first frame
  std::uint64_t digest;
  std::string_view locator;
};

constexpr Moment kHold = Moment::hold;
constexpr Moment kEnd = Moment::end;

// Desktops: 1920x1080 (the ovals' aspect corrected to 1.0), 1280x1024 (0.996), 1024x768
// (1.063), 1280x768 (1.329), 1366x768 and 800x600 (no correction: drawCircle's default
// aspect), 3840x2160 (no correction; more than the composition needs).
const PinnedFrame kPinnedFrames[] = {
    // clang-format off
    // 1920x1080, Dist1 100: the set-up, frames 1 and 2, the step wrapping from 24 to 1, the
    // lamp column bending at frame 45, and a late frame.
    {100, 1920, 1080, kEnd, 0, 0xb7d4ed71cceba903,
     "bc476e6a6e6a6e6ad0bb6e6a6e6a6e6ad0bb6e6a6e6a6e6a99a33e6c3e6c3e6c"
     "7c12efb999bef4ce6b5980522b7c93ceb4f81dc105424acfbb47054205420542"},
    {100, 1920, 1080, kHold, 1, 0x7f87df1afa8d1ab7,
     "5d0ca5d9afe42c89fbd6df295467ee90528d195a374e0aafc4f73c9f0ad2186e"
     "696a862fb16a6b41cbb8a78f38eb00ca39a02452089a7728f1d4e71305420542"},
    {100, 1920, 1080, kEnd, 1, 0xe59ea30ea8b72ea6,
     "5d0ca5d9afe444c6b9725149c695a36f8b64e8d7b1ab789e994b172ad85f6b23"
     "16c467459a7a282c23720759108f5e58c73b28c6f6895332c9e00dea05420542"},
    {100, 1920, 1080, kHold, 2, 0x0efdad5118be887a,
     "5d0ca5d9afe48fbda768c4d12b52589d8d99565517c5cf88b3b30cd10dbb1b09"
     "9118ac5f50034eb59ac4d06389c5914262d7554af6895332c9e031f105420542"},
    {100, 1920, 1080, kHold, 24, 0x14156b1a08e64760,
     "5d0ca5d9afe4b9eb122f1513d21b1e2396363d80985890aea345ebf5c1d4e2aa"
     "60a313e35fe0e803837297e40598a3158998bba6f6895332c9e031f105420542"},
    {100, 1920, 1080, kEnd, 24, 0x6a6f4b142e07ec75,
     "5d0ca5d9afe473755b5454310adcabf6798f5eeb13ecf801074e12ff4d406a55"
     "f9a42643837059e8e05f6c232acc2e7a5391d17ff6895332c9e00dea05420542"},
    {100, 1920, 1080, kHold, 25, 0x802fabc358e551aa,
     "5d0ca5d9afe41915c83a0fbe4ffa3c4c61fe8c2f034ba876471e54332da81a40"
     "2e0e91d00e7ea952b40a4e997de093bc33b37db5f6895332c9e031f105420542"},
    {100, 1920, 1080, kEnd, 45, 0x588ff4378a0032b1,
     "5d0ca5d9afe4284abf70de8f15c6d370d401d880fc4a4484196a9b93fc459c49"
     "d6367c3a7c8efaf61811d6482accdc623c7206adf6895332c9e00dea05420542"},
    {100, 1920, 1080, kEnd, 200, 0x72f4b655fe92bf07,
     "5d0ca5d9afe432936d543d18b1a02fd63305801bdb71ed5341f85ac281701248"
     "ccc2d068bcadbbf7192f3c902acc2e7a148e06adf6895332c9e00dea05420542"},
    // 1280x1024, Dist1 -50: the pivot below the crank; mid-turn step 13.
    {-50, 1280, 1024, kEnd, 0, 0x41944246f1670ebf,
     "af8064e564e564e564e564e564e564e564e564e564e564e5b6fefac8fac8fac8"
     "fac86ae1922f5dccc64f484ba37c0999298223569aad6b2f37325d27298cf163"},
    {-50, 1280, 1024, kHold, 1, 0x65e5aac6b1eafccc,
     "28fc2d05110982552740494591294818b27f47d2a90dad3f6a8070ddba6a2225"
     "037732fd65ce7b2adbbb2dca180effa09b1524983746f2e52606f7a85df998ec"},
    {-50, 1280, 1024, kEnd, 1, 0x869fdb7d1193f122,
     "28fc2d0511098255e6e7831919d8020ec29a37e7c74527f1e2c9148196499a69"
     "2e507c73535799b801151219cb97cc6d3d7c386ddb5f8d57c2ad62ff716aed5a"},
    {-50, 1280, 1024, kHold, 13, 0x2abd9de1146df174,
     "28fc2d051109825509766602e6ea00227c64b22c87bee9a34f32523adfda406c"
     "1391b573ee9abb6a84e2b80c53b7123a70fd757daeff05b9faaac675b2b205aa"},
    {-50, 1280, 1024, kEnd, 30, 0xbc6441ee97fabb10,
     "28fc2d05110982550f0d679ffae541d5cc8589566e0b3a4ac9b7e14bb22f5ebb"
     "0f8381cbc2d9e07b1d225a07aa3fcc2d503870655d5f801fc2ad62ff716aed5a"},
    // 1024x768, Dist1 1: the mid point on a half row.
    {1, 1024, 768, kHold, 1, 0xe9bf457a009835d1,
     "c51d042ec6698c3f893831188f08cd88e1b767d948a17932cd674ced6671c67a"
     "015b5a45416b92d9416b92d93a4a3aeb74c5212af75e32d42e4a25dc047e92db"},
    {1, 1024, 768, kEnd, 1, 0x8a6b2cab3e620ea9,
     "f456b7e470b598b86c90fc4adfb16223469f0500dc49d770f9c2cfe144a48de8"
     "dccd5466ba2322e4c10eaa37441ccaaa9b3b4d639ea4eb4e2ea0e98543da0bb4"},
    {1, 1024, 768, kEnd, 30, 0xdb36d804a3e9538d,
     "92e2c12107a5f352f7c3cc51bbc16290e1dbf29328cfc48f5da10f46ca25e993"
     "9ebbe2d7bc66dfd9d345b8b3037a05235a38280a4f09728583914609809d745e"},
    // 1366x768, Dist1 -123: the lowest Dist1, ovals with the default aspect.
    {-123, 1366, 768, kEnd, 0, 0xce4f05a8e8be73c6,
     "6ad46a346a346a346a346a346a346a346a346a346a346a346a346a346a346a34"
     "6a3483a772bb72bb72bb72bb72bbbb8d30e02cea7a05d9fd2e1f564523fde589"},
    {-123, 1366, 768, kHold, 1, 0x869beb171d69a262,
     "11f8e247075abd1ace9283f966c5d6c93f99477f70ae197388386ac3f637fb1b"
     "80ced248a38b077191ff0a23702ed208bad07e1e3bc01226cd1f9c2863fc84dd"},
    {-123, 1366, 768, kHold, 7, 0x1717e4e36b98cc35,
     "db7e962b6999bdc3f12dd380199cebbb127437cc14834973f3829de13f8a4e7f"
     "ec73b4589216c298958490d977a4e6b6fbaafd2a0d4b8a189c03de1d887a73f7"},
    {-123, 1366, 768, kEnd, 30, 0x697f006f4cc4912d,
     "db7e962b6999bc3ba4e7a936cb81132776281cda2574b2c9e0fd7234a7c69952"
     "44f68262fc03447d5056fa35d125687877a56147b49ad724b2d2b78feef791a9"},
    // 1280x768, Dist1 123: the highest Dist1, the widest oval correction.
    {123, 1280, 768, kHold, 1, 0x606d0ddf156a37ce,
     "2f7482ce47107979f19f00bdbf29fa6e1a1be7d110c7416eaae9c97cb60df11e"
     "38d2c3156d8109445e93e59f200ec3585c79a8f424da316b79ba28cf3a7a7a36"},
    {123, 1280, 768, kEnd, 30, 0x792bd6fbdf350b0a,
     "2f7482ce47107979f19fd9f49d20649c041c266ecca8934cc030344605b26066"
     "de539f84aeba3d9435adba84f60ae7846f422ac3352988d02be4929a4c3dbb19"},
    // 800x600, Dist1 0: a desktop smaller than the composition, clipped at its edges.
    {0, 800, 600, kEnd, 0, 0xfadc267b1646aa4d,
     "abdcb50fb50fb50f2686b50fb50fb50f2686b50fb50fb50f2686b50fb50fb50f"
     "2686b50fb50fb50f2686c193194a194a4a8f194a194a194a4a8f194a60054d86"},
    {0, 800, 600, kHold, 1, 0xae3f7676e784e4d1,
     "887d51e6320dd1222d01ec8f0ff5b4e1a83f0f674ebfc3b63fedbdb969e673da"
     "7fa6b8f9582fb0aefc28e4148686b697709b1fd0fd5e4c62f8df5babdcf12c5c"},
    {0, 800, 600, kEnd, 30, 0x402823a0ab016b65,
     "887d51e6320dd1222d01c991caebc817f89dde262ef9c2f39d3d535f4413848e"
     "4759ed602273d5f5baddb5b850b00e2b3465b8361a98085fe040d2ba64c257cd"},
    // 3840x2160, Dist1 -1: a desktop larger than the composition.
    {-1, 3840, 2160, kHold, 1, 0x0e0924a22e30ffe5,
     "75f18dd8239cf94ed54e1f3dc1ba240661ec8e04066e0833544b3ffc3eb7eda4"
     "1a8ceda4474cfa07474cfa07474cfa07474cfa07474cfa07474cfa07474cfa07"},
    {-1, 3840, 2160, kEnd, 2, 0xf666dd9a71931521,
     "75f178008f00ce9437b63d111a5983491d538850dc1281ff779f03e2b8b0eda4"
     "1a8ceda4474cfa07474cfa07474cfa07474cfa07474cfa07474cfa07474cfa07"},
    // clang-format on
};

std::string nameOf(const PinnedFrame& pin) {
  std::ostringstream name;
  name << pin.width << "x" << pin.height << "-Dist1_" << pin.Dist1 << "-"
       << (pin.moment == kHold ? "hold" : "end") << "_" << pin.frame;
  return name.str();
}

std::string rowOf(const PinnedFrame& pin, const Surface& s) {
  std::ostringstream row;
  row << "{" << pin.Dist1 << ", " << pin.width << ", " << pin.height << ", "
      << (pin.moment == kHold ? "kHold" : "kEnd") << ", " << pin.frame << ", "
      << digest::hex64(digest::pictureDigest(s)) << ",\n \"" << digest::bandLocator(s).substr(0, 64)
      << "\"\n \"" << digest::bandLocator(s).substr(64) << "\"},";
  return row.str();
}

void expectPinned(const PinnedFrame& pin, const Surface& s) {
  EXPECT_TRUE(digest::matchesPin(s, pin.digest, pin.locator, nameOf(pin)))
      << "\nif the new picture is intended, its row reads:\n"
      << rowOf(pin, s);
}

// Runs the program on a window of the pin's desktop for `frames` frames; `screenshot`, when
// given, receives the last picture.
int runOnDesktop(const PinnedFrame& pin, long frames, WindowRecord& record,
                 const std::filesystem::path& screenshot = {}) {
  const std::string dist1 = std::to_string(pin.Dist1);
  const std::string frameCount = std::to_string(frames);
  const std::string shot = screenshot.string();
  std::vector<std::string_view> args{"--dist1", dist1, "--frames", frameCount};
  if (!shot.empty()) args.insert(args.end(), {"--screenshot", shot});
  std::istringstream in;
  std::ostringstream out, err;
  const int status =
      runProgram("va_vazuv", args, ProgramStreams{in, out, err},
                 NativeHost(recordingWindowOn({pin.width, pin.height, 32, 60}, record)));
  EXPECT_EQ(status, 0) << err.str();
  return status;
}

// The picture after the set-up: the screenshot of a run of no frames.
void checkSetUpPicture(const PinnedFrame& pin) {
  const std::filesystem::path dir = std::filesystem::path(VV_TEST_OUTPUT_DIR) / "pinned-setup";
  std::filesystem::create_directories(dir);
  const std::filesystem::path shot = dir / (nameOf(pin) + ".png");
  std::filesystem::remove(shot);
  WindowRecord record;
  if (runOnDesktop(pin, 0, record, shot) != 0) return;
  const DecodedPng png = readPng(shot);
  ASSERT_EQ(png.width, pin.width);
  ASSERT_EQ(png.height, pin.height);
  expectPinned(pin, surfaceOf(png));
  std::filesystem::remove(shot);
}

// One run of the program per Dist1 and desktop of the table.
struct DesktopRun {
  std::int32_t Dist1;
  int width, height;
};

std::vector<DesktopRun> runsOfTheTable() {
  std::vector<DesktopRun> runs;
  for (const PinnedFrame& pin : kPinnedFrames) {
    const bool known = std::any_of(runs.begin(), runs.end(), [&](const DesktopRun& r) {
      return r.Dist1 == pin.Dist1 && r.width == pin.width && r.height == pin.height;
    });
    if (!known) runs.push_back({pin.Dist1, pin.width, pin.height});
  }
  return runs;
}

void PrintTo(const DesktopRun& r, std::ostream* os) {
  *os << r.width << "x" << r.height << ", Dist1 " << r.Dist1;
}

class PinnedFrames : public ::testing::TestWithParam<DesktopRun> {};

TEST_P(PinnedFrames, LookAsPinned) {
  const DesktopRun run = GetParam();
  std::vector<const PinnedFrame*> pins;
  long lastFrame = 0;
  for (const PinnedFrame& pin : kPinnedFrames) {
    if (pin.Dist1 != run.Dist1 || pin.width != run.width || pin.height != run.height) continue;
    if (pin.moment == kEnd && pin.frame == 0) {
      SCOPED_TRACE(nameOf(pin));
      checkSetUpPicture(pin);
      continue;
    }
    pins.push_back(&pin);
    lastFrame = std::max(lastFrame, pin.frame);
  }
  std::size_t seen = 0;
  WindowRecord record;
  record.watch = [&](Moment moment, long frame, const Surface& s) {
    for (const PinnedFrame* pin : pins) {
      if (pin->moment != moment || pin->frame != frame) continue;
      SCOPED_TRACE(nameOf(*pin));
      expectPinned(*pin, s);
      ++seen;
    }
  };
  if (!pins.empty()) runOnDesktop(*pins.front(), lastFrame, record);
  EXPECT_EQ(seen, pins.size()) << "some pinned moments never came to pass";
}

INSTANTIATE_TEST_SUITE_P(Runs, PinnedFrames, ::testing::ValuesIn(runsOfTheTable()),
                         [](const ::testing::TestParamInfo<DesktopRun>& info) {
                           const DesktopRun& r = info.param;
                           return "w" + std::to_string(r.width) + "x" + std::to_string(r.height) +
                                  "_Dist1_" + (r.Dist1 < 0 ? "minus" : "") +
                                  std::to_string(r.Dist1 < 0 ? -r.Dist1 : r.Dist1);
                         });

}  // namespace
}  // namespace vv
