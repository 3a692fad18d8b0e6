#pragma once
// Start-up of the live events: the weekend quest and the weekday challenge behind their fronts
// (QuestHelper, ChallengeHelper), which the puzzle and the screens call below this layer.

void InstallLiveEvents();
