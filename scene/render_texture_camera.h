#pragma once
// A camera that renders only on demand, into a texture: BuildTexture2D draws what the object's
// camera sees once, through a temporary render target of `width` x `height` pixels (the screen's
// size with `useFullScreen`), and reads the picture back into a 32-bit ARGB texture.

#include <memory>

#include "engine/component.h"
#include "engine/render/texture_2d.h"

namespace engine {
class Camera;
}

class RenderTextureCamera : public engine::Component {
 public:
  bool useFullScreen = false;
  int width = 256;
  int height = 256;
  bool useMipMap = false;

  // Takes the screen's size when asked to, and switches the camera off so it renders only on demand.
  void Awake() override;

  // A new texture of the camera's picture (with mip levels when `useMipMap`); none when the object
  // has no camera or the picture could not be drawn (the reason is logged).
  std::shared_ptr<engine::Texture2D> BuildTexture2D();
  // The same, written into `texture` from its lower-left corner; false when nothing was drawn.
  bool BuildTexture2D(engine::Texture2D& texture);

 private:
  engine::Camera* Cam() const;
};
