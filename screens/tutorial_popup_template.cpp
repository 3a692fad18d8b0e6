// The template "TutorialPopup": over a lightly dimmed level (curtainBg), the spotlight (a dark sheet
// with a round hole, under maskRoot), the speech box or the page sliding in from below (content), and
// the arrow and the finger nearest the viewer. The speech box's tap area covers the whole view and
// closes silently; the page closes with its OK button.
#include "engine/game_object.h"
#include "engine/input/ui_item.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "scene/plane_round_spot_object.h"
#include "scene/popup_animation.h"
#include "scene/screen_layout.h"
#include "screens/popup_layout.h"
#include "screens/screens_templates.h"
#include "screens/tutorial_popup.h"
#include "scene/locale.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kCurtainScale = 250;  // of the 8-pixel "white": wider and taller than any screen
constexpr engine::Color kCurtainColour{0, 0, 0, 0.35f};
constexpr engine::Color kMaskColour{0, 0, 0, 0.5f};
constexpr float kMaskHole = 0.5f;    // radius at scale 1; the spotlight scales it with the step
constexpr float kMaskReach = 12;     // at the smallest scale still past every edge of the view
constexpr engine::Vector2 kBoxPixels{540, 170};
constexpr engine::Vector2 kPagePixels{540, 640};
constexpr engine::Color kInk{0.16f, 0.12f, 0.10f, 1};
constexpr engine::Color kTitle{0.80f, 0.36f, 0.08f, 1};
constexpr float kPictureScale = 1.5f;
constexpr engine::Vector2 kPictureFramePixels{300, 216};

using popup_layout::AddSprite;

engine::SpriteRenderer* AddSheet(GameObject& parent, const char* name, engine::Vector2 pixels, Vector3 at) {
  GameObject* go = popup_layout::AddSlicedSprite(parent, name, "tuto_box", pixels, at);
  return go->GetComponent<engine::SpriteRenderer>();
}

}  // namespace

void RegisterTutorialPopupTemplate() {
  RegisterTutorialPopupSprites();
  engine::Resources::RegisterTemplate(TutorialPopupHandler::kName, [](GameObject& root) {
    engine::ToolkitCamera* cam = popup_layout::BuildStage(root);
    auto* handler = root.AddComponent<TutorialPopupHandler>();
    GameObject* curtainBg = AddSprite(root, "curtainBg", "white", {0, 0, 5}, kCurtainScale);
    curtainBg->GetComponent<engine::SpriteRenderer>()->SetColor(kCurtainColour);
    handler->curtainBg = curtainBg;

    GameObject* maskRoot = GameObject::Create("maskRoot", &root);
    GameObject* mask = GameObject::Create("mask", maskRoot);
    auto* spot = mask->AddComponent<PlaneRoundSpotObject>();
    spot->innerRadius = kMaskHole;
    spot->outerRadius = kMaskReach;
    spot->innerColor = spot->outerColor = kMaskColour;
    mask->AddComponent<engine::MeshRenderer>();
    handler->maskRoot = maskRoot;
    handler->mask = mask;

    GameObject* content = GameObject::Create("content", &root);
    GameObject* small = GameObject::Create("small", content);
    auto* tap = small->AddComponent<engine::BoxCollider>(Vector3::zero(), TutorialPopupHandler::kTapAreaSize);
    auto* item = small->AddComponent<engine::UIItem>();
    item->sendMessageTarget = &root;
    item->SendMessageOnClickMethodName = "Close";
    GameObject* smallBg = AddSheet(*small, "smallBg", kBoxPixels, {0, 5.5f, -1})->gameObject();
    handler->smallMessage = AddTextLabel(*smallBg, "message", std::string(), {0, 0, -0.1f}, 0.55f, kInk);
    handler->smallBtnDown = AddSprite(*smallBg, "smallBtnDown", "tuto_btn_down", {5.0f, -1.25f, -0.2f});
    handler->smallBtnClick = AddSprite(*smallBg, "smallBtnClick", "tuto_btn_click", {5.0f, -1.25f, -0.2f});
    handler->small = small;
    handler->smallBg = smallBg;
    handler->smallBtnBoxCollider = tap;

    GameObject* full = GameObject::Create("full", content);
    full->transform().SetLocalPosition({0, 0, -2});
    AddSheet(*full, "page", kPagePixels, Vector3::zero());
    handler->fullTitle = AddTextLabel(*full, "fullTitle", std::string(), {0, 5.2f, -0.1f}, 0.95f, kTitle);
    AddSheet(*full, "pictureFrame", kPictureFramePixels, {0, 1.7f, -0.05f})->SetSprite("tuto_picture");
    GameObject* picture = AddSprite(*full, "fullSprite", "img_tuto_metal", {0, 1.7f, -0.1f});
    picture->transform().SetLocalScale(kPictureScale);
    handler->fullSprite = picture->GetComponent<engine::SpriteRenderer>();
    handler->fullMessage = AddTextLabel(*full, "fullMessage", std::string(), {0, -2.5f, -0.1f}, 0.55f, kInk);
    popup_layout::AddButton(*full, "tutorial_ok", Locale::GetString("ok"), {0, -5.1f, -0.2f}, {240, 80}, 0.6f, &root,
                            "Close2");
    handler->full = full;

    GameObject* arrow = GameObject::Create("arrow", &root);
    handler->arrowImg = AddSprite(*arrow, "arrowImg", "tuto_arrow", TutorialPopupHandler::kArrowImageRest);
    handler->arrow = arrow;
    GameObject* finger = GameObject::Create("finger", &root);
    handler->fingerImg = AddSprite(*finger, "fingerImg", "tuto_finger", {0, -1, 0});  // the fingertip at the origin
    handler->finger = finger;

    handler->xmasDeco = AddSprite(*content, "xmasDeco", "obj_xmasdeco", {-5.2f, 8.8f, -3});

    root.SetActive(false);  // the slide is set up before it wakes
    auto* slide = root.AddComponent<PopupAnimation>();
    slide->cam = cam;
    slide->target = content;
    slide->showDirection = PopupAnimation::DIRECTION::UP;
    handler->popupAnimation = slide;
  });
}
