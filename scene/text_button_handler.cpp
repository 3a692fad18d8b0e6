/*
 * Passes text, size and click target on to the linked parts, doing nothing where the part needed
 * is not set.
 */
#include "scene/text_button_handler.h"

#include "engine/physics/box_collider.h"

void TextButtonHandler::SetText(const std::string& text) {
  if (label) label->SetText(text);
}

void TextButtonHandler::SetSize(engine::Vector2 pixels) {
  engine::SpriteRenderer* sprite = background.get();
  if (!sprite) return;
  sprite->SetDimensions(pixels);
  if (auto* box = GetComponent<engine::BoxCollider>()) {
    // Read back after SetDimensions because the collider takes the sprite's local size, not
    // pixels; its depth is kept.
    const engine::Vector2 size = sprite->LocalSize();
    box->SetSize({size.x, size.y, box->size().z});
  }
}

void TextButtonHandler::SetOnClick(engine::GameObject* target, const std::string& method) {
  if (!item) return;
  item->sendMessageTarget = target;
  item->SendMessageOnClickMethodName = method;
}
