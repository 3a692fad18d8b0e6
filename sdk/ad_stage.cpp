/*
 * Builds the one root that the cards, the banner and the blockers share. Root makes it on demand
 * and the other accessors go through Root, so whichever is called first sets up the stage. Two
 * systems of measure meet here: elements under the canvas are laid out in canvas units, while
 * blockers are colliders in world units before the stage's own camera. Screen pixels link them,
 * through CanvasScale on one side and PlaceBlocker on the other.
 */
#include "sdk/ad_stage.h"

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/ref.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/toolkit_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace sdk {
namespace {

// Moves the colliders well away from the world's origin; the camera is a child of the root and
// goes along.
constexpr engine::Vector3 kFarAway{5000, 5000, 0};
constexpr float kCameraDistance = 10;
constexpr float kCoverAll = 1000;  // world units: more than any screen shows

// The handle is weak: once the root is destroyed it reads as null, and Root builds another.
engine::Ref<engine::GameObject>& RootSlot() {
  static engine::Ref<engine::GameObject> root;
  return root;
}

// A rounded panel that stretches by its nine slices.
engine::SpriteDrawing Panel(std::string name, engine::Color fill, engine::Color accent, float size, float corner,
                            float outline) {
  engine::SpriteDrawing d = engine::ShapeDrawing(name, engine::SpriteShape::RoundedRect, fill, accent, {size, size});
  d.cornerRadius = corner;
  d.outline = outline;
  // The border takes in both corner and outline, so stretching bends neither. For the panel that
  // is 28 + 6 = 34 on each side, which leaves 96 - 68 = 28 in the middle to stretch.
  d.borderLeft = d.borderRight = d.borderBottom = d.borderTop = corner + outline;
  return d;
}

void RegisterDrawings() {
  using engine::Color;
  using engine::SpriteCatalogue;
  // The three drawings are registered together, so the panel's presence answers for them all.
  if (SpriteCatalogue::Has("ad_standin_panel")) return;
  constexpr Color kNight{0.16f, 0.13f, 0.30f, 1};
  constexpr Color kGold{1.0f, 0.82f, 0.30f, 1};
  SpriteCatalogue::Register(Panel("ad_standin_panel", kNight, kGold, 96, 28, 6));
  SpriteCatalogue::Register(Panel("ad_standin_button", Color{0.93f, 0.93f, 0.96f, 1}, Color{0.35f, 0.35f, 0.45f, 1}, 64, 20, 3));
  engine::SpriteDrawing badge = engine::ShapeDrawing("ad_standin_badge", engine::SpriteShape::Circle, kGold, kNight,
                                                     {160, 160});
  badge.glyph = "AD";
  SpriteCatalogue::Register(badge);
}

// Puts the object on the one layer the stage's camera sees; a blocker made without it would be
// outside the culling mask.
engine::GameObject* OnLayer(std::string name, engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create(std::move(name), parent);
  go->SetLayer(AdStage::kLayer);
  return go;
}

}  // namespace

engine::GameObject* AdStage::Root() {
  RegisterDrawings();  // the catalogue starts afresh at an engine reset, the root with it
  engine::Ref<engine::GameObject>& slot = RootSlot();
  if (engine::GameObject* root = slot.get()) return root;
  engine::GameObject* root = OnLayer("AdsStandIn", nullptr);
  root->DontDestroyOnLoad();
  root->transform().SetPosition(kFarAway);

  engine::GameObject* cam = OnLayer("cam", root);
  // Blockers lie at local z 0, so the camera stands back from that plane to have them in view.
  cam->transform().SetLocalPosition({0, 0, -kCameraDistance});
  auto* camera = cam->AddComponent<engine::ToolkitCamera>();
  // This camera comes after the others, and clearing would wipe the picture they have drawn.
  camera->SetClearFlags(engine::CameraClearFlags::Nothing);
  camera->SetDepth(kCameraDepth);
  camera->SetCullingMask(1u << kLayer);

  engine::GameObject* canvas = engine::GameObject::Create("canvas", root);
  canvas->AddComponent<engine::RectTransform>();
  auto* surface = canvas->AddComponent<engine::Canvas>();
  // An overlay canvas takes its place from the screen, so the root's far position doesn't move it.
  surface->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  surface->SetSortingOrder(kCanvasOrder);
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(kDesignScreen);
  // Expand takes the smaller of the two ratios, which keeps the whole design screen in view. At
  // 1080 x 1920 they are 1.6875 and 2, so the scale is 1.6875 and the canvas measures 640 x about
  // 1138 units.
  scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
  slot = root;
  return root;
}

engine::GameObject* AdStage::Canvas() { return Root()->FindChild("canvas"); }

engine::ToolkitCamera* AdStage::Camera() {
  engine::GameObject* cam = Root()->FindChild("cam");
  return cam ? cam->GetComponent<engine::ToolkitCamera>() : nullptr;
}

float AdStage::CanvasScale() {
  engine::GameObject* canvas = Canvas();
  const engine::Canvas* surface = canvas ? canvas->GetComponent<engine::Canvas>() : nullptr;
  // Without a canvas the answer is 1, a factor that callers can still divide by.
  return surface ? surface->scaleFactor() : 1;
}

engine::GameObject* AdStage::AddElement(std::string name, engine::GameObject* parent, engine::Vector2 at,
                                        engine::Vector2 size) {
  engine::GameObject* go = engine::GameObject::Create(std::move(name), parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return go;
}

engine::Image* AdStage::AddImage(std::string name, engine::GameObject* parent, const std::string& sprite,
                                 engine::Vector2 at, engine::Vector2 size, engine::Color colour, bool sliced) {
  auto* image = AddElement(std::move(name), parent, at, size)->AddComponent<engine::Image>(sprite);
  image->SetColor(colour);
  if (sliced) image->SetType(engine::Image::Type::Sliced);
  return image;
}

engine::Text* AdStage::AddText(std::string name, engine::GameObject* parent, const std::string& text,
                               engine::Vector2 at, engine::Vector2 size, int fontSize, engine::Color colour) {
  auto* label = AddElement(std::move(name), parent, at, size)->AddComponent<engine::Text>(text);
  label->SetFontSize(fontSize);
  label->SetColor(colour);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);  // the element beneath takes the touch
  return label;
}

engine::GameObject* AdStage::AddBlocker(std::string name) {
  engine::GameObject* blocker = OnLayer(std::move(name), Root());
  // Centred on the root at full size, so it blocks from the start, before a PlaceBlocker call
  // narrows it.
  blocker->AddComponent<engine::BoxCollider>(engine::Vector3{}, engine::Vector3{kCoverAll, kCoverAll, 1});
  return blocker;
}

void AdStage::PlaceBlocker(engine::GameObject* blocker, engine::Rect pixels) {
  engine::ToolkitCamera* camera = Camera();
  const int height = engine::Screen::height();
  // A blocker already gone is skipped, and a screen height of 0 must not reach the division below.
  if (!blocker || !camera || height <= 0) return;
  const engine::Rect screen = camera->ScreenExtents();
  // One factor serves both axes. If the camera shows 20 units over 1000 pixels, a pixel is 0.02
  // units: a strip 100 pixels high at the bottom becomes 2 units high, with its centre 1 unit
  // above the lower edge.
  const float perPixel = screen.height / static_cast<float>(height);
  const engine::Vector2 centre = pixels.center();
  blocker->transform().SetLocalPosition({screen.x + centre.x * perPixel, screen.y + centre.y * perPixel, 0});
  blocker->GetComponent<engine::BoxCollider>()->SetSize({pixels.width * perPixel, pixels.height * perPixel, 1});
}

}  // namespace sdk
