#pragma once
// A themed component that tints a renderer on its object (a text mesh, a sprite), taken when it wakes.

#include "engine/game_object.h"
#include "engine/ref.h"
#include "scene/hf_theme_of.h"

template <class Entry, class Target>
class HFThemeTinted : public HFThemeOf<Entry> {
 public:
  void Awake() override {
    HFThemeBase::Awake();
    target_ = this->template GetComponent<Target>();
  }
  engine::Color GetColor() const override { return target_ ? target_->color() : engine::Color{0, 0, 0, 0}; }
  void SetColor(engine::Color c) override {
    if (Target* t = target_.get()) t->SetColor(c);
  }

 protected:
  Target* target() const { return target_.get(); }

 private:
  engine::Ref<Target> target_;
};
