#pragma once
// The parameter and result of "ChallengeAlertPopup", which the live-events layer builds: the map
// overlay opens it by name and reads its result, so the types live here, below both.

// The challenge completed, or the notice that a new challenge has started.
enum class CHALLENGE_ALERT_TYPE { COMPLETE = 0, START = 1 };
enum class CHALLENGE_ALERT_RESULT { CLOSE = 0, PLAY = 1 };
