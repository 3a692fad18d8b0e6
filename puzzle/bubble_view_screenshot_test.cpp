// One picture of every kind and colour the bubble view draws, rendered by the real software renderer:
// every drawing must differ from every other, the colours must differ by their signs alone, and a
// two-colour bubble must show its two colours side by side. The picture is kept as
// "bubble_kinds.png" beside the test for a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/text_mesh.h"
#include "engine/sdl/png_image.h"
#include "engine/sdl/screenshot.h"
#include "engine/test_support.h"
#include "platform/hf_pool.h"
#include "puzzle/board_text.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_type.h"
#include "puzzle/coordinate.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::sdl::PngImage;

constexpr int kWidth = 640, kHeight = 960;
constexpr float kPixelsPerUnit = 48;  // a camera of orthographic size 10 over 960 pixels
// Six columns put the outer centres 5.25 units from the middle, inside the camera's half width of
// 6.67. Nine rows fit with their labels, so up to 54 samples; a tenth row's labels would stand at
// y = -10.35, below the lower edge at -10.
constexpr int kColumns = 6;
constexpr float kPitchX = 2.1f, kPitchY = 2.0f;

struct Sample {
  const char* label;
  BubbleType t;
  int32_t c;
};

// The order matters: the test takes entries 0 to 5 as the six single colours and entry 6 as the
// red and green pair, so new samples belong after these.
const Sample kSamples[] = {
    {"red", BubbleType::Normal, 0},          {"green", BubbleType::Normal, 1},
    {"blue", BubbleType::Normal, 2},         {"orange", BubbleType::Normal, 3},
    {"pink", BubbleType::Normal, 4},         {"sky", BubbleType::Normal, 5},
    {"red|green", BubbleType::Normal, 10},   {"orange|blue", BubbleType::Normal, 32},
    {"pink|sky", BubbleType::Normal, 54},    {"green|pink", BubbleType::Normal, 41},
    {"random", BubbleType::Normal, 99},      {"duo random", BubbleType::Duo, 99},
    {"ghost red", BubbleType::GhostEnable, 0}, {"ghost green", BubbleType::GhostEnable, 1},
    {"ghost blue", BubbleType::GhostEnable, 2}, {"ghost orange", BubbleType::GhostEnable, 3},
    {"ghost pink", BubbleType::GhostEnable, 4}, {"ghost sky", BubbleType::GhostEnable, 5},
    {"ghost off", BubbleType::GhostDisable, 1}, {"ghost ?", BubbleType::GhostEnable, 99},
    {"morph", BubbleType::Morph, 2},         {"plus", BubbleType::Plus, 0},
    {"minus", BubbleType::Minus, 3},         {"paint", BubbleType::Paint, 4},
    {"chain", BubbleType::Chain, 5},         {"baby", BubbleType::Baby, 1},
    {"wood 3", BubbleType::Wood, 2},         {"wood 2", BubbleType::Wood, 1},
    {"wood 1", BubbleType::Wood, 0},         {"cloud", BubbleType::Cloud, 0},
    {"metal", BubbleType::Metal, 0},         {"ice", BubbleType::Ice, 0},
    {"spike", BubbleType::Spike, 0},         {"switch on", BubbleType::SpikeEnable, 0},
    {"switch off", BubbleType::SpikeDisable, 0}, {"balloon", BubbleType::Waterballoon, 0},
    {"fire", BubbleType::Fire, 0},           {"lightning", BubbleType::Lightning, 0},
    {"rainbow", BubbleType::Rainbow, 0},     {"beam", BubbleType::Beam, 0},
    {"magic", BubbleType::Magic, 0},         {"carrot", BubbleType::Carrot, 0},
    {"wolf", BubbleType::Wolf, 0},
};
constexpr int kCount = static_cast<int>(sizeof(kSamples) / sizeof(kSamples[0]));

// Fills rows from left to right and from the top down, centred on x = 0. Sample 8 is column 2 of
// row 1: x = (2 - 2.5) * 2.1 = -1.05 and y = 8.6 - 2 = 6.6.
engine::Vector3 Place(int i) {
  const int col = i % kColumns, row = i / kColumns;
  return {(static_cast<float>(col) - (kColumns - 1) / 2.0f) * kPitchX, 8.6f - static_cast<float>(row) * kPitchY, 0};
}

// The square of pixels one cell covers around a bubble's centre.
struct Patch {
  int x0, y0, size;
  std::vector<Color32> px;
};

// World y points up while image rows run down, so y is subtracted. For sample 0 at (-5.25, 8.6)
// the centre is pixel (68, 67), and a cell of 1.21 units gives a 58-pixel square starting at (39,
// 38). Nothing is clamped, so the square must lie inside the image.
Patch Cut(const PngImage& img, engine::Vector3 centre, float cellUnits) {
  const int size = static_cast<int>(cellUnits * kPixelsPerUnit);
  const int cx = static_cast<int>(std::lround(kWidth / 2.0f + centre.x * kPixelsPerUnit));
  const int cy = static_cast<int>(std::lround(kHeight / 2.0f - centre.y * kPixelsPerUnit));
  Patch p{cx - size / 2, cy - size / 2, size, {}};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) p.px.push_back(img.At(p.x0 + x, p.y0 + y));
  return p;
}

// Averages the absolute difference per channel, from 0 for equal patches up to 255. Both patches
// must have the same size and not be empty, as b is read by a's indexes and the sum is divided by
// a's count.
double MeanDifference(const Patch& a, const Patch& b) {
  double sum = 0;
  for (size_t i = 0; i < a.px.size(); ++i)
    sum += std::abs(a.px[i].r - b.px[i].r) + std::abs(a.px[i].g - b.px[i].g) + std::abs(a.px[i].b - b.px[i].b);
  return sum / (3.0 * static_cast<double>(a.px.size()));
}

// The pure white pixels of a patch: the colour signs, which a player sees without seeing colour.
std::vector<bool> WhiteMask(const Patch& p) {
  std::vector<bool> m;
  for (const Color32& c : p.px) m.push_back(c.r > 235 && c.g > 235 && c.b > 235);
  return m;
}

// Pixels white in both masks over pixels white in either: 60 shared out of 100 gives 0.6. Two
// masks without any white count as equal, so signs that are not drawn at all cannot pass as
// different.
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either ? static_cast<double>(both) / either : 1.0;
}

class BubbleViewScreenshotTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    backend_ = engine::HeadlessRenderBackend::Install();
    BoardText::RegisterBubbleTemplate();
    // Eleven cells span the picture's width: 640 / 11 / 48 is about 1.21 units. The setting is
    // shared beyond this fixture, so TearDown resets it.
    Coordinate::SetCellSize(kWidth / 11.0f / kPixelsPerUnit);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -100});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10);
    camera->SetBackgroundColor({0.07f, 0.09f, 0.18f, 1});
  }
  void TearDown() override {
    Coordinate::ResetForTests();
    EngineTest::TearDown();
  }
  engine::HeadlessRenderBackend* backend_ = nullptr;
};

TEST_F(BubbleViewScreenshotTest, EveryKindLooksUnlikeEveryOtherAndColoursKeepTheirSigns) {
  GameObject* board = GameObject::Create("board");
  for (int i = 0; i < kCount; ++i) {
    auto* view = Hollyfen::HFPool::GetItem<BubbleHandler>(BubbleHandler::kTemplateName, board);
    ASSERT_NE(view, nullptr);
    view->transform().SetLocalPosition(Place(i));
    // The same cell size scales the bubble here and cuts its patch below, so the two stay in step.
    view->transform().SetLocalScale(Coordinate::sizeX);
    view->SetData(std::make_shared<Data::Bubble>(Data::Bubble{0, 0, kSamples[i].c, Code(kSamples[i].t)}));
    GameObject* label = GameObject::Create("label", board);
    // The label's centre lies 0.95 below the bubble, past the half cell of about 0.61, which keeps
    // its text out of the patches being compared.
    label->transform().SetLocalPosition(Place(i) + engine::Vector3{0, -0.95f, 0});
    auto* text = label->AddComponent<engine::TextMesh>(kSamples[i].label);
    text->SetCharacterSize(0.045f);
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    text->SetColor({0.8f, 0.85f, 0.95f, 1});
  }
  Step(2);  // the cloud's wobble waits its first frame; nothing has moved yet
  std::string error;
  auto img = engine::sdl::Screenshot::RenderOffscreen(backend_->lastFrame(), kWidth, kHeight, &error);
  // Asserted, since the comparisons read the image; a failed save on the next line is only
  // recorded and lets them run.
  ASSERT_TRUE(img) << error;
  EXPECT_TRUE(img->Save("bubble_kinds.png", &error)) << error;

  std::vector<Patch> patches;
  for (int i = 0; i < kCount; ++i) patches.push_back(Cut(*img, Place(i), Coordinate::sizeX));
  // Compares each pair once, 903 pairs for 43 samples. Colour counts here, so this check would
  // accept two colours sharing one sign; the mask check after it covers that.
  for (int i = 0; i < kCount; ++i)
    for (int j = i + 1; j < kCount; ++j)
      EXPECT_GT(MeanDifference(patches[i], patches[j]), 4.0) << kSamples[i].label << " looks like " << kSamples[j].label;

  // Without colour: the six colours' signs differ from each other.
  for (int i = 0; i < 6; ++i)
    for (int j = i + 1; j < 6; ++j)
      EXPECT_LT(Overlap(WhiteMask(patches[i]), WhiteMask(patches[j])), 0.75)
          << kSamples[i].label << " and " << kSamples[j].label << " carry the same sign";

  // A two-colour bubble: red on its left half, green on its right.
  const Patch& duo = patches[6];
  // Takes fractions of the patch, each below 1, and indexes the pixels row by row: (0.18, 0.3) in
  // a 58-pixel patch is column 10 of row 17, index 996.
  auto at = [&](float fx, float fy) {
    return duo.px[static_cast<size_t>(fy * duo.size) * duo.size + static_cast<size_t>(fx * duo.size)];
  };
  for (float fy : {0.3f, 0.7f}) {
    const Color32 left = at(0.18f, fy), right = at(0.82f, fy);
    // A white or grey pixel has equal channels and fails here, so the sampled points must show the
    // colour itself.
    EXPECT_GT(left.r, left.g + 60) << "the left half is red";
    EXPECT_GT(right.g, right.r + 60) << "the right half is green";
  }
}

}  // namespace
