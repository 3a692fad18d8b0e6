/*
 * Gives each front a newly made event and its ownership; calling it again installs fresh ones.
 */
#include "events/live_events.h"

#include <memory>

#include "events/weekday_challenge_event.h"
#include "events/weekend_quest_event.h"
#include "puzzle/quest_helper.h"
#include "screens/challenge_helper.h"

void InstallLiveEvents() {
  QuestHelper::Install(std::make_unique<WeekendQuestEvent>());
  ChallengeHelper::Install(std::make_unique<WeekdayChallengeEvent>());
}
