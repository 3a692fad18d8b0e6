#pragma once
// Recolours a target object while the toolkit button under it is held: `downColor` on press, and on
// release `upColor`, or the colour the target had at start when `upColorOriginal` is set. The target
// may carry a sprite, a sliced sprite, a text mesh, a round spot and a plane mesh; each present one is
// recoloured. It listens to the button only while enabled, so a destroyed ColorButton leaves nothing
// behind in the button.

#include <array>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/input/ui_item.h"
#include "engine/math/color.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "scene/plane_mesh_object.h"
#include "scene/plane_round_spot_object.h"

class ColorButton : public engine::Component {
 public:
  // The palette of random press colours.
  static constexpr std::array<engine::Color, 6> colors = {{
      {1, 0, 0, 1},
      {0, 1, 0, 1},
      {0, 0, 1, 1},
      {0, 1, 1, 1},
      {1, 0, 1, 1},
      {1, 235.0f / 255.0f, 4.0f / 255.0f, 1},
  }};

  engine::Ref<engine::UIItem> button;
  engine::Ref<engine::GameObject> targetObject;
  bool upColorOriginal = false;
  engine::Color downColor = engine::Color::white();
  engine::Color upColor = engine::Color::white();
  engine::Color originalColor = engine::Color::white();
  bool randomColor = false;

  // Looked up on the target when it wakes; any may be missing.
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::SpriteRenderer> slicedSprite;
  engine::Ref<engine::TextMesh> textMesh;
  engine::Ref<PlaneRoundSpotObject> planeRound;
  engine::Ref<PlaneMeshObject> planeMesh;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The last present target in the order sprite, sliced sprite, text mesh, round spot (its inner
  // colour), plane mesh gives the colour.
  void SetOriginalColor();
  void ChangeColor(engine::Color tempColor);
  void OnMsgButtonDown(engine::UIItem* pressed);
  void OnMsgButtonUp(engine::UIItem* released);

 private:
  void Listen(bool on);
  static engine::Color RandomPaletteColor();

  engine::Ref<engine::UIItem> listened_;
};
