/*
 * Checks HFTool's screen measurements and its texture helpers. The first half sets the density,
 * resolution and camera, then compares conversions with values worked out by hand, including the
 * answers for a missing or unsuitable camera or scaler. The second half builds tiny textures and
 * compares each pixel after filling, merging or making them opaque. Failed assertions show up as
 * exception messages in a LogCapture, which AssertMessages shortens to their first lines.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/render/toolkit_camera.h"
#include "engine/test_support.h"
#include "engine/ui/canvas_scaler.h"
#include "platform/android_ext.h"
#include "platform/hf_tool.h"
#include "platform/native_interface.h"
#include "sdk/device.h"

namespace Hollyfen {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::Screen;
using engine::Texture2D;

class HFToolScreenTest : public engine::testing::EngineTest {
 protected:
  static std::vector<std::string> AssertMessages(const LogCapture& logs) {
    std::vector<std::string> out;
    // The stack follows the first newline and differs from run to run, so it is cut off.
    for (const std::string& m : logs.Messages(LogType::Exception)) out.push_back(m.substr(0, m.find('\n')));
    return out;
  }
};

// On the phone the bridge's display metrics answer; the device reports them here.
TEST_F(HFToolScreenTest, DpiFallsBackTo160AndAndroidAnswersItsVerticalDensity) {
  struct Row {
    float engineDpi;
    std::optional<float> androidYdpi;
    float expected;
    bool unsupportedLine;
  };
  const Row rows[] = {
      {96, std::nullopt, 96, false},
      {0, std::nullopt, 160, true},
      {0, 320.0f, 320, true},  // the engine value is still read first
      {96, 401.0f, 401, false},
  };
  for (const Row& row : rows) {
    // The metrics are cached after the first read, so without a reset a later row would see an
    // earlier row's answer.
    engine::Engine::Reset();
    Screen::SetDpi(row.engineDpi);
    // Rows without an Android value still give the device a density of 555. No Android bridge is
    // installed for them, so 555 appearing as the result would mean the metrics were read on the
    // wrong platform.
    sdk::Device::SetMetrics(sdk::DisplayMetrics{1080, 1920, 400, row.androidYdpi.value_or(555)});
    if (row.androidYdpi) NativeInterface::SetImplementation(std::make_unique<AndroidExt>());
    LogCapture logs;
    EXPECT_EQ(HFTool::GetScreenDPI(), row.expected) << row.engineDpi;
    EXPECT_EQ(logs.Messages(LogType::Log),
              row.unsupportedLine ? std::vector<std::string>{"This device is not supported. Default DPI Return."}
                                  : std::vector<std::string>{});
  }
}

TEST_F(HFToolScreenTest, TheDisplayMetricsAreReadOnceAndKept) {
  int reads = 0;
  HFTool::SetDisplayMetricsSource([&] { return ++reads, std::optional(HFTool::DisplayMetricsInfo{720, 1280, 300, 300}); });
  // The first call does the reading; the second must answer from the cache, which the count of 1
  // confirms.
  HFTool::DisplayMetrics();
  EXPECT_EQ(HFTool::DisplayMetrics()->heightPixels, 1280);
  EXPECT_EQ(reads, 1);
}

TEST_F(HFToolScreenTest, UnitConversionsWithAnOrthographicCamera) {
  Screen::SetDpi(254);  // 10 pixels a millimetre
  auto* cam = GameObject::Create("Cam")->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(10);  // 20 world units over 960 pixels
  EXPECT_FLOAT_EQ(HFTool::ConvertPixelToMillimeter(cam, 100), 10);
  // 48 pixels x 20 / 960 = 1 unit. The next check reaches the same 48 pixels from 4.8 mm at 10
  // pixels a millimetre.
  EXPECT_FLOAT_EQ(HFTool::ConvertPixelToWorldLength(cam, 48), 1);
  EXPECT_FLOAT_EQ(HFTool::ConvertMillimeterToWorldLength(cam, 4.8f), 1);

  Screen::SetResolution(1280, 1920);
  auto* toolkit = GameObject::Create("Toolkit")->AddComponent<engine::ToolkitCamera>();
  toolkit->SetAutoScaleMode(engine::AutoScaleMode::None);  // one native pixel per screen pixel: 48 a unit
  // The toolkit camera is measured by its own screen extents, not by the orthographic size: 96
  // pixels at 48 a unit are 2 units.
  EXPECT_FLOAT_EQ(HFTool::ConvertPixelToWorldLength(toolkit, 96), 2);
  EXPECT_EQ(HFTool::GetScreenPixelSize(), engine::Vector2(1280, 1920));
}

TEST_F(HFToolScreenTest, AMissingCameraAnswersMinusOneAndAPerspectiveOneOnlyAsserts) {
  LogCapture logs;
  EXPECT_EQ(HFTool::ConvertPixelToMillimeter(nullptr, 10), -1);
  EXPECT_EQ(HFTool::ConvertPixelToWorldLength(nullptr, 10), -1);
  EXPECT_EQ(HFTool::ConvertMillimeterToWorldLength(nullptr, 10), -1);
  auto* cam = GameObject::Create("Cam")->AddComponent<engine::Camera>();
  cam->SetOrthographic(false);
  // The wrong projection is reported but the length is still computed from the orthographic size:
  // 96 pixels of 960, at 10 units high, are 1 unit.
  EXPECT_FLOAT_EQ(HFTool::ConvertPixelToWorldLength(cam, 96), 1);
  EXPECT_EQ(AssertMessages(logs), (std::vector<std::string>{"[ASSERT]_Camera_is_null", "[ASSERT]_Camera_is_null",
                                                            "[ASSERT]_Camera_is_null",
                                                            "[ASSERT]_Camera_is_not_orthographic"}));
}

TEST_F(HFToolScreenTest, CanvasRateFollowsTheLongerSide) {
  auto* scaler = GameObject::Create("Canvas")->AddComponent<engine::CanvasScaler>();
  scaler->SetReferenceResolution({320, 480});
  scaler->SetMatchWidthOrHeight(1);
  struct Row {
    int w, h;
    float rate;
  };
  // The square row tells the two sides apart: by height it is 960 / 480 = 2, by width it would be
  // 960 / 320 = 3.
  for (const Row& row : {Row{640, 960, 2}, Row{960, 960, 2}, Row{1280, 720, 4}}) {
    Screen::SetResolution(row.w, row.h);
    EXPECT_FLOAT_EQ(HFTool::GetRateCanvasPixel(scaler), row.rate) << row.w << "x" << row.h;
  }

  LogCapture logs;
  scaler->SetMatchWidthOrHeight(0.5f);
  // The screen is still 1280 x 720 from the last row, so the rate stays 4 and the unsuitable match
  // value adds only an assertion.
  EXPECT_FLOAT_EQ(HFTool::GetRateCanvasPixel(scaler), 4);
  EXPECT_EQ(HFTool::GetRateCanvasPixel(nullptr), -1);
  EXPECT_EQ(AssertMessages(logs),
            (std::vector<std::string>{"[ASSERT]_HFTool.GetRateCanvasPixel_-_CanvasScaler_matchWidthOrHeight_is_not_1",
                                      "[ASSERT]_HFTool.GetRateCanvasPixel_-_CanvasScaler_is_null"}));
}

std::shared_ptr<Texture2D> Filled(int w, int h, Color32 c) {
  auto t = Texture2D::Create(w, h);
  std::vector<Color32> px(static_cast<size_t>(w) * h, c);
  t->SetPixels32(px);
  return t;
}

TEST_F(HFToolScreenTest, DummyTexturesAreOneAppliedColour) {
  auto t = HFTool::CreateDummyTexture(3, 2, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(t->width(), 3);
  EXPECT_EQ(t->height(), 2);
  // An alpha of 0.5 is 127.5 in bytes and rounds up to 128.
  EXPECT_EQ(t->GetPixels32(), std::vector<Color32>(6, Color32(255, 0, 0, 128)));
  EXPECT_EQ(t->version(), 1u);
}

TEST_F(HFToolScreenTest, MergedTexturesFillTheGridFromTheTopRow) {
  const Color32 R(255, 0, 0), G(0, 255, 0), _(0, 0, 0, 0);
  auto target = Filled(4, 4, Color32(9, 9, 9));
  // Each cell of the 2 x 2 grid is 2 x 2 pixels. Red takes the top left and green the top right,
  // where its single pixel is stretched over the cell. The two cells without a texture end up
  // transparent, so the target's former colour is gone everywhere.
  HFTool::MergeTexture2D(target.get(), {Filled(2, 2, R), Filled(1, 1, G)}, 2, 2);
  // Row 0 is the bottom one.
  EXPECT_EQ(target->GetPixels32(), (std::vector<Color32>{_, _, _, _,  //
                                                         _, _, _, _,  //
                                                         R, R, G, G,  //
                                                         R, R, G, G}));
  // The count stands at 1 for the fill and the merge together.
  EXPECT_EQ(target->version(), 1u);
}

TEST_F(HFToolScreenTest, MergeSamplesTheNearestSourcePixelAndDropsWhatDoesNotFit) {
  const Color32 A(1, 0, 0), B(2, 0, 0), C(3, 0, 0), D(4, 0, 0), X(0, 0, 9);
  // A 4 x 2 source into a 2 x 1 cell keeps columns 0 and 2 of row 0.
  auto source = Texture2D::Create(4, 2);
  // Pixels are listed from the bottom row, so A to D are row 0. Target column x reads source
  // column x * 4 / 2, which is 0 and 2, giving A and C with no blending. The second texture has no
  // cell in a 1 x 1 grid and is dropped.
  source->SetPixels32({A, B, C, D, D, C, B, A});
  auto target = Texture2D::Create(2, 1);
  HFTool::MergeTexture2D(target.get(), {source, Filled(1, 1, X)}, 1, 1);
  EXPECT_EQ(target->GetPixels32(), (std::vector<Color32>{A, C}));

  // A null entry leaves its cell empty and the next texture takes the next cell.
  auto strip = Texture2D::Create(3, 1);
  HFTool::MergeTexture2D(strip.get(), {nullptr, Filled(1, 1, X)}, 3, 1);
  EXPECT_EQ(strip->GetPixels32(), (std::vector<Color32>{Color32(0, 0, 0, 0), X, Color32(0, 0, 0, 0)}));
}

TEST_F(HFToolScreenTest, MergeWithoutATargetOrAGridChangesNothing) {
  LogCapture logs;
  auto target = Filled(2, 2, Color32(9, 9, 9));
  // With no target the call asserts and returns. The texture passed as a source here is the one
  // checked below, so it must come through unchanged too.
  HFTool::MergeTexture2D(nullptr, {target}, 1, 1);
  // The grid is checked before the target is cleared, otherwise the pixels would already be
  // transparent.
  HFTool::MergeTexture2D(target.get(), {Filled(1, 1, Color32(1, 1, 1))}, 0, 2);
  EXPECT_EQ(target->GetPixels32(), std::vector<Color32>(4, Color32(9, 9, 9)));
  auto asserts = AssertMessages(logs);
  ASSERT_EQ(asserts.size(), 2u);
  EXPECT_EQ(asserts[0].rfind("[ASSERT]_", 0), 0u);  // no message: the stack follows at once
  EXPECT_EQ(asserts[1], "[ASSERT]_HFTool.MergeTexture2D_-_the_grid_needs_at_least_one_cell");
}

TEST_F(HFToolScreenTest, NonTransparentKeepsTheColoursAndRaisesAlpha) {
  auto t = Texture2D::Create(2, 1);
  // One pixel is fully transparent and one half, to show that alpha is replaced by 255 whatever it
  // was and that the colours are not scaled by it.
  t->SetPixels32({Color32(10, 20, 30, 0), Color32(40, 50, 60, 128)});
  HFTool::ConvertToNonTransparent(t.get());
  EXPECT_EQ(t->GetPixels32(), (std::vector<Color32>{Color32(10, 20, 30, 255), Color32(40, 50, 60, 255)}));
  EXPECT_EQ(t->version(), 1u);
}

}  // namespace
}  // namespace Hollyfen
