// "widgets/TextButton": the game's standard green button, 240 x 80 pixels, with a white label.

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/resources.h"
#include "scene/text_button_handler.h"
#include "scene/widget_templates.h"

using engine::GameObject;

namespace {
constexpr engine::Vector2 kSize{240, 80};
// Sets the label off the button's plane, so the two do not lie at the same depth.
constexpr float kLabelZ = -0.01f;
}  // namespace

void RegisterTextButtonTemplate() {
  // Builds the button on the root it is handed: first the components, then the label as a child
  // with its own position, then the handler's links.
  engine::Resources::RegisterTemplate("widgets/TextButton", [](GameObject& root) {
    auto* button = root.AddComponent<TextButtonHandler>();
    auto* sprite = root.AddComponent<engine::SpriteRenderer>("button");
    sprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
    root.AddComponent<engine::BoxCollider>();
    auto* item = root.AddComponent<engine::UIItem>();
    auto* tween = root.AddComponent<ButtonTween>();
    tween->uiItem = item;

    GameObject* labelObject = GameObject::Create("label", &root);
    labelObject->transform().SetLocalPosition({0, 0, kLabelZ});
    auto* label = labelObject->AddComponent<engine::TextMesh>();
    label->SetCharacterSize(0.06f);
    label->SetFontSize(10);

    button->background = sprite;
    button->label = label;
    button->item = item;
    button->tween = tween;
    // Has to come last: SetSize returns at once while background is unset, and it resizes the
    // collider only if one is already on the object.
    button->SetSize(kSize);
  });
}
