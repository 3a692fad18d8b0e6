// The template "DailyPopup": the coin counter, seven day cells (three rows: days 1 to 3, 4 to 6, and
// the wide seventh day) and the Claim button.
#include <array>
#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/toolkit_camera.h"
#include "engine/resources.h"
#include "platform/invariant_text.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/daily_popup.h"
#include "screens/popup_layout.h"
#include "screens/screens_templates.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Vector2 kPanelPixels{600, 880};
constexpr float kTop = 9.2f;
constexpr Vector2 kCellPixels{176, 176};
constexpr Vector2 kWideCellPixels{520, 150};
// Centre to centre, in scene units, while the sizes above are in pixels.
constexpr float kColumnStep = 4.02f;
constexpr float kRowY[2] = {3.4f, -0.65f};
constexpr float kWideRowY = -4.45f;
constexpr float kClaimY = -7.15f;

// Days 1 to 3 (20 to 40 coins) get the first picture size, days 4 to 6 (60 to 80) the middle one
// and day 7 (100) the largest.
const char* PictureOf(int coins) { return coins >= 100 ? "img_coin_200" : coins >= 60 ? "img_coin_90" : "img_coin_15"; }

// Any other id falls back to the coin icon. AddRewardList writes "coin" as a text label and does
// not ask for its icon here.
const char* IconOf(const std::string& item) {
  if (item == "fire") return "icon_bomb";
  if (item == "beam") return "icon_beam";
  return "img_coin_s";
}

GameObject* Sliced(GameObject& parent, std::string name, const char* sprite, Vector2 pixels, float z) {
  return popup_layout::AddSlicedSprite(parent, std::move(name), sprite, pixels, {0, 0, z});
}

// The day's rewards: the coins under the picture (beside it on the wide cell), the boosters beside.
void AddRewardList(GameObject& list, const std::array<DailyPopupHandler::Reward, 3>& rewards, bool wide) {
  // Place of the next booster. A wide cell moves along x, so day 7 has its fire at 0.6 and its
  // beam at 2.5; a narrow cell moves down y, from 0.55 to -0.45 if it had a second one.
  float boosterY = 0.55f;
  float boosterX = wide ? 0.6f : 1.05f;
  for (const DailyPopupHandler::Reward& reward : rewards) {
    if (!reward.itemId) continue;
    const std::string item = reward.itemId;
    if (item == "coin") {
      AddTextLabel(list, "coins", Hollyfen::InvariantText::N0(reward.count), wide ? Vector3{-1.4f, 0, 0} : Vector3{0, -1.0f, 0},
                   wide ? 0.8f : 0.55f, popup_layout::kGold);
      continue;
    }
    const Vector3 at = wide ? Vector3{boosterX, 0, 0} : Vector3{boosterX, boosterY, 0};
    popup_layout::AddSprite(list, item, IconOf(item), at, wide ? 0.75f : 0.62f);
    AddTextLabel(list, item + "_count", "x" + std::to_string(reward.count), at + Vector3{0, wide ? -0.85f : -0.62f, 0},
                 wide ? 0.45f : 0.38f, popup_layout::kWhite);
    if (wide)
      boosterX += 1.9f;
    else
      boosterY -= 1.0f;
  }
}

// `day` counts from 0, as in kRewards, while the object's name and the caption count from 1.
DailyItem* BuildCell(GameObject& content, int day, Vector3 at, bool wide) {
  GameObject* cellObject = GameObject::Create("day" + std::to_string(day + 1), &content);
  cellObject->transform().SetLocalPosition(at);
  auto* cell = cellObject->AddComponent<DailyItem>();
  const Vector2 pixels = wide ? kWideCellPixels : kCellPixels;
  // Turns pixels into scene units, so the caption below sits 0.4 under the top edge in both cell
  // heights.
  const float halfHeight = pixels.y / engine::ToolkitCamera::kDefaultPixelsPerMeter / 2;
  // Both plates fill the same place, and SetUI shows one of the two.
  cell->plate = Sliced(*cellObject, "plate", "daily_cell", pixels, 0.3f);
  cell->todayPlate = Sliced(*cellObject, "todayPlate", "daily_cell_today", pixels, 0.3f);

  const auto& rewards = DailyPopupHandler::kRewards[day];
  // Relies on each row of kRewards having its coins first and its boosters after. The picture then
  // moves left by 0.55 to make room for the booster column at 1.05.
  const bool withBoosters = rewards[1].itemId != nullptr;
  const Vector3 picture = wide ? Vector3{-3.55f, -0.15f, 0} : Vector3{withBoosters ? -0.55f : 0, 0.15f, 0};
  cell->item = popup_layout::AddSprite(*cellObject, "item", PictureOf(rewards[0].count), picture, wide ? 1.3f : 1.0f);
  GameObject* list = GameObject::Create("rewardList", cellObject);
  AddRewardList(*list, rewards, wide);
  cell->rewardList = list;

  const Vector3 caption{0, halfHeight - 0.4f, -0.1f};
  std::string dayText = Locale::GetString("daily_day");
  // Replaces the first "{0}", three characters long; a translation without it is shown as it
  // stands.
  if (const size_t n = dayText.find("{0}"); n != std::string::npos) dayText.replace(n, 3, std::to_string(day + 1));
  cell->day = AddTextLabel(*cellObject, "day", dayText, caption, 0.42f, popup_layout::kSoft)->gameObject();
  cell->today = AddTextLabel(*cellObject, "today", Locale::GetString("daily_today"), caption, 0.46f, popup_layout::kGold)
                    ->gameObject();
  cell->rewardBox = popup_layout::AddSprite(*cellObject, "rewardBox", "img_daily_box", {0, -0.2f, 0}, 1.1f);
  // Smaller z is nearer the viewer: the curtain at -0.3 covers the picture at 0 and the captions
  // at -0.1, and the check at -0.5 stays above the curtain.
  cell->curtain = Sliced(*cellObject, "curtain", "daily_curtain", pixels, -0.3f);
  cell->checkIcon = popup_layout::AddSprite(*cellObject, "checkIcon", "img_daily_check", {0, -0.1f, -0.5f}, 1.1f);
  // Starts as a closed later day, so views that share a place don't show together before
  // OnEnterPopup sets the real look.
  cell->SetUI(2);
  return cell;
}

}  // namespace

void RegisterDailyPopupTemplate() {
  engine::Resources::RegisterTemplate(DailyPopupHandler::kName, [](GameObject& root) {
    auto* handler = root.AddComponent<DailyPopupHandler>();
    const PopupParts parts = popup_layout::BuildFrame(root, Locale::GetString("daily_title"), kPanelPixels, kTop);
    GameObject& content = *parts.content;
    handler->xmasDeco = parts.xmasDeco;
    handler->coinText = parts.coinCount;
    handler->topCoinIcon = parts.coinIcon;
    if (parts.close) handler->btnClose = parts.close->gameObject();

    for (int day = 0; day < DailyPopupHandler::kDays; ++day) {
      const bool wide = day == DailyPopupHandler::kDays - 1;
      // Days 0 to 5 fill two rows of three: day 4 has column 4 % 3 - 1 = 0 and row 4 / 3 = 1. Day
      // 6 must take the wide branch, as kRowY has no third entry.
      const Vector3 at = wide ? Vector3{0, kWideRowY, -0.1f}
                              : Vector3{kColumnStep * static_cast<float>(day % 3 - 1), kRowY[day / 3], -0.1f};
      // Added in day order, because the handler pairs `daily[i]` with flag i and with kRewards[i].
      handler->daily.emplace_back(BuildCell(content, day, at, wide));
    }

    // Its place here is provisional: CoDailyReward moves it to the claimed day's picture before
    // the flight.
    GameObject* coins = GameObject::Create("coinsRoot", &content);
    handler->coinsRoot = coins;
    handler->coins = popup_layout::AddFlightCoins(*coins, {0, 0, 0});
    // The message name has to match the one registered in DailyPopupHandler's constructor, or the
    // tap would not reach the claim.
    if (TextButtonHandler* claim = popup_layout::AddButton(content, "btn_claim", Locale::GetString("reward_claim"),
                                                           {0, kClaimY, -1}, {300, 84}, 0.6f, &root, "OnClickClaim"))
      handler->btnClaim = claim->gameObject();
  });
}
