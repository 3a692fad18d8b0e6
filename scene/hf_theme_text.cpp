/*
 * Takes the object's text mesh on waking and passes colours through to it; without one, reads give
 * transparent black.
 */
#include "scene/hf_theme_text.h"

#include "engine/game_object.h"

void HFThemeText::Awake() {
  HFThemeBase::Awake();
  text_ = GetComponent<engine::TextMesh>();
}

engine::Color HFThemeText::GetColor() const { return text_ ? text_->color() : engine::Color{0, 0, 0, 0}; }

void HFThemeText::SetColor(engine::Color c) {
  if (engine::TextMesh* t = text_.get()) t->SetColor(c);
}
