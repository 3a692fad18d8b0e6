#pragma once
// How the bubble view starts the pooled effects it takes (the effect views, the score text, the black
// hole, the trail): it sends the effect's operation by name to the effect's object, so the view needs
// nothing of the effect classes but their template names. Every operation is required: an effect that
// does not answer is logged as an error and play goes on.

#include <any>
#include <string>
#include <string_view>
#include <utility>

#include "engine/game_object.h"

struct EffectMessages {
  // The timed effects ("IceCracker", "IronCrash", "ChainCracker", "BurningSmall", "BurningBig",
  // "LightningFull", "MagicPang"): no parameter; "WoodCrash" takes its isDeath flag as a bool.
  static constexpr std::string_view Play = "Play";
  // "MatchAnimation": the colour number 0..5 as an int32_t; "DropAnimation", "PaintChange": none.
  static constexpr std::string_view StartAnimation = "StartAnimation";
  // "MatchAnimation": none.
  static constexpr std::string_view StartRainbowAnimation = "StartRainbowAnimation";
  // "BubbleScore": the score as decimal text, a std::string; "PlusMinus": the bubble kind as an int32_t.
  static constexpr std::string_view SetData = "SetData";
  // "BlackHole": a BlackholeLook, the kind's sprite name and whether the spike is active.
  static constexpr std::string_view SetSprite = "SetSprite";
  static constexpr std::string_view SetEffect = "SetEffect";
  // "Tail": none; clears the trail's history.
  static constexpr std::string_view Clear = "Clear";

  using BlackholeLook = std::pair<std::string, bool>;

  static void Send(engine::GameObject* effect, std::string_view operation, const std::any& param = {}) {
    if (effect) effect->SendMessage(operation, param);
  }
};
