#pragma once
// The paid-reward flights of the live events' completion cards: five coins (the first reward) and one
// booster (the second) fly from their reward cells to the wallet bar at the top, and the bar's counts
// count up to the new wallet counts. Each card keeps one and launches it from its claim.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"

struct RewardFlights {
  engine::Ref<engine::GameObject> topCoinIcon;
  engine::Ref<engine::GameObject> topItemIcon;
  std::vector<engine::Ref<engine::GameObject>> coins;
  std::vector<engine::Ref<engine::GameObject>> items;  // the first flies
  engine::Ref<engine::GameObject> coinIcon;  // where the flights start
  engine::Ref<engine::GameObject> itemIcon;
  engine::Ref<engine::TextMesh> topCoinText;
  engine::Ref<engine::TextMesh> topItemText;

  // Hides the flying pieces.
  void Hide() const;
  // Names the top icons after the two sprites and shows them.
  void SetTopIcons(const std::string& coinSprite, const std::string& itemSprite) const;
  // The bar's counts of the two items, now, in the "{0:#,##0}" form.
  void WriteTopCounts(const std::string& coinId, const std::string& itemId) const;
  // Runs both flights and both counters as routines of `host` (the wallet already holds the reward).
  void Launch(engine::Component& host, const std::string& coinId, const std::string& itemId) const;
};
