/*
 * Drives the sharing front through its alias Boaster, frame by frame, with no real network behind
 * it. Callbacks are recorded as an answer plus the number of frames since `start`, so the tests
 * pin down when a post answers as well as what it answers. Plug-in behaviour is imitated by
 * setting fbInit and calling the outcome handlers directly. A last table checks the log lines and
 * flags of each handler on its own.
 */
#include "platform/share.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/texture_2d.h"
#include "engine/time.h"
#include "platform/platform_context.h"
#include "platform/platform_test_fixture.h"

namespace Hollyfen {
namespace {

using engine::LogCapture;
using engine::LogType;

class BoasterTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    // The base fixture is set up before the PlatformContext component is created in the scene.
    PlatformTest::SetUp();
    info = engine::GameObject::Create("Info")->AddComponent<PlatformContext>();
  }
  // Writes entries such as "false @2": the answer, then the frames passed since `start`. The
  // lambda captures the fixture, so it must not be called after the test ends.
  Boaster::Callback Recorder() {
    return [this](bool done) { answers.push_back(std::string(done ? "true" : "false") + " @" +
                                                 std::to_string(engine::Time::frameCount() - start)); };
  }
  // Prints cancel before done for each network: "fb 10 tw 00" means that only the Facebook cancel
  // flag is set. The init flags are not shown.
  static std::string Flags() {
    auto f = [](bool b) { return b ? "1" : "0"; };
    return std::string("fb ") + f(Boaster::fbCancel) + f(Boaster::fbDone) + " tw " + f(Boaster::twCancel) +
           f(Boaster::twDone);
  }

  PlatformContext* info = nullptr;
  int start = 0;  // frames are counted from here
  std::vector<std::string> answers;
  std::shared_ptr<engine::Texture2D> picture = std::make_shared<engine::Texture2D>(2, 2);
};

TEST_F(BoasterTest, PostingAPictureAnswersFalseWithoutANetworkAndNothingWithout) {
  LogCapture logs;
  Boaster::FacebookPostImage(nullptr, "hi", Recorder());
  // Frame 0 means that the callback ran inside the call itself, before any step. `start` is still
  // 0 here, so the expected counts rely on the frame clock being at 0 when the test begins.
  EXPECT_EQ(answers, std::vector<std::string>{"false @0"});
  EXPECT_EQ(logs.Messages(LogType::Error), std::vector<std::string>{"FacebookPostImage Fail : image is null"});

  answers.clear();
  // Taken beforehand so that the check measures only the routine the post adds, whatever the
  // context already runs.
  const int own = info->RunningRoutineCount();
  Boaster::FacebookPostImage(picture, "hi", Recorder());
  EXPECT_EQ(info->RunningRoutineCount(), own + 1);  // the readiness check runs on the platform context
  Step(10);
  EXPECT_EQ(answers, std::vector<std::string>{"false @2"});

  // Requests that need a network plug-in never call back.
  Boaster::FacebookReadyToPublish(Recorder());
  Boaster::FacebookPost("m", "u", Recorder());
  Boaster::FacebookLikePage("u", Recorder());
  Boaster::Twit("m", Recorder());
  Step(10);
  // Still the one answer from the picture post; the four requests above added none.
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_FALSE(Boaster::isPermissionExist("publish_actions"));
  Boaster::permissions = std::vector<std::string>{"publish_actions"};
  EXPECT_TRUE(Boaster::isPermissionExist("publish_actions"));
  EXPECT_FALSE(Boaster::isPermissionExist("email"));
}

// Were a plug-in to initialise the network, the post waits for the outcome it reports.
TEST_F(BoasterTest, AnInitialisedNetworkDecidesTheAnswerOfAPost) {
  struct Row {
    std::function<void()> report;
    const char* answer;
  };
  const Row rows[] = {
      {[] { Boaster::facebookComposerCompleted(true); }, "true @3"},
      {[] { Boaster::facebookDialogFailed("closed"); }, "false @3"},
  };
  LogCapture logs;
  for (const Row& row : rows) {
    // The frame clock keeps running from row to row, so counting restarts here to give each row
    // the same expected frame.
    start = engine::Time::frameCount();
    answers.clear();
    Boaster::fbInit = true;
    Boaster::fbDone = true;  // left from an earlier request: cleared when the post starts waiting
    Boaster::FacebookPostImage(picture, "hi", Recorder());
    // Two steps take the post past its readiness check and the clearing of the flags. An outcome
    // reported sooner would be wiped and the post would go on waiting.
    Step(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(info->recoverPoint, "fb");
    row.report();
    // The answer comes on the first of these steps, at frame 3; the other two show that the
    // callback is not called again.
    Step(3);
    EXPECT_EQ(answers, std::vector<std::string>{row.answer});
  }
}

TEST_F(BoasterTest, EachOutcomeHandlerLogsItsLineAndSetsOneFlag) {
  struct Row {
    std::function<void()> handler;
    std::vector<std::string> lines;
    const char* flags;
  };
  const Row rows[] = {
      {[] { Boaster::facebookLoginFailed("e"); }, {"Facebook login failed: e"}, "fb 10 tw 00"},
      {[] { Boaster::facebookReauthorizationFailed("e"); }, {"facebookReauthorizationFailed : e"}, "fb 10 tw 00"},
      {[] { Boaster::facebookDialogFailed("e"); }, {"facebookDialogFailed: e"}, "fb 10 tw 00"},
      {[] { Boaster::facebookComposerCompleted(true); }, {"facebookComposerCompletedEvent did succeed: True"},
       "fb 01 tw 00"},
      {[] { Boaster::facebookComposerCompleted(false); }, {"facebookComposerCompletedEvent did succeed: False"},
       "fb 10 tw 00"},
      {[] { Boaster::facebookDialogCompletedWithUrl("u"); }, {"facebookDialogCompletedWithUrl: u"}, "fb 01 tw 00"},
      {[] { Boaster::facebookGraphRequestCompleted("r"); }, {"facebookGraphRequestCompleted succeed: r"},
       "fb 01 tw 00"},
      {[] { Boaster::facebookGraphRequestFailed("e"); }, {"facebookGraphRequestFailed failed : e"}, "fb 10 tw 00"},
      {[] { Boaster::twitterLoginFailed("e"); }, {"twitterLoginFailed : e"}, "fb 00 tw 10"},
      {[] { Boaster::twitterPostFailed("e"); }, {"twitterPostFailed : e"}, "fb 00 tw 10"},
      {[] { Boaster::twitterRequestSucceeded("r"); }, {}, "fb 00 tw 01"},
      {[] { Boaster::twitterPostSucceeded(); }, {}, "fb 00 tw 01"},
      {[] { Boaster::twitterSheetCompleted(true); }, {}, "fb 00 tw 01"},
      {[] { Boaster::twitterSheetCompleted(false); }, {}, "fb 00 tw 10"},
  };
  for (const Row& row : rows) {
    // Handlers only ever set flags, so without this reset a row would also show what earlier rows
    // had set.
    Boaster::ResetForTests();
    // A new capture for each row keeps the lines of earlier handlers out of the comparison.
    LogCapture logs;
    row.handler();
    // The Twitter success and sheet rows expect an empty list: those handlers set their flag
    // without logging.
    EXPECT_EQ(logs.Messages(LogType::Log), row.lines) << row.flags;
    EXPECT_EQ(Flags(), row.flags) << (row.lines.empty() ? "" : row.lines[0]);
  }
}

}  // namespace
}  // namespace Hollyfen
