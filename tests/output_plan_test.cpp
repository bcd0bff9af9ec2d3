/*
 * Checks how a command line's outputs are judged before a run: recordFormat derives the kind of
 * recording from its name, and checkOutputs accepts a set of Options or returns a failure with a
 * status and a message. The cases cover each output by itself and the clashes between --screenshot
 * and --record.
 */
#include "native/output_plan.h"

#include <gtest/gtest.h>

#include "native/recording.h"
#include "tests/scratch_directory.h"

namespace vv {
namespace {

namespace fs = std::filesystem;

class OutputPlan : public ScratchDirectory {
 protected:
  // The options of a command line whose file names lie in the scratch directory.
  Options options(std::optional<std::string> screenshot, std::optional<std::string> record,
                  std::optional<long> frames = std::nullopt) const {
    Options o;
    if (screenshot) o.screenshot = path(*screenshot);
    // "-" is kept as it stands, because inside the scratch directory it would become an ordinary
    // file name.
    if (record) o.record = *record == "-" ? fs::path("-") : path(*record);
    o.frames = frames;
    return o;
  }
};

TEST_F(OutputPlan, TheRecordingsFormatFollowsItsName) {
  fs::create_directory(path("existing.d"));
  struct Case {
    fs::path record;
    RecordFormat format;
  };
  // A .gif ending counts in either case. A name with no ending, a trailing slash or an existing
  // directory means PNG frames, so frames.v2/ and existing.d pass despite their dots.
  for (const Case& c :
       {Case{"turn.gif", RecordFormat::kGif}, Case{"TURN.GIF", RecordFormat::kGif},
        Case{"frames", RecordFormat::kPngFrames}, Case{"frames.v2/", RecordFormat::kPngFrames},
        Case{path("existing.d"), RecordFormat::kPngFrames},
        Case{"turn.gf", RecordFormat::kUnsupported}, Case{"frame.png", RecordFormat::kUnsupported},
        Case{"-", RecordFormat::kUnsupported}}) {
    EXPECT_EQ(recordFormat(c.record), c.format) << c.record;
  }
}

TEST_F(OutputPlan, EveryFaultIsFoundBeforeAnythingIsCreatedAndNamesItsOption) {
  write(path("file"), "");
  fs::create_directory(path("frames"));
  fs::create_symlink("turn.gif", path("alias.png"));
  struct Case {
    Options options;
    std::string expected;  // a part of the message
  };
  // The clashes must be found by where the names lead: alias.png is a link to turn.gif, and
  // out.png/ is the same place as out.png. In the last case the directory new does not exist yet,
  // and the message must still be about the frame, not the missing directory.
  const Case cases[] = {
      {options("shot.jpg", {}), "option --screenshot: cannot write " + path("shot.jpg").string() +
                                    ": only PNG pictures can be written"},
      {options({}, "turn.gf"), "option --record: cannot record to " + path("turn.gf").string() +
                                   ": give FILE.gif for an animated GIF or a directory"},
      {options({}, "-"), "option --record: cannot record to -"},
      {options({}, "turn.gif", 0), "option --record: a GIF needs at least one frame"},
      {options("missing/shot.png", {}), "option --screenshot: cannot write " +
                                            path("missing/shot.png").string() +
                                            ": No such file or directory"},
      {options({}, "missing/turn.gif"), "option --record: cannot write"},
      {options({}, "file/frames"),
       "option --record: cannot record into " + path("file/frames").string() + ": Not a directory"},
      {options("alias.png", "turn.gif"), "is also the --record output"},
      {options("out.png", "out.png/"), "is also the --record output"},
      {options("frames/frame-0002.png", "frames"), "is one of the frames --record writes"},
      {options("new/frame-0001.png", "new/"), "is one of the frames --record writes"},
  };
  for (const Case& c : cases) {
    const auto checked = checkOutputs(c.options);
    ASSERT_FALSE(checked) << c.expected;
    EXPECT_EQ(checked.failure().status, ExitStatus::kBadUsage);
    EXPECT_NE(checked.failure().message.find(c.expected), std::string::npos)
        << checked.failure().message;
  }
  Options tables;
  tables.tables = path("missing/t.csv").string();
  const auto checkedTables = checkOutputs(tables);
  ASSERT_FALSE(checkedTables);
  EXPECT_NE(checkedTables.failure().message.find("option --tables: cannot write"),
            std::string::npos);
  // Only what the test itself made is there, so no refused case created anything.
  EXPECT_EQ(names(), (std::set<std::string>{"file", "frames", "alias.png"}));
}

TEST_F(OutputPlan, UsableOutputsPass) {
  fs::create_directory(path("frames"));
  // The near misses of the faults: end.png lies among the frames but has no frame's name,
  // new/deeper/ has yet to be made, and zero frames are refused for a GIF only.
  for (const Options& o : {options("shot.png", "turn.gif", 1), options("SHOT.PNG", "frames"),
                           options("frames/end.png", "frames"), options({}, "new/deeper/"),
                           options({}, "frames", 0)}) {
    const auto checked = checkOutputs(o);
    EXPECT_TRUE(checked) << checked.failure().message;
  }
  Options tables;
  tables.tables = "-";  // standard output
  EXPECT_TRUE(checkOutputs(tables));
}

}  // namespace
}  // namespace vv
