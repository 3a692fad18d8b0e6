/*
 * Runs small scenes through the engine's frame step and checks the pixels that the SDL software
 * renderer makes of them. The fixture sets up a camera and two ball sprites. Some tests then take
 * a screenshot through a PNG file, while others hand the backend's last draw list to an offscreen
 * SdlRenderer of their own, to read its counters, pick its output size or compare two of them.
 * Either way a Step must come first, since it makes the draw list that is rendered. Expected
 * positions are worked out by hand from the camera's scale, so changing the camera in SetUp moves
 * almost every probe.
 */
#include "engine/sdl/sdl_renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <vector>
#include <utility>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/sdl/screenshot.h"
#include "engine/test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine::sdl {
namespace {

constexpr Color kSky{0.1f, 0.2f, 0.3f, 1};
constexpr Color kRed{0.90f, 0.20f, 0.22f, 1};

bool Near(Color32 a, Color32 b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

// Expected result of blending `top` onto an opaque `below`. Half-transparent red over kSky gives
// 0.5 + 0.05 = 0.55 red, 0.1 green and 0.15 blue. Alpha is set to 1 at the end because the output
// stays opaque whatever the weighted sum made of it.
Color32 Over(Color top, Color below) {
  return (top * top.a + below * (1 - top.a)).WithAlpha(1).ToColor32();
}

// The smallest box around the pixels of `area` that differ from `background`.
PixelRect InkBox(const PngImage& img, PixelRect area, Color32 background) {
  // Starts inside out, so that the first differing pixel sets all four sides. For the area {0,
  // 120, 400, 150} that is x0 = 400 and x1 = -1.
  int x0 = area.x + area.width, y0 = area.y + area.height, x1 = area.x - 1, y1 = area.y - 1;
  for (int y = area.y; y < area.y + area.height; ++y)
    for (int x = area.x; x < area.x + area.width; ++x)
      if (!Near(img.At(x, y), background, 8)) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  // With no ink x1 is still left of x0, and the box is empty. Both ends are inclusive, hence the +
  // 1.
  return x1 < x0 ? PixelRect{} : PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A camera over a 640 x 960 screen at 48 pixels per unit (centre 320, 480), drawn by the engine's
// headless backend and then by the real SDL software renderer.
class SdlRendererTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    backend_ = HeadlessRenderBackend::Install();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    // Half the screen's height in units: 960 pixels over 20 units gives the 48 pixels per unit
    // that the probes build on.
    camera->SetOrthographicSize(10);
    camera->SetBackgroundColor(kSky);
    // Two lit balls of 64 pixels at 48 per unit.
    for (auto [name, colour] : {std::pair{"red_ball", kRed}, {"blue_ball", Color(0.20f, 0.40f, 0.95f, 1)}}) {
      SpriteDrawing ball;
      ball.name = name;
      ball.shape = SpriteShape::Circle;
      ball.fill = colour;
      // Shading leaves the exact centre in the plain fill, so probes there can compare with kRed.
      // The highlight reaches 0.42 half sizes from (-0.32, 0.36), which lies 0.48 from the centre,
      // and the rim only starts to darken at 0.55.
      ball.shaded = true;
      SpriteCatalogue::Register(ball);
    }
  }
  // The frame as a PNG file written and read back.
  PngImage Shot() {
    Step();
    // The process id keeps test processes running side by side from overwriting each other's file.
    auto path = std::filesystem::temp_directory_path() / ("gw-shot-" + std::to_string(::getpid()) + ".png");
    std::string error;
    // EXPECT and not ASSERT, here and below: ASSERT returns without a value, which a function
    // returning an image cannot do. After a failure the caller gets an empty image.
    EXPECT_TRUE(Screenshot::SaveLastFrame(path.string(), &error)) << error;
    auto img = PngImage::Load(path.string(), &error);
    std::filesystem::remove(path);
    EXPECT_TRUE(img) << error;
    return img ? *img : PngImage();
  }
  GameObject* Canvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    // Qualified because inside this class the plain name means the method.
    canvas->AddComponent<engine::Canvas>();
    return canvas;
  }
  // `centre` is the offset from the parent's centre with y up: {0, -250} on the canvas is pixel
  // (320, 730), and {0, 100} inside a mask centred on y 240 is y 140.
  GameObject* Element(const char* name, GameObject* parent, Vector2 centre, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchoredPosition(centre);
    rt->SetSizeDelta(size);
    return go;
  }
  HeadlessRenderBackend* backend_ = nullptr;
};

TEST_F(SdlRendererTest, ASmallSceneDrawsWhereTheEngineSaysInItsColours) {
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition({2, 1, 0});
  ball->AddComponent<SpriteRenderer>("red_ball");

  auto mesh = std::make_shared<Mesh>();
  // On screen the corners are (80, 576), (176, 576) and (128, 480), so the probe at (128, 544)
  // lies well inside.
  mesh->SetVertices({{-5, -2, 0}, {-3, -2, 0}, {-4, 0, 0}});
  mesh->SetColors({Color::green(), Color::green(), Color::green()});
  mesh->SetTriangles({0, 1, 2});
  GameObject* tri = GameObject::Create("Triangle");
  tri->AddComponent<MeshFilter>(mesh);
  tri->AddComponent<MeshRenderer>();
  // Untextured meshes blend by their vertex alpha (glows fading out to their rim).
  auto glowMesh = std::make_shared<Mesh>();
  glowMesh->SetVertices({{3, -2, 0}, {5, -2, 0}, {4, 0, 0}});
  glowMesh->SetColors(std::vector<Color>(3, Color(1, 0, 0, 0.5f)));
  glowMesh->SetTriangles({0, 1, 2});
  GameObject* glow = GameObject::Create("Glow");
  glow->AddComponent<MeshFilter>(glowMesh);
  glow->AddComponent<MeshRenderer>();

  GameObject* label = GameObject::Create("Score");
  label->transform().SetPosition({-3, 6, 0});
  label->AddComponent<TextMesh>("Score 120");

  // Two and a half balls in a row, from 96 to 256 across and 832 to 896 down.
  GameObject* row = GameObject::Create("Row");
  row->transform().SetPosition({-3, -8, 0});
  auto* tiles = row->AddComponent<SpriteRenderer>("red_ball");
  tiles->SetDrawMode(SpriteDrawMode::Tiled);
  // 160 pixels hold two whole tiles of 64 and 32 pixels of a third. That last ball would be
  // centred on x = 256, the row's very end, so the probe at 254 still shows nearly its middle.
  tiles->SetDimensions({160, 64});

  GameObject* canvas = Canvas();
  auto* panel = Element("Panel", canvas, {0, -250}, {300, 200})->AddComponent<Image>("panel");
  panel->SetType(Image::Type::Sliced);

  PngImage img = Shot();
  ASSERT_EQ(img.width(), 640);
  ASSERT_EQ(img.height(), 960);
  const SpriteDrawing& panelLook = *SpriteCatalogue::Find("panel");
  struct Probe {
    const char* what;
    int x, y;
    Color32 expected;
  };
  // Pixels from the top left: x = 320 + 48 * unit x, y = 480 - 48 * unit y. The ball at (2, 1) is
  // thus centred on (416, 432), and 40 pixels to its right is past its radius of 32. The panel
  // covers 170 to 470 across and 630 to 830 down, which puts x = 171 within its outline and (171,
  // 631) in the corner that the rounding cuts away.
  const Probe probes[] = {
      {"background", 20, 20, kSky.ToColor32()},
      {"the ball's centre", 416, 432, kRed.ToColor32()},
      {"outside the ball", 416 + 40, 432, kSky.ToColor32()},
      {"the triangle", 128, 544, Color32(0, 255, 0, 255)},
      {"the half-transparent triangle", 512, 552, Over(Color(1, 0, 0, 0.5f), kSky)},
      {"the panel's middle", 320, 730, Over(panelLook.fill, kSky)},
      {"the panel's outline", 171, 730, panelLook.accent.ToColor32()},
      {"the panel's rounded corner", 171, 631, kSky.ToColor32()},
      {"the first tile's ball", 128, 864, kRed.ToColor32()},
      {"between two tiles' balls", 160, 834, kSky.ToColor32()},
      {"the last tile shows the left half of a ball", 254, 864, kRed.ToColor32()},
      {"past the tiles", 259, 864, kSky.ToColor32()},
  };
  for (const Probe& p : probes) EXPECT_TRUE(Near(img.At(p.x, p.y), p.expected)) << p.what;

  // "Score 120" is about 9 x 0.55 x 48 = 238 pixels wide and a line of 48 high, centred on (176, 192).
  PixelRect ink = InkBox(img, {0, 120, 400, 150}, kSky.ToColor32());
  // Loose limits around a rough estimate, yet tight enough to catch a wrong scale: half the size
  // would be about 119 wide, double would be 476.
  EXPECT_GT(ink.width, 150);
  EXPECT_LT(ink.width, 320);
  EXPECT_GT(ink.height, 20);
  EXPECT_LT(ink.height, 60);
  EXPECT_NEAR(ink.x + ink.width / 2, 176, 20);
}

// A mask clips its children; an OnGUI texture covers the screen in the GUI colour.
TEST_F(SdlRendererTest, MasksClipAndTheGuiFaderDimsEverything) {
  GameObject* canvas = Canvas();
  GameObject* mask = Element("Mask", canvas, {0, 240}, {100, 100});
  mask->AddComponent<RectMask2D>();
  Element("Ball", mask, {0, 100}, {160, 160})->AddComponent<Image>("blue_ball");  // a sprite, half outside
  Element("Wide", mask, {0, -60}, {400, 100})->AddComponent<Image>();  // a plain white rectangle, after it

  // Draws its opaque black texture through a half-transparent GUI colour, so all the transparency
  // in the result comes from the tint.
  class Fader : public Component {
   public:
    void OnGUI() override {
      GUI::SetColor(Color(1, 1, 1, 0.5f));
      GUI::DrawTexture(Rect(0, 480, 640, 480), texture);  // the bottom half
    }
    // Built once with the component, so each OnGUI call passes the same texture object.
    std::shared_ptr<Texture2D> texture = [] {
      auto t = Texture2D::Create(2, 2);
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) t->SetPixel(x, y, Color::black());
      return t;
    }();
  };
  GameObject::Create("Fader")->AddComponent<Fader>();

  PngImage img = Shot();
  Color32 dimmed = Over(Color(0, 0, 0, 0.5f), kSky);
  // The mask spans 270..370 across and 190..290 down; the ball 60..220 down, the rectangle 250..350.
  EXPECT_TRUE(Near(img.At(320, 270), Color32(255, 255, 255, 255))) << "the rectangle inside the mask";
  EXPECT_TRUE(Near(img.At(420, 270), kSky.ToColor32())) << "the rectangle outside its mask";
  // A range instead of a colour, as this pixel is in the darkened rim: 65 pixels below the centre
  // of a ball of radius 80, where blue drops from 242 to about 180.
  EXPECT_TRUE(img.At(320, 205).b > 150 && img.At(320, 205).r < 100) << "the ball inside the mask";
  EXPECT_TRUE(Near(img.At(320, 170), kSky.ToColor32())) << "the ball outside its mask";
  EXPECT_TRUE(Near(img.At(20, 940), dimmed)) << "under the fader";
  EXPECT_TRUE(Near(img.At(20, 20), kSky.ToColor32())) << "above the fader";
}

TEST_F(SdlRendererTest, TexturesAreDrawnTheRightWayUp) {
  // Two texels stretched over the whole screen, so an upside-down upload or copy would swap the
  // colours at top and bottom.
  class Picture : public Component {
   public:
    void OnGUI() override { GUI::DrawTexture(Rect(0, 0, 640, 960), texture); }
    std::shared_ptr<Texture2D> texture = [] {
      auto t = Texture2D::Create(1, 2);
      t->SetPixel(0, 0, Color::red());   // row 0 is the bottom
      t->SetPixel(0, 1, Color::blue());
      return t;
    }();
  };
  GameObject::Create("Picture")->AddComponent<Picture>();
  PngImage img = Shot();
  EXPECT_TRUE(Near(img.At(320, 5), Color32(0, 0, 255, 255), 12));
  EXPECT_TRUE(Near(img.At(320, 955), Color32(255, 0, 0, 255), 12));
}

TEST_F(SdlRendererTest, ASteadyFrameMakesNoTexturesAndANewLookIsDrawnAtOnce) {
  for (int i = 0; i < 30; ++i) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({static_cast<float>(i % 6) - 3, static_cast<float>(i / 6), 0});
    ball->AddComponent<SpriteRenderer>(i % 2 ? "red_ball" : "blue_ball");
  }
  GameObject* label = GameObject::Create("Label");
  label->transform().SetPosition({0, 8, 0});
  label->AddComponent<TextMesh>("Level 12");
  // A renderer of its own, so the texture count starts at zero and covers these draws alone.
  auto renderer = SdlRenderer::CreateOffscreen(640, 960);
  ASSERT_TRUE(renderer);
  Step();
  renderer->Draw(backend_->lastFrame());
  int64_t made = renderer->stats().texturesCreated;
  EXPECT_EQ(made, 3);  // two bubbles and a label
  Step();
  renderer->Draw(backend_->lastFrame());
  EXPECT_EQ(renderer->stats().texturesCreated, made);

  // A copy, so the catalogue keeps the old look until Register is called with the same name. The
  // renderer is told nothing: it has to notice the new look itself instead of reusing the red
  // texture.
  SpriteDrawing green = *SpriteCatalogue::Find("red_ball");
  green.fill = Color::green();
  // Without shading the whole ball is flat green.
  green.shaded = false;
  SpriteCatalogue::Register(green);
  Step();
  renderer->Draw(backend_->lastFrame());
  auto img = renderer->ReadContent();
  ASSERT_TRUE(img);
  // The second ball (a red one) at (-2, 0): window pixel (224, 480).
  EXPECT_TRUE(Near(img->At(224, 480), Color32(0, 255, 0, 255)));
}

// Redrawing only what changed gives the very picture a whole redraw gives: balls moved, turned,
// tinted, swapped and hidden over a letterboxed output, frame after frame.
TEST_F(SdlRendererTest, DrawingOnlyTheChangesGivesTheWholeFramesPicture) {
  std::vector<GameObject*> balls;
  for (int i = 0; i < 12; ++i) {
    GameObject* ball = GameObject::Create("Ball");
    // Centres are 72 pixels apart and balls 64 across, so neighbours do not overlap.
    ball->transform().SetPosition({static_cast<float>(i % 4) * 1.5f - 3, static_cast<float>(i / 4) * 1.5f, 0});
    ball->AddComponent<SpriteRenderer>(i % 2 ? "red_ball" : "blue_ball");
    balls.push_back(ball);
  }
  auto parts = SdlRenderer::CreateOffscreen(800, 960), whole = SdlRenderer::CreateOffscreen(800, 960);
  ASSERT_TRUE(parts && whole);
  // Without this each DrawChanges would fall back to a whole redraw and the comparison would prove
  // nothing.
  ASSERT_TRUE(parts->keepsPicture());
  // Scale 1 with a bar of 80 pixels on each side, so content and output coordinates differ.
  for (auto* r : {parts.get(), whole.get()}) r->SetLetterbox(Letterbox::Fit(640, 960, 800, 960));
  Step();
  // A copy, since the next Step makes a new last frame and DrawChanges needs both.
  DrawList before = backend_->lastFrame();
  parts->Draw(before);
  // Applied one after another and never undone. The empty one comes right after the whole redraw
  // that hiding a ball forces, and checks that partial drawing picks up again from there.
  const std::function<void()> changes[] = {
      [&] { balls[0]->transform().SetPosition({0.3f, -2.2f, 0}); },
      [&] { balls[1]->transform().SetRotation(engine::Quaternion::Euler(0, 0, 33)); },
      [&] { balls[2]->GetComponent<SpriteRenderer>()->SetColor(Color(1, 1, 1, 0.4f)); },
      [&] { balls[3]->GetComponent<SpriteRenderer>()->SetSprite("blue_ball"); },
      [&] { balls[4]->SetActive(false); },
      [&] {},
  };
  int drawnInPart = 0;
  for (const auto& change : changes) {
    change();
    Step();
    const DrawList& now = backend_->lastFrame();
    drawnInPart += parts->DrawChanges(now, before) ? 1 : 0;
    whole->Draw(now);
    auto a = parts->ReadContent(), b = whole->ReadContent();
    ASSERT_TRUE(a && b);
    int differing = 0;
    // Exact equality, without the tolerance of Near: a partial redraw may not be off by even one
    // step.
    for (int y = 0; y < a->height(); ++y)
      for (int x = 0; x < a->width(); ++x) differing += a->At(x, y) == b->At(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0) << "after change " << drawnInPart;
    // `previous` must be the frame that `parts` shows now; an older one would leave stale pixels
    // outside the redrawn area.
    before = now;
  }
  // Five of the six changes. Equal pictures alone would also pass if every frame were redrawn
  // whole.
  EXPECT_EQ(drawnInPart, static_cast<int>(std::size(changes)) - 1) << "a vanished ball changes the count of items";
}

TEST_F(SdlRendererTest, LetterboxedContentIsScaledIntoItsArea) {
  GameObject* ball = GameObject::Create("Ball");
  ball->AddComponent<SpriteRenderer>("red_ball");
  Step();
  // A wide output twice as tall as the content: scale 2, bars at the sides.
  auto renderer = SdlRenderer::CreateOffscreen(1600, 1920);
  ASSERT_TRUE(renderer);
  // The scale is the smaller of 1600 / 640 = 2.5 and 1920 / 960 = 2, leaving 160 pixels of bar on
  // each side.
  renderer->SetLetterbox(Letterbox::Fit(640, 960, 1600, 1920));
  renderer->Draw(backend_->lastFrame());
  auto img = renderer->ReadContent();
  ASSERT_TRUE(img);
  // The image holds the content without the bars, so its middle is x = 640 and not the output's
  // 800.
  ASSERT_EQ(img->width(), 1280);
  ASSERT_EQ(img->height(), 1920);
  EXPECT_TRUE(Near(img->At(640, 960), kRed.ToColor32()));
  // The ball is 64 content pixels across, so 128 here: its edge is 64 from the centre.
  EXPECT_EQ(img->At(640 + 60, 960).a, 255);
  EXPECT_TRUE(Near(img->At(640 + 70, 960), kSky.ToColor32()));
}

}  // namespace
}  // namespace engine::sdl
