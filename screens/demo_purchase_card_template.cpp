// The template "DemoPurchaseCard": a dimmed screen that takes every touch, and a card with the
// product, its price, the demo note and the Cancel and Buy buttons.
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/resources.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/demo_purchase_card.h"
#include "screens/popup_layout.h"
#include "screens/screens_templates.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 kCardPixels{540, 460};
constexpr engine::Vector2 kButtonPixels{200, 76};
constexpr float kBlockerSide = 100;  // wider and taller than any screen

}  // namespace

void RegisterDemoPurchaseCardTemplate() {
  engine::Resources::RegisterTemplate(DemoPurchaseCard::kTemplateName, [](GameObject& root) {
    auto* card = root.AddComponent<DemoPurchaseCard>();
    root.transform().SetLocalPosition(popup_layout::PlaceOf(root.name()));
    engine::ToolkitCamera* cam = AddScreenCamera(root, {0, 0, 0, 0});
    // Clears depth but not colour, so the screen underneath stays visible through the dim layer.
    cam->SetClearFlags(engine::CameraClearFlags::Depth);
    cam->SetDepth(DemoPurchaseCard::kCameraDepth);
    // Moved back along z to look at the card, whose parts lie around z 0; smaller z is nearer the
    // camera.
    cam->transform().SetLocalPosition({0, 0, -popup_layout::kCameraDistance});

    popup_layout::AddBackdrop(root, "dim", 10, 0.7f);
    GameObject* blocker = GameObject::Create("blocker", &root);
    // Stands between the backdrop at 10 and the panel at 1. The buttons at -0.2 are nearer the
    // camera, so they get their touches before the blocker does.
    blocker->transform().SetLocalPosition({0, 0, 9});
    blocker->AddComponent<engine::BoxCollider>()->SetSize({kBlockerSide, kBlockerSide, 1});

    popup_layout::AddSlicedSprite(root, "panel", popup_layout::kPanelSprite, kCardPixels, {0, 0, 1});

    AddTextLabel(root, "title", Locale::GetString("demo_purchase_title"), {0, 3.5f, 0}, 0.85f, popup_layout::kGold);
    // Empty until DemoPurchaseCard::Show writes the title and the price through these two refs.
    card->product = AddTextLabel(root, "product", std::string(), {0, 2.0f, 0}, 0.75f, popup_layout::kWhite);
    card->price = AddTextLabel(root, "price", std::string(), {0, 0.9f, 0}, 0.75f, popup_layout::kGold);
    AddTextLabel(root, "note", Locale::GetString("demo_purchase_note"), {0, -0.7f, 0}, 0.45f, popup_layout::kSoft);

    // "OnClickCancel" and "OnClickBuy" must match the messages registered in the card's
    // constructor. The two buttons mirror each other at x -2.5 and 2.5.
    TextButtonHandler* cancel = popup_layout::AddButton(root, "btn_demo_cancel", Locale::GetString("demo_purchase_cancel"),
                                                        {-2.5f, -3.1f, -0.2f}, kButtonPixels, 0.55f, &root,
                                                        "OnClickCancel");
    // Grey sets Cancel apart from Buy, which keeps the sprite AddButton gives it.
    if (cancel && cancel->background) cancel->background->SetSprite("popup_button_grey");
    popup_layout::AddButton(root, "btn_demo_buy", Locale::GetString("demo_purchase_buy"), {2.5f, -3.1f, -0.2f},
                            kButtonPixels, 0.55f, &root, "OnClickBuy");
  });
}
