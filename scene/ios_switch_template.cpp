// "widgets/IOSSwitch": a switch of 112 x 64 pixels, off, centred on its object. The knob (half the
// plate's width) takes the press and the drag; a tap on the knob or on the plate flips the switch.

#include "engine/game_object.h"
#include "engine/input/ui_item.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "scene/ios_switch.h"
#include "scene/widget_templates.h"

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;

namespace {

constexpr float kPixelsPerUnit = 48;
constexpr float kPlateWidth = 112, kPlateHeight = 64, kKnobSize = 56;
// Nearer the camera, drawn and hit first.
constexpr float kFrontZ = -0.05f, kKnobZ = -0.1f;

// A tap on `go` sends "Switch" to the switch.
engine::UIItem* TapFlips(GameObject* go, GameObject& root, Vector3 colliderCentre, Vector3 colliderSize) {
  go->AddComponent<engine::BoxCollider>(colliderCentre, colliderSize);
  auto* item = go->AddComponent<engine::UIItem>();
  item->sendMessageTarget = &root;
  item->SendMessageOnClickMethodName = "Switch";
  return item;
}

}  // namespace

void RegisterIOSSwitchTemplate() {
  engine::Resources::RegisterTemplate("widgets/IOSSwitch", [](GameObject& root) {
    auto* sw = root.AddComponent<IOSSwitch>();
    const float plateW = kPlateWidth / kPixelsPerUnit, plateH = kPlateHeight / kPixelsPerUnit;
    const float knob = kKnobSize / kPixelsPerUnit;

    GameObject* back = GameObject::Create("bgBack", &root);
    auto* backSprite = back->AddComponent<SpriteRenderer>("ui_switch_plate");
    backSprite->SetColor(sw->bgBackOffColor);
    TapFlips(back, root, Vector3::zero(), {plateW, plateH, 0.1f});

    GameObject* front = GameObject::Create("bgFront", &root);
    front->transform().SetLocalPosition({0, 0, kFrontZ});
    auto* frontSprite = front->AddComponent<SpriteRenderer>("ui_switch_front");

    // The knob rests off: anchored at its left end, inset from the plate's left end.
    GameObject* handle = GameObject::Create("handler", &root);
    auto* knobSprite = handle->AddComponent<SpriteRenderer>("ui_switch_knob");
    knobSprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
    knobSprite->SetDimensions({kKnobSize, kKnobSize});
    knobSprite->SetAnchor(engine::AnchorPoint::MiddleLeft);
    handle->transform().SetLocalPosition({-(plateW - knob - sw->handlerOffsetX), 0, kKnobZ});
    engine::UIItem* knobItem = TapFlips(handle, root, {knob / 2, 0, 0}, {knob * IOSSwitch::kWideFactor, knob, 0.1f});

    sw->bgBack = backSprite;
    sw->bgFront = frontSprite;
    sw->handler = knobSprite;
    sw->uiItem = knobItem;
  });
}
