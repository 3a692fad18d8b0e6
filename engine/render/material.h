#pragma once
// How a renderer's surface is shaded, as far as the game looks at it: a tint under the property
// "_Color" (when the material has one) and an optional main texture. Renderers share materials;
// Renderer::material() makes a renderer its own copy.

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/texture_2d.h"

namespace engine {

class Material {
 public:
  explicit Material(std::string name = "Default-Material", bool hasColor = true)
      : name_(std::move(name)), hasColor_(hasColor) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "_Color" when the material carries a tint, "_MainTex" always.
  bool HasProperty(std::string_view property) const {
    return property == "_MainTex" || (hasColor_ && property == "_Color");
  }
  // White when the material has no tint.
  Color color() const { return hasColor_ ? color_ : Color::white(); }
  void SetColor(Color c) { color_ = c; }
  const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture2D> t) { mainTexture_ = std::move(t); }

 private:
  std::string name_;
  bool hasColor_;
  Color color_ = Color::white();
  std::shared_ptr<Texture2D> mainTexture_;
};

}  // namespace engine
