#pragma once
// A themed text: its entries also tint the object's text mesh.

#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "scene/hf_theme_of.h"
#include "scene/theme_item.h"

class HFThemeText : public HFThemeOf<ThemeItem> {
 public:
  void Awake() override;
  engine::Color GetColor() const override;
  void SetColor(engine::Color c) override;

 private:
  engine::Ref<engine::TextMesh> text_;
};
