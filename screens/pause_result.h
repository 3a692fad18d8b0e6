#pragma once
// What the pause panel ("SettingPopup" opened with "Pause") closes with; the play screens act on it.

enum class PAUSE_RESULT { STAY = 0, RETRY = 1, QUIT = 2 };
