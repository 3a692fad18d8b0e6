#pragma once
// An icon-and-count cell of the live events' cards: a reward or what a quest collects.

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"

class WeekendQuestItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> icon;
  engine::Ref<engine::TextMesh> text;

  // Names the icon's object `spriteName` and shows that sprite at `scale`; the text is `format`
  // ("{0}") filled with `count`.
  void Reset(const std::string& spriteName, int count, const std::string& format, engine::Vector3 scale);
};
