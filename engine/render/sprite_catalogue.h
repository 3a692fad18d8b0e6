#pragma once
// Every sprite name the game uses, mapped to its drawing. The built-in set is registered on first
// use and after Engine::Reset(); more names can be registered in code. An unknown name resolves to a
// visible placeholder and logs one warning per name. Resolved drawings stay valid until the reset.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_drawing.h"

namespace engine {

class SpriteCatalogue {
 public:
  // Adds or replaces a drawing (renderers already showing the name pick up the new look).
  static void Register(SpriteDrawing drawing);
  // The drawing of a name; for an unknown name a placeholder carrying that name, with one warning.
  static const SpriteDrawing& Resolve(std::string_view name);
  // The drawing of a registered name, or none; never warns.
  static const SpriteDrawing* Find(std::string_view name);
  static bool Has(std::string_view name) { return Find(name) != nullptr; }
  // Registered names in order, placeholders excluded.
  static std::vector<std::string> Names();

  // Counts every change of a drawing already handed out (a name registered again, a reset), so a
  // frame drawn from the same drawings at the same revision looks the same.
  static uint64_t revision();

  // Back to the built-in set, with the warnings forgotten.
  static void Reset();
};

namespace detail {
// The game's sprite set (builtin_sprites.cpp).
void RegisterBuiltinSprites();
}  // namespace detail

}  // namespace engine
