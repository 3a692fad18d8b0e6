/*
 * Switches the badges and tint of one booster button. Parts may be unset, so each is tested before
 * use. SetItemActive decides all the badges, while SetBooster overrides just some and leaves the
 * rest as the last call set them.
 */
#include "screens/item.h"

#include <string>

namespace {

void Show(engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

void Item::SetItemActive(bool isActive, bool isUnlock, bool isUnlimit, int count) {
  const engine::Color tint = engine::Color::white().WithAlpha(isActive ? 1 : kDimmedAlpha);
  for (engine::SpriteRenderer* sprite : {item.get(), itemBg.get(), itemCountBg.get(), itemPlus.get(), itemUnlimit.get()})
    if (sprite) sprite->SetColor(tint);
  if (itemCount) itemCount->SetColor(tint);
  // Unlimited outranks lock and count: even a locked booster with count 0 shows neither lock nor
  // plus.
  if (isUnlimit) {
    Show(itemUnlimit.get(), true);
    if (itemLock) itemLock->SetActive(false);
    Show(itemPlus.get(), false);
    Show(itemCountBg.get(), false);
    return;
  }
  Show(itemUnlimit.get(), false);
  // At 0 the old number stays in the label, and the count background is hidden instead.
  if (count > 0 && itemCount) itemCount->SetText(std::to_string(count));
  Show(itemCountBg.get(), count > 0);
  Show(itemPlus.get(), count <= 0);
  if (itemLock) itemLock->SetActive(!isUnlock);
}

void Item::SetBooster() {
  for (engine::SpriteRenderer* sprite : {item.get(), itemBg.get()})
    if (sprite) sprite->SetColor(engine::Color::white());
  if (itemLock) itemLock->SetActive(false);
  Show(itemPlus.get(), false);
  Show(itemCountBg.get(), false);
}
