#include "sdk/ad_stage.h"

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/toolkit_camera.h"

namespace sdk {
namespace {

constexpr engine::Vector3 kFarAway{5000, 5000, 0};
constexpr float kCameraDistance = 10;

engine::Ref<engine::GameObject>& RootSlot() {
  static engine::Ref<engine::GameObject> root;
  return root;
}

engine::SpriteDrawing Drawing(std::string name, engine::SpriteShape shape, engine::Color fill, engine::Color accent,
                              engine::Vector2 size) {
  engine::SpriteDrawing d;
  d.name = std::move(name);
  d.shape = shape;
  d.fill = fill;
  d.accent = accent;
  d.size = size;
  return d;
}

// A rounded panel that stretches by its nine slices.
engine::SpriteDrawing Panel(std::string name, engine::Color fill, engine::Color accent, float size, float corner,
                            float outline) {
  engine::SpriteDrawing d = Drawing(std::move(name), engine::SpriteShape::RoundedRect, fill, accent, {size, size});
  d.cornerRadius = corner;
  d.outline = outline;
  d.borderLeft = d.borderRight = d.borderBottom = d.borderTop = corner + outline;
  return d;
}

void RegisterDrawings() {
  using engine::Color;
  using engine::SpriteCatalogue;
  if (SpriteCatalogue::Has("ad_standin_panel")) return;
  constexpr Color kNight{0.16f, 0.13f, 0.30f, 1};
  constexpr Color kGold{1.0f, 0.82f, 0.30f, 1};
  SpriteCatalogue::Register(Drawing("ad_standin_plain", engine::SpriteShape::Rect, Color::white(), Color::white(), {16, 16}));
  SpriteCatalogue::Register(Panel("ad_standin_panel", kNight, kGold, 96, 28, 6));
  SpriteCatalogue::Register(Panel("ad_standin_button", Color{0.93f, 0.93f, 0.96f, 1}, Color{0.35f, 0.35f, 0.45f, 1}, 64, 20, 3));
  engine::SpriteDrawing badge = Drawing("ad_standin_badge", engine::SpriteShape::Circle, kGold, kNight, {160, 160});
  badge.glyph = "AD";
  SpriteCatalogue::Register(badge);
}

}  // namespace

engine::GameObject* AdStage::Root() {
  RegisterDrawings();  // the catalogue starts afresh at an engine reset, the root with it
  engine::Ref<engine::GameObject>& slot = RootSlot();
  if (engine::GameObject* root = slot.get()) return root;
  engine::GameObject* root = Add("AdsStandIn", nullptr);
  root->DontDestroyOnLoad();
  root->transform().SetPosition(kFarAway);
  engine::GameObject* cam = Add("cam", root);
  cam->transform().SetLocalPosition({0, 0, -kCameraDistance});
  auto* camera = cam->AddComponent<engine::ToolkitCamera>();
  camera->SetClearFlags(engine::CameraClearFlags::Depth);
  camera->SetDepth(kCameraDepth);
  camera->SetCullingMask(1u << kLayer);
  slot = root;
  return root;
}

engine::ToolkitCamera* AdStage::Camera() {
  engine::GameObject* cam = Root()->FindChild("cam");
  return cam ? cam->GetComponent<engine::ToolkitCamera>() : nullptr;
}

engine::Rect AdStage::ScreenExtents() {
  engine::ToolkitCamera* camera = Camera();
  return camera ? camera->ScreenExtents() : engine::Rect{};
}

float AdStage::WorldPerPixel() {
  const int height = engine::Screen::height();
  return height > 0 ? ScreenExtents().height / static_cast<float>(height) : 0;
}

engine::GameObject* AdStage::Add(std::string name, engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create(std::move(name), parent);
  go->SetLayer(kLayer);
  return go;
}

engine::GameObject* AdStage::AddSprite(std::string name, engine::GameObject* parent, const std::string& sprite,
                                       engine::Vector3 at, engine::Color colour) {
  engine::GameObject* go = Add(std::move(name), parent);
  go->transform().SetLocalPosition(at);
  go->AddComponent<engine::SpriteRenderer>(sprite)->SetColor(colour);
  return go;
}

engine::TextMesh* AdStage::AddText(std::string name, engine::GameObject* parent, const std::string& text,
                                   engine::Vector3 at, float lineHeight, engine::Color colour) {
  engine::GameObject* go = Add(std::move(name), parent);
  go->transform().SetLocalPosition(at);
  auto* mesh = go->AddComponent<engine::TextMesh>(text);
  mesh->SetCharacterSize(lineHeight / mesh->fontSize());
  mesh->SetColor(colour);
  return mesh;
}

}  // namespace sdk
