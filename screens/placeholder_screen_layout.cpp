#include "screens/placeholder_screen_layout.h"

#include "engine/physics/box_collider.h"
#include "engine/render/text_mesh.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/placeholder_screen_handler.h"
#include "screens/popup_layout.h"

namespace {

constexpr engine::Color kBackdrop{0.07f, 0.09f, 0.18f, 1};
using popup_layout::kGold;
using popup_layout::kSoft;
using popup_layout::kWhite;
constexpr engine::Vector2 kPanelPixels{560, 300};
constexpr engine::Vector2 kStoreButtonPixels{240, 80};

}  // namespace

void BuildPlaceholderScreen(engine::GameObject& root, std::function<std::string(const std::any& param)> describe) {
  AddScreenCamera(root, kBackdrop);
  engine::GameObject::Create("curtain", &root)->AddComponent<engine::BoxCollider>();

  popup_layout::AddSlicedSprite(root, "panel", "panel", kPanelPixels, {0, 1.5f, 1});

  AddTextLabel(root, "title", Locale::GetString("title"), {0, 7.5f, 0}, 1.4f, kGold);
  // The root's own name is the text shown, so it must be set before this call.
  AddTextLabel(root, "name", root.name(), {0, 2.8f, 0}, 1.1f, kWhite);
  // Stays empty until the handler's OnEnterScene writes the description into it.
  engine::TextMesh* info = AddTextLabel(root, "info", std::string(), {0, 0.6f, 0}, 0.8f, kSoft);
  AddTextLabel(root, "note", Locale::GetString("screen_standin"), {0, -7.5f, 0}, 0.4f, kSoft);
  popup_layout::AddButton(root, "btn_store", Locale::GetString("store_button"), {0, -4, 0}, kStoreButtonPixels, 0.6f,
                          &root, "OnClickStore");
  popup_layout::AddButton(root, "btn_setting", Locale::GetString("setting_title"), {0, -5.9f, 0}, kStoreButtonPixels,
                          0.6f, &root, "OnClickSetting");

  auto* handler = root.AddComponent<PlaceholderScreenHandler>();
  handler->info = info;
  // An empty describe is allowed, as the handler checks it before calling. Its onEnter and onLeave
  // stay unset here.
  handler->describe = std::move(describe);
}
