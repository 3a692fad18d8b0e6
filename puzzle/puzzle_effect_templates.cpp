/*
 * A single pass fills the registries: the drawings go in first, then the pooled effects, and last
 * the score bar and the booster gauge.
 */
#include "puzzle/puzzle_effect_templates.h"

// A template declared in the header also needs its call here; the declaration alone registers
// nothing.
void RegisterPuzzleEffectTemplates() {
  RegisterEffectSprites();
  RegisterMatchAnimationTemplate();
  RegisterDropAnimationTemplate();
  RegisterIceCrackerTemplate();
  RegisterIronCrashTemplate();
  RegisterWoodCrashTemplate();
  RegisterChainCrackerTemplate();
  RegisterBurningSmallTemplate();
  RegisterBurningBigTemplate();
  RegisterLightningFullTemplate();
  RegisterMagicPangTemplate();
  RegisterPaintChangeTemplate();
  RegisterPlusMinusTemplate();
  RegisterRemainPlusMinusTemplate();
  RegisterBubbleScoreTemplate();
  RegisterBubbleComboScoreTemplate();
  RegisterBlackHoleTemplate();
  RegisterIceShineTemplate();
  RegisterTailTemplate();
  RegisterGuideAreaTemplate();
  RegisterBubbleAttachmentTemplates();
  RegisterBubbleProgressTemplate();
  RegisterComboProgressTemplate();
}
