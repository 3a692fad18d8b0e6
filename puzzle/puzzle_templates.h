#pragma once
// The puzzle's templates and drawings: the pooled bubble view "Bubble", the two particle bursts it
// instantiates, and the bubble art. Start-up registers them once; tests after each engine reset.

#include "engine/math/color.h"

void RegisterPuzzleTemplates();

// The drawings of every bubble sprite name the view asks for.
void RegisterBubbleSprites();
// The fill of bubble colour 0..5 (red, green, blue, orange, pink, sky); white for any other number.
engine::Color BubbleFill(int colour);
// The guide dots of the aim, one per kind and colour of shot.
void RegisterGuideSprites();

// One per template file.
void RegisterBubbleTemplate();
void RegisterBubbleSmokeTemplate();
void RegisterCloudDeathTemplate();
