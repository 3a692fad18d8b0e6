#pragma once
// Asks for the player's consent when the game starts: once the first screen is in, a player inside the
// EU who has not agreed yet gets the data-protection notice (HFGDPR) over it. The notice cannot be
// passed without agreeing, and the analytics service collects nothing until then.

class ConsentPrompt {
 public:
  // Listens for the first screen entry of the run; Engine::Reset() forgets it with the screen
  // framework's events.
  static void Install();
  // The notice when the player must still agree; true when it was asked.
  static bool AskIfNeeded();
};
