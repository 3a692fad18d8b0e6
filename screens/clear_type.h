#pragma once
// What the level-clear popup ("ClearPopup") closes with; the level-play screen acts on it.

enum class ClearType { Next = 0, Replay = 1, Close = 2 };
