#pragma once
// The booster a play screen names to the booster store; the values are the store's own.

enum class BubbleItems { None = 0, Rainbow = 1, Fire = 2, Lightning = 3, Beam = 5 };
