#pragma once
// The parameters and results of the weekend quest's popups, which the live-events layer builds: the
// screens open them by name and read their results, so the types live here, below both.

// "WeekendQuestPopup": the stage in play, or all three stages.
enum class WEEKEND_QUEST_TYPE { UNIT = 0, ALL = 1 };
// "WeekendQuestAlertPopup": a stage completed, or the warning before a level's collection is lost.
enum class WEEKEND_QUEST_ALERT_TYPE { QUEST_COMPLETE = 0, QUEST_ALERT = 1 };
enum class WEEKEND_QUEST_ALERT_RESULT { CLOSE = 0, CONTINUE = 1 };
