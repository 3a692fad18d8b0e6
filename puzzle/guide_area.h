#pragma once
// The pooled landing marker "GuideArea" that the aim lays over the cells a shot would reach: filled or
// empty.

#include "engine/game_object.h"
#include "engine/ref.h"
#include "platform/hf_recycler.h"

class GuideArea : public Hollyfen::HFRecycler {
 public:
  static constexpr const char* kTemplateName = "GuideArea";

  engine::Ref<engine::GameObject> guideArea;       // the filled marker
  engine::Ref<engine::GameObject> guideAreaEmpty;  // the empty marker

  void ShowGuideArea() { Show(true, false); }
  void ShowGuideAreaEmpty() { Show(false, true); }
  void TurnOff() { Show(false, false); }
  void DoDataExchange() {}

 private:
  void Show(bool filled, bool empty) {
    if (guideArea) guideArea->SetActive(filled);
    if (guideAreaEmpty) guideAreaEmpty->SetActive(empty);
  }
};
