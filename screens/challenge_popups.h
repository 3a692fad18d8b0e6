#pragma once
// The parameters and results of the weekday challenge's popups, which the live-events layer builds: the
// challenge play screen opens them by name and reads their results, so the types live here, below both.

#include "screens/challenge_alert_popups.h"

// "ChallengePopup": the card of one challenge level.
enum class CHALLENGE_TYPE { PLAY = 0, CONTINUE = 1, RETRY = 2 };
enum class CHALLENGE_RESULT { PLAY = 0, CONTINUE = 1, RETRY = 2, CLOSE = 3 };
