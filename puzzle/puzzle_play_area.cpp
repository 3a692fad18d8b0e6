/*
 * Builds the object tree of a play area and connects it to its controller. Build adds the
 * controller to the screen object, creates the parts as descendants of that object and stores the
 * ones the controller works with in its fields. The star bar and the gauges are made from
 * templates if those are registered, and otherwise become bare objects, which leaves their
 * controller fields null. RegisterSprites supplies the drawing that the swap arrows refer to by
 * name.
 */
#include "puzzle/puzzle_play_area.h"

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_progress.h"
#include "puzzle/combo_progress.h"
#include "puzzle/puzzle_ctrl.h"
#include "scene/change_shine.h"
#include "scene/screen_layout.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// These must equal the names the templates are registered under; a mismatch raises no error here
// but yields a bare object.
constexpr const char* kStarBarTemplate = "puzzle/BubbleProgress";
constexpr const char* kGaugeTemplate = "puzzle/ComboProgress";
constexpr engine::Color kScoreColor{1.0f, 0.9f, 0.55f, 1};
constexpr float kScoreLine = 0.75f;
constexpr float kArrowOut = 0.95f;     // the swap arrows stand this far either side of the front slot
constexpr float kGaugeIconUp = 1.25f;  // the booster's picture above its gauge
constexpr float kGaugeIconScale = 0.6f;
constexpr engine::Vector3 kCancelButton{-5.6f, -6.0f, 0};
constexpr engine::Vector3 kItemBar{0, -9.35f, 0};
// The aim's touch area: the band above the launcher, the width of the screen.
constexpr engine::Vector3 kTouchCentre{0, 1.0f, 1};
// Together with the centre this covers y -7.5 to 9.5 and x -6.7 to 6.7, slightly more than the
// width of the design band.
constexpr engine::Vector3 kTouchSize{13.4f, 17.0f, 0.1f};

// The position is relative to the parent: the next slot, at (-1.9, -0.45) under the launcher at
// (0, -7.35), stands at (-1.9, -7.8) from the screen object.
GameObject* Child(GameObject& parent, const char* name, Vector3 at) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(at);
  return go;
}

// A display from its template, or a bare object of that name when the template is not registered.
GameObject* Display(GameObject& parent, const char* templateName, const char* name, Vector3 at) {
  GameObject* go = engine::Resources::HasTemplate(templateName) ? GameObject::Instantiate(templateName, &parent)
                                                                : GameObject::Create(name, &parent);
  // Gives both kinds of object the same name, so a lookup by name does not depend on which was
  // made.
  go->SetName(name);
  go->transform().SetLocalPosition(at);
  return go;
}

// The icon is added even to a bare object, but the result is then null, as the gauge component
// comes with the template.
ComboProgress* Gauge(GameObject& parent, const char* name, Vector3 at, const char* icon) {
  GameObject* go = Display(parent, kGaugeTemplate, name, at);
  GameObject* picture = Child(*go, "icon", {0, kGaugeIconUp, 0});
  picture->AddComponent<engine::SpriteRenderer>(icon);
  picture->transform().SetLocalScale(kGaugeIconScale);
  return go->GetComponent<ComboProgress>();
}

}  // namespace

PuzzleCtrl* PuzzlePlayArea::Build(GameObject& screen, engine::Camera* viewCamera) {
  // The fields are wired only after this call, so nothing the controller does on being added may
  // rely on them.
  auto* pc = screen.AddComponent<PuzzleCtrl>();
  pc->viewCamera = viewCamera;

  engine::TextMesh* score = AddTextLabel(screen, "scoreText", "0", kScoreText, kScoreLine, kScoreColor);
  // Anchored on the left, the number grows to the right as digits are added and its start stays
  // put.
  score->SetAnchor(engine::TextAnchor::MiddleLeft);
  pc->scoreText = score;
  pc->scoreProgress = Display(screen, kStarBarTemplate, "scoreProgress", kStarBar)->GetComponent<BubbleProgress>();

  // The board moves under its home to scroll; its local position is the scroll.
  GameObject* home = Child(screen, "boardHome", kBoardHome);
  pc->grid = Child(*home, "board", {})->AddComponent<BubbleGrid>();

  GameObject* launcher = Child(screen, "shooterBoard", kLauncher);
  pc->shooterBoard = launcher;
  pc->currentPosition = Child(*launcher, "currentPosition", {});
  pc->nextPosition = Child(*launcher, "nextPosition", kNext);
  pc->thirdPosition = Child(*launcher, "thirdPosition", kThird);
  pc->fourthPosition = Child(*launcher, "fourthPosition", kFourth);

  GameObject* swap = Child(*launcher, "changeShine", {0, 0, 0.3f});
  auto* shine = swap->AddComponent<ChangeShine>();
  // Side 1 makes arrow1 on the right, pointing up as drawn; side -1 makes arrow2 on the left,
  // turned by 180 degrees to point down.
  for (int side : {1, -1}) {
    GameObject* arrow = Child(*swap, side > 0 ? "arrow1" : "arrow2", {side * kArrowOut, 0, 0});
    arrow->transform().SetLocalEulerAngles({0, 0, side > 0 ? 0.0f : 180.0f});
    auto* sprite = arrow->AddComponent<engine::SpriteRenderer>(kSwapArrowSprite);
    // The arrows start fully transparent though active, so they show only once their alpha is
    // raised.
    sprite->SetColor(engine::Color::white().WithAlpha(0));
    (side > 0 ? shine->arrow1 : shine->arrow2) = sprite;
  }
  pc->changeShine = shine;

  pc->fireComboProgress = Gauge(screen, "fireComboProgress", kFireGauge, "booster_bomb");
  pc->beamComboProgress = Gauge(screen, "beamComboProgress", kBeamGauge, "icon_beam");

  GameObject* guide = Child(screen, "guide", {});
  for (int i = 0; i < kGuideDots; ++i) {
    // The guide object has no offset of its own, so every dot starts on the front slot.
    GameObject* dot = Child(*guide, ("dot" + std::to_string(i)).c_str(), kLauncher);
    // No sprite is chosen here; one has to be set before an activated dot can show anything.
    dot->AddComponent<engine::SpriteRenderer>();
    dot->SetActive(false);
    // Added in order, so the index in this list is the number in the dot's name.
    pc->directions.emplace_back(dot);
  }

  GameObject* touch = Child(screen, "playTouchArea", {});
  touch->SetTag(kTouchAreaTag);
  auto* box = touch->AddComponent<engine::BoxCollider>();
  box->SetCenter(kTouchCentre);
  box->SetSize(kTouchSize);

  pc->dropPosition = Child(screen, "dropPosition", kDropLine);
  GameObject* curtain = Child(screen, "playCurtain", {});
  curtain->SetActive(false);
  pc->playCurtain = curtain;
  pc->itemForm = Child(screen, "itemForm", kItemBar);
  GameObject* cancel = Child(screen, "btnCancel", kCancelButton);
  cancel->SetActive(false);
  pc->btnCancel = cancel;
  return pc;
}

void PuzzlePlayArea::RegisterSprites() {
  // The swap arrow: a gold arrowhead pointing up on a clear body, one bubble's height.
  engine::SpriteDrawing arrow;
  arrow.name = kSwapArrowSprite;
  arrow.shape = engine::SpriteShape::Circle;
  // The clear body only gives the sprite its size; what is seen is the mark added below.
  arrow.fill = engine::Color::white().WithAlpha(0);
  arrow.size = {24, 40};
  engine::SpriteMark head;
  // One outline running clockwise from the tip, round the right barb, down the shaft and back up
  // the left side. The shape is concave, so the points must keep this order.
  head.polygon = {{0, 1}, {0.9f, 0.1f}, {0.35f, 0.1f}, {0.35f, -1}, {-0.35f, -1}, {-0.35f, 0.1f}, {-0.9f, 0.1f}};
  head.halfSize = {1, 1};
  head.color = {1.0f, 0.85f, 0.3f, 1};
  head.outlineColor = {0.45f, 0.3f, 0.05f, 1};
  head.outline = 2;
  arrow.marks.push_back(head);
  engine::SpriteCatalogue::Register(std::move(arrow));
}
