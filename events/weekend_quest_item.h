#pragma once
// An icon-and-count cell of the live events' cards: a reward or what a quest collects.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"

namespace Data {
struct WeekendQuest;
struct WeekendQuests;
}  // namespace Data

class WeekendQuestItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> icon;
  engine::Ref<engine::TextMesh> text;

  // Names the icon's object `spriteName` and shows that sprite at `scale`; the text is `format`
  // ("{0}") filled with `count`.
  void Reset(const std::string& spriteName, int count, const std::string& format, engine::Vector3 scale);

  // The cells of a quest stage's rewards, in order; `scaled` gives each reward its own sprite scale.
  static void ResetRewards(const std::vector<engine::Ref<WeekendQuestItem>>& cells, const Data::WeekendQuest* quest,
                           bool scaled);
  // Stage `stage` of the set; none out of range.
  static const Data::WeekendQuest* StageOf(const Data::WeekendQuests* set, int stage);
};
