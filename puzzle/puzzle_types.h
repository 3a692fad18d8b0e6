#pragma once
// The puzzle's types in the type registry: what a test driver reads of the level in play (its state,
// the moves left, the launcher's colour, the board's bubbles and free cells with their screen points),
// so it can choose where to aim with its finger the way a player looks at the board.

void RegisterPuzzleTypes();
