/*
 * Builds the object tree shared by the small dialogs and draws their close button. Build sets up
 * the stage, camera and backdrop under the popup's root, hangs panel, texts, buttons and
 * decoration under one content object, and gives that object to the slide, so whatever must move
 * with the dialog belongs under it. The Parts it returns point into that tree for the caller's
 * handler to keep. RegisterSprites has to run before the close button can be drawn, since Build
 * refers to the sprite only by name.
 */
#include "screens/dialog_layout.h"

#include "engine/math/color.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/toolkit_camera.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "scene/text_button_handler.h"
#include "screens/map_sprites.h"
#include "screens/popup_layout.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace dialog_layout {
namespace {

constexpr const char* kCloseSprite = "dialog_close";
// The dialogs' places: far below the screens, one column apart.
constexpr Vector3 kFirstPlace{0, -2000, 0};
// Two dialogs given the same Look::place would stand on the same spot, each in view of the other's
// camera. Place 2, for example, stands at (200, -2000, 0).
constexpr float kPlaceStep = 100;
constexpr Vector2 kPanelPixels{560, 460};
constexpr Vector2 kButtonPixels{220, 84};
constexpr float kButtonSpacing = 5;
constexpr float kTitleY = 3.45f;
constexpr float kMessageY = 0.7f;
constexpr float kButtonY = -2.9f;
constexpr float kFront = -0.2f;  // buttons nearer than the panel, so they take the touch

}  // namespace

Parts Build(GameObject& root, const Look& look) {
  using popup_layout::AddButton;
  const Vector3 place = kFirstPlace + Vector3{kPlaceStep * static_cast<float>(look.place), 0, 0};
  engine::ToolkitCamera* cam = popup_layout::BuildStage(root, place, engine::Color::black());
  popup_layout::AddBackdrop(root, "bg", 5, popup_layout::kDim, true);

  Parts parts;
  parts.content = GameObject::Create("content", &root);
  popup_layout::AddSlicedSprite(*parts.content, "panel", popup_layout::kPanelSprite, kPanelPixels, {0, 0, 1});
  parts.title = AddTextLabel(*parts.content, "title", Locale::GetString(look.titleKey), {0, kTitleY, 0}, 0.8f,
                             popup_layout::kGold);
  parts.message = AddTextLabel(*parts.content, "message", Locale::GetString(look.messageKey), {0, kMessageY, 0}, 0.55f,
                               popup_layout::kWhite);

  // A float count keeps the half steps: with two buttons (2 - 1) / 2 is 0.5, giving x = -2.5 and
  // 2.5, while integer division would give 0 and push the row off centre. One button lands at 0,
  // and an empty list adds none.
  const float count = static_cast<float>(look.buttons.size());
  for (size_t i = 0; i < look.buttons.size(); ++i) {
    const Button& b = look.buttons[i];
    const float x = (static_cast<float>(i) - (count - 1) / 2) * kButtonSpacing;
    AddButton(*parts.content, b.name, Locale::GetString(b.textKey), {x, kButtonY, kFront}, kButtonPixels, 0, &root,
              b.method);
  }
  if (look.closeButton) {
    TextButtonHandler* close = AddButton(*parts.content, "btn_close", "", {5.3f, 4.3f, kFront}, {64, 64}, 0, &root,
                                         "OnClickClose");
    // Without a handler or background the button simply keeps the look AddButton gave it.
    if (close && close->background) {
      close->background->SetDrawMode(engine::SpriteDrawMode::Simple);
      close->background->SetSprite(kCloseSprite);
    }
  }

  // Being a child of the content, the decoration slides with the panel. It starts hidden;
  // DialogPopupHandler::Awake decides whether it shows, through the pointer returned in Parts.
  parts.xmasDeco = GameObject::Create("xmasDeco", parts.content);
  parts.xmasDeco->transform().SetLocalPosition({0, kPanelPixels.y / 96 + 0.1f, kFront});
  // Seven flakes from x = -4.8 to 4.8 in steps of 1.6, the odd ones higher (0.25 against -0.1), so
  // the row zigzags.
  for (int i = 0; i < 7; ++i)
    popup_layout::AddSprite(*parts.xmasDeco, "flake" + std::to_string(i), std::string(map_sprites::kSnowflake),
                            {-4.8f + 1.6f * static_cast<float>(i), i % 2 ? 0.25f : -0.1f, 0});
  parts.xmasDeco->SetActive(false);

  // The backdrop stays up while the dialog slides out.
  popup_layout::AddSlide(root, cam, parts.content, nullptr);
  return parts;
}

void RegisterSprites() {
  engine::SpriteDrawing d = popup_layout::Drawing(kCloseSprite, engine::SpriteShape::Circle, {0.85f, 0.22f, 0.25f, 1},
                                                  {0.35f, 0.05f, 0.08f, 1}, {64, 64}, 0, 3);
  // Two thin bars turned 45 degrees either way cross into an X over the red disc.
  for (float angle : {45.0f, -45.0f}) {
    engine::SpriteMark bar;
    bar.shape = engine::SpriteShape::Rect;
    bar.color = popup_layout::kWhite;
    bar.halfSize = {0.55f, 0.12f};
    bar.rotation = angle;
    d.marks.push_back(bar);
  }
  engine::SpriteCatalogue::Register(std::move(d));
}

}  // namespace dialog_layout
