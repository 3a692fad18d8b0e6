/*
 * Adapts the timed offer to the Christmas and Valentine windows. The saved flag written by
 * OnBought is the one IsRefused reads, and Christmas is tested first wherever a window is chosen.
 */
#include "screens/holiday_pack_popup.h"

#include "engine/render/sprite_renderer.h"
#include "scene/director.h"
#include "screens/player_record.h"

bool HolidayPackPopupHandler::IsRefused() const {
  const Data::UserDataRecord* record = PlayerRecord::Get();
  return record && record->isBuyHolidayPack;
}

std::optional<engine::DateTime> HolidayPackPopupHandler::CountdownEnd() const {
  std::optional<engine::DateTime> end;
  if (Director::IsChristmas())
    end = Director::GetChristmasEndDate();
  else if (Director::IsValentine())
    end = Director::GetValentineEndDate();
  // Whole dates are compared, so the start and end dates themselves both count as inside.
  const engine::DateTime today = engine::WallClock::Now().Date();
  if (!end || today < Director::GetHolidayStartDate() || today > Director::GetHolidayEndDate()) return std::nullopt;
  return end;
}

void HolidayPackPopupHandler::OnEntered() {
  engine::GameObject* picture = img.get();
  if (!picture) return;
  // One string serves as both object name and sprite name; outside both windows the picture stays
  // as it was built.
  const char* name = Director::IsChristmas() ? kChristmasPicture : Director::IsValentine() ? kValentinePicture : nullptr;
  if (!name) return;
  picture->SetName(name);
  if (auto* sprite = picture->GetComponent<engine::SpriteRenderer>()) sprite->SetSprite(name);
}

void HolidayPackPopupHandler::OnBought() {
  Data::UserDataRecord* record = PlayerRecord::Get();
  if (!record) return;
  record->isBuyHolidayPack = true;
  PlayerRecord::Save();
}
