#pragma once
// A canvas picture: a sprite from the catalogue (simple or nine-sliced) or, without one, a plain
// rectangle in its colour. Sliced borders take one canvas unit per sprite pixel.

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace engine {

struct SpriteDrawing;

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced };

  Image() = default;
  explicit Image(std::string_view spriteName) { SetSprite(spriteName); }

  const std::string& spriteName() const { return spriteName_; }
  // An unknown name draws the catalogue's placeholder; an empty one a plain rectangle.
  void SetSprite(std::string_view name);
  const SpriteDrawing* sprite() const { return sprite_; }
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  // Keeps the sprite's proportions inside the rectangle (simple images).
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }
  // Sizes the rect transform to the sprite's pixels.
  void SetNativeSize();

  void Emit(DrawList& list, const UiElement& element, float windowHeight) const override;

 private:
  std::string spriteName_;
  const SpriteDrawing* sprite_ = nullptr;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
};

}  // namespace engine
