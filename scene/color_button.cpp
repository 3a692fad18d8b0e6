/*
 * Finds the recolourable components of the target in Awake, records one colour from them in Start,
 * and then lets the button's down and up events write a colour to all those found through
 * ChangeColor. Awake has to come first, because SetOriginalColor and ChangeColor skip references
 * that are still empty. Listen ties the two event handlers to the enabled state.
 */
#include "scene/color_button.h"

#include "engine/random.h"

using engine::Color;
using engine::SpriteDrawMode;
using engine::SpriteRenderer;

void ColorButton::Awake() {
  if (engine::GameObject* target = targetObject.get()) {
    for (SpriteRenderer* s : target->GetComponents<SpriteRenderer>()) {
      // Keeps the first sliced renderer and the first of any other draw mode; further ones are not
      // recoloured, and a slot filled beforehand stays as it is.
      engine::Ref<SpriteRenderer>& slot = s->drawMode() == SpriteDrawMode::Sliced ? slicedSprite : sprite;
      if (!slot) slot = s;
    }
    textMesh = target->GetComponent<engine::TextMesh>();
    planeRound = target->GetComponent<PlaneRoundSpotObject>();
    planeMesh = target->GetComponent<PlaneMeshObject>();
  }
  if (randomColor) downColor = RandomPaletteColor();
}

void ColorButton::Start() { SetOriginalColor(); }

void ColorButton::OnEnable() { Listen(true); }
void ColorButton::OnDisable() { Listen(false); }
void ColorButton::OnDestroy() { Listen(false); }

void ColorButton::Listen(bool on) {
  engine::UIItem* item = engine::UIItem::Relisten(listened_, on ? button.get() : nullptr, this);
  if (!item) return;
  item->OnDownUIItem.Add<&ColorButton::OnMsgButtonDown>(this);
  item->OnUpUIItem.Add<&ColorButton::OnMsgButtonUp>(this);
}

Color ColorButton::RandomPaletteColor() { return colors[engine::Random::Range(0, static_cast<int>(colors.size()))]; }

// One colour stands for all targets: with a red sprite and a blue text it is blue, and an
// original-colour release paints the sprite blue too.
void ColorButton::SetOriginalColor() {
  if (sprite) originalColor = sprite->color();
  if (slicedSprite) originalColor = slicedSprite->color();
  if (textMesh) originalColor = textMesh->color();
  if (planeRound) originalColor = planeRound->color();
  if (planeMesh) originalColor = planeMesh->color();
}

void ColorButton::ChangeColor(Color tempColor) {
  if (sprite) sprite->SetColor(tempColor);
  if (slicedSprite) slicedSprite->SetColor(tempColor);
  if (engine::TextMesh* text = textMesh.get()) {
    text->SetColor(tempColor);
    text->Commit();
  }
  if (planeRound) planeRound->SetColor(tempColor);  // builds again itself
  if (PlaneMeshObject* plane = planeMesh.get()) {
    plane->SetColor(tempColor);
    // A plane shows new colours only once built again; one already on screen is, so the press shows.
    if (plane->mesh()) plane->BuildMesh();
  }
}

void ColorButton::OnMsgButtonDown(engine::UIItem*) {
  // Replaces the colour drawn in Awake or at the last press; the same one may come up again.
  if (randomColor) downColor = RandomPaletteColor();
  ChangeColor(downColor);
}

void ColorButton::OnMsgButtonUp(engine::UIItem*) { ChangeColor(upColorOriginal ? originalColor : upColor); }
