#include "events/weekend_quest_item.h"

#include "screens/view_refs.h"

void WeekendQuestItem::Reset(const std::string& spriteName, int count, const std::string& format,
                             engine::Vector3 scale) {
  if (engine::GameObject* go = icon.get()) {
    go->SetName(spriteName);
    go->transform().SetLocalScale(scale);
  }
  view_refs::SetSprite(icon, spriteName);
  // The cells' formats hold the one placeholder "{0}".
  std::string out = format;
  if (const size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, std::to_string(count));
  view_refs::Write(text, out);
}
