/*
 * Switches the tab's image between its two sprite names; without an image it does nothing.
 */
#include "events/leaderboard_tab.h"

#include "engine/ui/image.h"

void LeaderboardTab::SetActive(bool active) {
  if (engine::Image* i = image.get()) i->SetSprite(active ? spriteActive : spriteDeactive);
}
