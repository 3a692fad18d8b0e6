#pragma once
// The libprotobuf-generated messages of the oracle .proto beside the game's classes: copying a root
// across (setting exactly the fields a writer form writes) and describing an oracle root in the same
// canonical form as Testing::Describe, so both codecs can be compared on the same bytes.

#include <string>

#include "data/testing/sample_data.h"
#include "oracle/data_root.pb.h"

namespace Data::Testing {

// With allIntegers false, a singular integer is set only when it differs from its default (what the
// game's model writer writes); with it true, every integer is set (the authoring save).
inline void ToOracle(const Root& from, gw_oracle::Root& to, bool allIntegers) {
  auto setInt = [&](auto&& setter, int32_t value, int32_t byDefault) {
    if (allIntegers || value != byDefault) setter(value);
  };
  if (from.userdata) {
    gw_oracle::UserData* u = to.mutable_userdata();
    if (from.userdata->key) u->set_key(*from.userdata->key);
  }
  for (const auto& pkg : from.packages) {
    gw_oracle::Package* p = to.add_packages();
    if (pkg->name) p->set_name(*pkg->name);
    for (const auto& level : pkg->levels) {
      gw_oracle::Level* l = p->add_levels();
      setInt([&](int32_t v) { l->set_num(v); }, level->num, 0);
      for (const Bubble& b : level->bubbles) {
        gw_oracle::Bubble* ob = l->add_bubbles();
        setInt([&](int32_t v) { ob->set_x(v); }, b.x, 0);
        setInt([&](int32_t v) { ob->set_y(v); }, b.y, 0);
        setInt([&](int32_t v) { ob->set_c(v); }, b.c, 0);
        setInt([&](int32_t v) { ob->set_t(v); }, b.t, 0);
      }
      gw_oracle::BoardCondition* bc = l->mutable_board_condition();
      for (int32_t v : level->boardCondition.color) bc->add_color(v);
      for (int32_t v : level->boardCondition.startColor) bc->add_start_color(v);
      for (int32_t v : level->boardCondition.starScore) bc->add_star_score(v);
      setInt([&](int32_t v) { bc->set_move_count(v); }, level->boardCondition.moveCount, 40);
      setInt([&](int32_t v) { l->set_d(v); }, level->d, 0);
      if (level->key) l->set_key(*level->key);
    }
    if (pkg->key) p->set_key(*pkg->key);
  }
  for (const WeekendQuests& set : from.weekendQuests) {
    gw_oracle::WeekendQuests* s = to.add_weekend_quests();
    setInt([&](int32_t v) { s->set_index(v); }, set.index, 0);
    if (set.name) s->set_name(*set.name);
    for (const CollectBlock& c : set.collectBlocks) {
      gw_oracle::CollectBlock* oc = s->add_collect_blocks();
      setInt([&](int32_t v) { oc->set_block_number(v); }, c.blockNumber, 0);
      setInt([&](int32_t v) { oc->set_color(v); }, c.color, 0);
    }
    for (const WeekendQuest& q : set.quests) {
      gw_oracle::WeekendQuest* oq = s->add_quests();
      setInt([&](int32_t v) { oq->set_index(v); }, q.index, 0);
      setInt([&](int32_t v) { oq->set_quantity(v); }, q.quantity, 0);
      for (const RewardItem& r : q.rewardItems) {
        gw_oracle::RewardItem* orw = oq->add_reward_items();
        setInt([&](int32_t v) { orw->set_count(v); }, r.count, 0);
        if (r.id) orw->set_id(r.id.value());
      }
    }
  }
}

// The game's reading of an oracle message: absent fields read as the game's constructors set them.
inline std::string DescribeOracle(const gw_oracle::Root& r) {
  Root mirror;
  if (r.userdata().has_key()) mirror.userdata->key = r.userdata().key();
  for (const gw_oracle::Package& p : r.packages()) {
    auto pkg = std::make_unique<Package>();
    if (p.has_name()) pkg->name = p.name();
    if (p.has_key()) pkg->key = p.key();
    for (const gw_oracle::Level& l : p.levels()) {
      auto level = std::make_unique<Level>();
      level->num = l.num();
      level->d = l.d();
      if (l.has_key()) level->key = l.key();
      for (const gw_oracle::Bubble& b : l.bubbles()) level->bubbles.push_back({b.x(), b.y(), b.c(), b.t()});
      const gw_oracle::BoardCondition& bc = l.board_condition();
      level->boardCondition.color.assign(bc.color().begin(), bc.color().end());
      level->boardCondition.startColor.assign(bc.start_color().begin(), bc.start_color().end());
      level->boardCondition.starScore.assign(bc.star_score().begin(), bc.star_score().end());
      level->boardCondition.moveCount = bc.move_count();
      pkg->levels.push_back(std::move(level));
    }
    mirror.packages.push_back(std::move(pkg));
  }
  for (const gw_oracle::WeekendQuests& s : r.weekend_quests()) {
    WeekendQuests set;
    set.index = s.index();
    if (s.has_name()) set.name = s.name();
    for (const gw_oracle::CollectBlock& c : s.collect_blocks()) set.collectBlocks.push_back({c.block_number(), c.color()});
    for (const gw_oracle::WeekendQuest& q : s.quests()) {
      WeekendQuest stage{q.index(), q.quantity(), {}};
      for (const gw_oracle::RewardItem& i : q.reward_items())
        stage.rewardItems.push_back({i.count(), i.has_id() ? std::optional<std::string>(i.id()) : std::nullopt});
      set.quests.push_back(std::move(stage));
    }
    mirror.weekendQuests.push_back(std::move(set));
  }
  return Describe(mirror);
}

}  // namespace Data::Testing
