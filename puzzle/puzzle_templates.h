#pragma once
// The puzzle's templates and drawings: the pooled bubble view "Bubble", the two particle bursts it
// instantiates, and the bubble art. Start-up registers them once; tests after each engine reset.

void RegisterPuzzleTemplates();

// The drawings of every bubble sprite name the view asks for.
void RegisterBubbleSprites();

// One per template file.
void RegisterBubbleTemplate();
void RegisterBubbleSmokeTemplate();
void RegisterCloudDeathTemplate();
