#pragma once
// The weekend quest card's three stages, one row each.

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "events/weekend_quest_mold.h"

class AllQuest : public engine::Component {
 public:
  std::vector<engine::Ref<WeekendQuestMold>> quests;
  void Reset(const Data::WeekendQuests* weekendQuests);
};
