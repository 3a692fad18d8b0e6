#pragma once
// The pooled effects, attachments, markers and floating texts of the puzzle views, the two gauges of the
// play area and the drawings they use. Start-up registers them once; tests after each engine reset.

void RegisterPuzzleEffectTemplates();

// The drawings of the effects and displays (effect_sprites.cpp).
void RegisterEffectSprites();

// One per template file.
void RegisterMatchAnimationTemplate();
void RegisterDropAnimationTemplate();
void RegisterIceCrackerTemplate();
void RegisterIronCrashTemplate();
void RegisterWoodCrashTemplate();
void RegisterChainCrackerTemplate();
void RegisterBurningSmallTemplate();
void RegisterBurningBigTemplate();
void RegisterLightningFullTemplate();
void RegisterMagicPangTemplate();
void RegisterPaintChangeTemplate();
void RegisterPlusMinusTemplate();
void RegisterRemainPlusMinusTemplate();
void RegisterBubbleScoreTemplate();
void RegisterBubbleComboScoreTemplate();
void RegisterBlackHoleTemplate();
void RegisterIceShineTemplate();
void RegisterTailTemplate();
void RegisterGuideAreaTemplate();
// "ReadyBomb", "ReadyShock", "ReadyRainbow", "MagicIdle", "BubbleBeam" and "DefaultBoard": pooled
// looks with no behaviour of their own.
void RegisterBubbleAttachmentTemplates();
// "puzzle/BubbleProgress" and "puzzle/ComboProgress", the score bar and a booster gauge for the play
// screens to place.
void RegisterBubbleProgressTemplate();
void RegisterComboProgressTemplate();
