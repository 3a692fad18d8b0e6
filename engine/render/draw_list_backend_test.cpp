#include "engine/render/draw_list_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture_2d.h"
#include "engine/render/draw_list_test_fixture.h"
#include "engine/test_support.h"

namespace engine {
namespace {

void ExpectNear(Vector2 a, Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
}

using DrawListTest = testing::DrawListFixture;
using testing::Fader;

TEST_F(DrawListTest, NothingIsInstalledUntilAskedAndGuiCallsOutsideThePassDrawNothing) {
  Engine::Reset();
  EXPECT_EQ(Engine::Get().renderBackend(), nullptr);
  GameObject::Create("Fader")->AddComponent<Fader>(0, "unseen");
  Step();  // OnGUI runs with nowhere to draw: no crash, nothing kept
  auto* backend = HeadlessRenderBackend::Install();
  GUI::Label(Rect(0, 0, 1, 1), "outside the pass");
  Step();
  EXPECT_EQ(backend->lastFrame().Describe(), std::vector<std::string>{"gui text \"unseen\""});
}

TEST_F(DrawListTest, SpritesLandWhereTheCameraPutsThem) {
  MakeCamera("Cam", 0, ~0u)->SetClearFlags(CameraClearFlags::Nothing);
  // A ball of 64 pixels at 48 per unit; the camera shows 48 pixels per unit: 64 window pixels.
  SpriteDrawing look;
  look.name = "ball";
  look.shape = SpriteShape::Circle;
  SpriteCatalogue::Register(look);
  SpriteRenderer* s = Sprite("Ball", {2, 1, 0});
  s->SetSprite("ball");
  s->SetColor(Color(1, 1, 1, 0.25f));
  s->SetFlipX(true);
  Step();
  ASSERT_EQ(Frame().items().size(), 1u);
  const DrawItem& q = Frame().items()[0];
  EXPECT_EQ(q.sprite, SpriteCatalogue::Find("ball"));
  EXPECT_EQ(q.sourceId, s->gameObject()->GetInstanceID());
  EXPECT_EQ(q.color, Color(1, 1, 1, 0.25f));
  // Centre (320 + 96, 480 - 48) in window pixels (y down); lower-left corner first.
  ExpectNear(q.corners[0], {384, 464});
  ExpectNear(q.corners[3], {448, 400});
  EXPECT_EQ(q.uvs[0], Vector2(1, 0));  // flipped: u runs backwards
  EXPECT_EQ(q.uvs[3], Vector2(0, 1));
}

TEST_F(DrawListTest, SlicedAndTiledSpritesFillTheirDimensions) {
  MakeCamera("Cam", 0, ~0u)->SetClearFlags(CameraClearFlags::Nothing);
  SpriteRenderer* panel = Sprite("Panel", {0, 0, 0});
  panel->SetSprite("panel");  // 96 pixels with 22-pixel borders
  panel->SetDrawMode(SpriteDrawMode::Sliced);
  panel->SetDimensions({480, 96});
  SpriteRenderer* floor = Sprite("Floor", {0, -5, 0});
  floor->SetSprite("white");  // 8 pixels
  floor->SetDrawMode(SpriteDrawMode::Tiled);
  floor->SetDimensions({20, 8});
  Step();
  const auto& items = Frame().items();
  ASSERT_EQ(items.size(), 9u + 3u);
  // The middle column stretches, the corners keep their 22 pixels.
  EXPECT_NEAR(items[0].corners[1].x - items[0].corners[0].x, 22, 1e-3);
  EXPECT_NEAR(items[1].corners[1].x - items[1].corners[0].x, 480 - 44, 1e-3);
  EXPECT_NEAR(items[1].uvs[0].x, 22.0f / 96, 1e-5);
  // Tiles of 8 pixels over 20: two whole, one half with half its texture.
  EXPECT_NEAR(items[11].corners[1].x - items[11].corners[0].x, 4, 1e-3);
  EXPECT_NEAR(items[11].uvs[1].x, 0.5f, 1e-5);
}

TEST_F(DrawListTest, ANegativeSpriteScaleMirrorsSlicedAndTiledPiecesInsideTheirBounds) {
  MakeCamera("Cam", 0, ~0u)->SetClearFlags(CameraClearFlags::Nothing);
  SpriteRenderer* panel = Sprite("Panel", {0, 0, 0});
  panel->SetSprite("panel");  // 96 pixels with 22-pixel borders, 48 per unit, drawn at 48 pixels per unit
  panel->SetDrawMode(SpriteDrawMode::Sliced);
  panel->SetDimensions({480, 96});
  panel->SetScale({-1, 1, 1});
  SpriteRenderer* floor = Sprite("Floor", {0, -5, 0});
  floor->SetSprite("white");
  floor->SetDrawMode(SpriteDrawMode::Tiled);
  floor->SetDimensions({20, 8});
  floor->SetScale({1, -1, 1});
  Step();
  const auto& items = Frame().items();
  ASSERT_EQ(items.size(), 9u + 3u);
  float left = 1e9f, right = -1e9f;
  for (size_t i = 0; i < 9; ++i)
    for (const Vector2& c : items[i].corners) left = std::min(left, c.x), right = std::max(right, c.x);
  EXPECT_NEAR(left, 320 - 240, 1e-3);  // the panel's bounds, not a width to the right of them
  EXPECT_NEAR(right, 320 + 240, 1e-3);
  // The left border piece is drawn at the right edge, its image mirrored.
  EXPECT_NEAR(items[0].corners[0].x, 560, 1e-3);
  EXPECT_NEAR(items[0].corners[1].x, 560 - 22, 1e-3);
  EXPECT_EQ(items[0].uvs[0].x, 0);
  // Flipped upside down, the floor's tiles stay in its 8-pixel row centred at y 720.
  for (size_t i = 9; i < 12; ++i) {
    EXPECT_NEAR(items[i].corners[0].y, 716, 1e-3);
    EXPECT_NEAR(items[i].corners[2].y, 724, 1e-3);
  }
}

TEST_F(DrawListTest, TextAndMeshesCarryTheirContent) {
  MakeCamera("Cam", 0, ~0u)->SetClearFlags(CameraClearFlags::Nothing);
  GameObject* label = GameObject::Create("Score");
  auto* text = label->AddComponent<TextMesh>("Combo\n x3");
  text->SetFontSize(10);
  text->SetCharacterSize(0.1f);  // one world unit per line: 48 pixels
  text->SetColor(Color::yellow());
  GameObject* plane = GameObject::Create("Plane");
  plane->transform().SetPosition({0, 0, 1});
  auto mesh = std::make_shared<Mesh>("quad");
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 0}});
  mesh->SetColors({Color::red(), Color::red(), Color::blue(), Color::blue()});
  mesh->SetTriangles({0, 1, 3, 0, 3, 2, 0, 1, 9});  // the last triangle points past the vertices
  plane->AddComponent<MeshFilter>(mesh);
  plane->AddComponent<MeshRenderer>();
  Step();

  EXPECT_EQ(Frame().Describe(), (std::vector<std::string>{"camera0 mesh 2tri @Plane", "camera0 text \"Combo\n x3\" @Score"}));
  const DrawItem& t = Frame().items()[1];
  EXPECT_NEAR(t.fontSize, 48, 1e-3);
  EXPECT_NEAR(t.rect.height, 96, 1e-3);
  EXPECT_NEAR(t.rect.width, 5 * 0.55f * 48, 1e-2);  // "Combo" is the widest line
  EXPECT_EQ(Frame().font(t), "SystemFont");
  const DrawItem& m = Frame().items()[0];
  ASSERT_EQ(m.vertexCount, 4u);
  ExpectNear(Frame().vertices()[m.firstVertex + 3].position, {368, 432});
  EXPECT_EQ(Frame().vertices()[m.firstVertex + 3].color, Color::blue());
}


// An OnGUI layer drawing a texture, as the fader does.
class TextureLayer : public Component {
 public:
  explicit TextureLayer(std::shared_ptr<Texture2D> t) : texture(std::move(t)) {}
  void OnGUI() override { GUI::DrawTexture(Rect(0, 0, 64, 64), texture); }
  std::shared_ptr<Texture2D> texture;
};

TEST_F(DrawListTest, AFrameIsUnchangedOnlyWhenItDrawsTheSamePictureAsTheOneBefore) {
  MakeCamera("cam", 0, ~0u);
  SpriteRenderer* ball = Sprite("Ball", {0, 0, 0});
  auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
  label->SetText("Level 1");
  auto texture = std::make_shared<Texture2D>(2, 2);
  GameObject::Create("Layer")->AddComponent<TextureLayer>(texture);
  Step();
  EXPECT_FALSE(backend_->lastFrameUnchanged()) << "the first frame";
  Step();
  EXPECT_TRUE(backend_->lastFrameUnchanged());

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      // Less than the vector's own tolerance, but a pixel's edge may still move.
      {"a move by a millionth", [&] { ball->transform().SetPosition({1e-6f, 0, 0}); }},
      {"another tint", [&] { ball->SetColor(Color(1, 1, 1, 0.999f)); }},
      {"another sprite", [&] { ball->SetSprite("particle"); }},
      {"the sprite's name drawn anew", [&] {
         SpriteDrawing d = *SpriteCatalogue::Find("particle");
         d.fill = Color::red();
         SpriteCatalogue::Register(d);
       }},
      {"another text", [&] { label->SetText("Level 2"); }},
      {"the texture's pixels applied", [&] { texture->Apply(); }},
      {"a renderer switched off", [&] { ball->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    c.change();
    Step();
    EXPECT_FALSE(backend_->lastFrameUnchanged()) << c.what;
    Step();
    EXPECT_TRUE(backend_->lastFrameUnchanged()) << "the frame after " << c.what;
  }
  EXPECT_EQ(backend_->framesUnchanged(), 1 + static_cast<int>(std::size(cases)));
}

}  // namespace
}  // namespace engine
