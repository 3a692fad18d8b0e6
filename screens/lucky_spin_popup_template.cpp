// The template "LuckySpinPopup": the wheel with its eight prizes under a pointer at the top, the prize
// panel that pops up over it, the top bar that counts the prize in, the countdown to the next spin and
// the one button of each state (Stop, Claim, Watch or OK) below.
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/resources.h"
#include "platform/invariant_text.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/lucky_spin_popup.h"
#include "screens/popup_layout.h"
#include "screens/reward_video_offer.h"
#include "screens/screens_templates.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr engine::Vector2 kPanelPixels{600, 840};
constexpr float kTop = 9.0f;
constexpr Vector3 kWheelAt{0, 0.8f, 0.5f};
constexpr float kIconRadius = 3.0f;
constexpr float kLabelRadius = 1.85f;
constexpr float kButtonY = -6.6f;
constexpr engine::Vector2 kButtonPixels{300, 84};
constexpr float kButtonText = 0.6f;

// The button of one state, centred under the wheel.
TextButtonHandler* StateButton(GameObject& content, GameObject& root, const char* name, const std::string& text,
                               const char* method) {
  return popup_layout::AddButton(content, name, text, {0, kButtonY, -1}, kButtonPixels, kButtonText, &root, method);
}

void BuildWheel(GameObject& content, LuckySpinPopupHandler& handler) {
  handler.FillTable();  // for the prizes painted on the wheel
  GameObject* wheel = popup_layout::AddSprite(content, "wheel", "obj_luckyspin_wheel", kWheelAt);
  handler.wheel = wheel;
  for (int i = 0; i < LuckySpinPopupHandler::MAX_COUNT; ++i) {
    // Segment i sits clockwise from the top by i x 45 degrees, upright once turned to the top.
    const float degrees = LuckySpinPopupHandler::kSegmentDegrees * static_cast<float>(i);
    const float a = degrees * 0.017453292f;
    const Vector3 out{std::sin(a), std::cos(a), 0};
    GameObject* icon = popup_layout::AddSprite(*wheel, "item" + std::to_string(i), handler.itemSpriteNames[i],
                                               out * kIconRadius + Vector3{0, 0, -0.1f}, 0.8f);
    icon->transform().SetLocalRotation(engine::Quaternion::Euler({0, 0, -degrees}));
    const bool isCoin = handler.itemIds[i] == "coin";
    const std::string count = isCoin ? Hollyfen::InvariantText::N0(handler.itemCounts[i])
                                     : "x" + std::to_string(handler.itemCounts[i]);
    engine::TextMesh* label =
        AddTextLabel(content, "count" + std::to_string(i), count, kWheelAt, 0.5f, popup_layout::kWhite);
    handler.segmentLabels.emplace_back(label->gameObject());
    handler.segmentLabelPlaces.push_back(out * kLabelRadius + Vector3{0, 0, -0.2f});
  }
  handler.rewardBox = popup_layout::AddSprite(content, "rewardBox", "obj_luckyspin_box", kWheelAt + Vector3{0, 0, -0.4f});
  popup_layout::AddSprite(content, "pointer", "obj_luckyspin_pointer", kWheelAt + Vector3{0, 4.3f, -0.6f});
}

void BuildPrize(GameObject& content, LuckySpinPopupHandler& handler) {
  GameObject* root = GameObject::Create("rewardRoot", &content);
  root->transform().SetLocalPosition(kWheelAt + Vector3{0, 0, -2});
  GameObject* ani = GameObject::Create("rewardAni", root);
  popup_layout::AddSliced(*ani, "reward_panel", {340, 300});
  AddTextLabel(*ani, "won", Locale::GetString("spin_won"), {0, 2.05f, -0.1f}, 0.55f, popup_layout::kGold);
  handler.itemIcon = popup_layout::AddSprite(*ani, "itemIcon", "img_coin_s", {0, 0, -0.1f}, 1.5f);
  handler.itemCount = AddTextLabel(*ani, "itemCount", "0", {0, -1.9f, -0.1f}, 0.8f, popup_layout::kWhite);
  handler.rewardVideoIcon = popup_layout::AddSprite(*ani, "rewardVideoIcon", "icon_video", {1.4f, 0.9f, -0.2f}, 0.8f);
  GameObject* coins = GameObject::Create("coinsRoot", ani);
  handler.coinsRoot = coins;
  handler.coins = popup_layout::AddFlightCoins(*coins, {0, 0, 0});
  handler.rewardAni = ani;
  handler.rewardRoot = root;
}

void BuildWaiting(GameObject& content, LuckySpinPopupHandler& handler) {
  GameObject* again = GameObject::Create("againText", &content);
  AddTextLabel(*again, "caption", Locale::GetString("spin_again"), {0, -4.25f, 0}, 0.5f, popup_layout::kSoft);
  handler.timerText = AddTextLabel(*again, "timerText", "00:00:00", {0, -4.95f, 0}, 0.7f, popup_layout::kWhite);
  // The second one on the hub, on a plate of its own: the prize box is gone once a prize was paid.
  popup_layout::AddSprite(*again, "timerPlate", "obj_luckyspin_hub", kWheelAt + Vector3{0, 0, -0.45f});
  handler.timerText2 = AddTextLabel(*again, "timerText2", "00:00:00", kWheelAt + Vector3{0, 0, -0.5f}, 0.42f,
                                    popup_layout::kGold);
  handler.againText = again;
}

// The frame's coin counter is the top bar: hidden until a prize is counted in, showing that item.
void BuildTop(GameObject& content, LuckySpinPopupHandler& handler, const PopupParts& parts) {
  GameObject* top = GameObject::Create("top", &content);
  for (const char* part : {"counter", "coinIcon", "coincount"})
    if (GameObject* go = content.FindChild(part)) go->SetParent(top, true);
  handler.top = top;
  handler.topItemIcon = parts.coinIcon;
  handler.topItemText = parts.coinCount;
}

}  // namespace

void RegisterLuckySpinPopupTemplate() {
  engine::Resources::RegisterTemplate(LuckySpinPopupHandler::kName, [](GameObject& root) {
    auto* handler = root.AddComponent<LuckySpinPopupHandler>();
    const PopupParts parts = popup_layout::BuildFrame(root, Locale::GetString("spin_title"), kPanelPixels, kTop);
    GameObject& content = *parts.content;
    handler->xmasDeco = parts.xmasDeco;
    if (parts.close) {
      handler->btnClose = parts.close->gameObject();
      handler->closeCollider = parts.close->gameObject()->GetComponent<engine::BoxCollider>();
    }
    BuildTop(content, *handler, parts);
    BuildWheel(content, *handler);
    BuildPrize(content, *handler);
    BuildWaiting(content, *handler);

    if (TextButtonHandler* stop = StateButton(content, root, "btn_stop", Locale::GetString("spin_stop"), "OnClickStop"))
      handler->btnStop = stop->gameObject();
    if (TextButtonHandler* claim = StateButton(content, root, "btn_claim", Locale::GetString("reward_claim"), "OnClickClaim")) {
      handler->btnClaim = claim->gameObject();
      handler->claimLabel = claim->label;
      handler->claimVideoIcon = RewardVideoOffer::AddMark(claim);
      if (claim->label) claim->label->transform().SetLocalPosition(RewardVideoOffer::kLabelAlone);
    }
    if (TextButtonHandler* watch = StateButton(content, root, "btn_watch", Locale::GetString("spin_watch"), "OnClickWatch")) {
      handler->btnWatch = watch->gameObject();
      RewardVideoOffer::AddMark(watch);
    }
    // Nothing left to do while the wheel waits without a video: OK closes the popup.
    if (TextButtonHandler* ok = StateButton(content, root, "btn_ok", Locale::GetString("spin_ok"), "OnClickClose"))
      handler->btnOk = ok->gameObject();
  });
}
