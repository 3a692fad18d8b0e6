/*
 * Loads the theme settings once, on the first Instance() call, and passes theme changes on to the
 * registered components. A component enters through Register, which also hands it the current
 * theme; SetThemeName later reaches it through Change, until Unregister takes it out. The settings
 * hang on one static state, which an engine reset clears.
 */
#include "scene/hf_theme.h"

#include <algorithm>
#include <memory>

#include "engine/engine.h"
#include "engine/resources.h"
#include "platform/debugger.h"
#include "scene/hf_theme_base.h"

namespace {

struct ThemeState {
  // Points at the loaded asset or at `empty`; only `empty` is owned here.
  HFTheme* instance = nullptr;
  std::unique_ptr<HFTheme> empty;  // stands in when there is no settings asset
};

ThemeState& S() {
  static ThemeState state;
  return state;
}

// The comma expression adds the hook during static initialisation and yields true.
const bool resetHooked = (engine::Engine::AddResetHook([] { HFTheme::ResetForTests(); }), true);

}  // namespace

HFTheme& HFTheme::Instance() {
  (void)resetHooked;
  ThemeState& s = S();
  if (!s.instance) {
    s.instance = engine::Resources::Load<HFTheme>(resourceName);
    if (!s.instance) {
      s.empty = std::make_unique<HFTheme>();
      s.instance = s.empty.get();
    }
    s.instance->OnEnable();
  }
  return *s.instance;
}

HFTheme* HFTheme::Loaded() { return S().instance; }

void HFTheme::OnEnable() {
  if (currentThemeName.empty() && !themeInfos.empty()) currentThemeName = themeInfos.front().themeName;
}

void HFTheme::SetThemeName(const std::string& name) {
  if (name == currentThemeName) return;
  // Stored before Change runs, so a component that registers meanwhile already gets the new name.
  currentThemeName = name;
  Change(name);
}

void HFTheme::Change(const std::string& themeName) {
  // A change can bring objects up whose components register meanwhile; they get the theme then.
  std::vector<engine::Ref<HFThemeBase>> registered = themeItems_;
  for (const engine::Ref<HFThemeBase>& item : registered)
    if (HFThemeBase* c = item.get()) c->Change(themeName);
}

void HFTheme::Register(HFThemeBase* component) {
  if (!component) return;
  // Refs gone empty are dropped first. A component registers each time it is enabled, hence the
  // lookup before it is added.
  std::erase_if(themeItems_, [](const engine::Ref<HFThemeBase>& r) { return !r; });
  if (std::find(themeItems_.begin(), themeItems_.end(), component) == themeItems_.end())
    themeItems_.emplace_back(component);
  if (!currentThemeName.empty()) component->Change(currentThemeName);
}

void HFTheme::Unregister(HFThemeBase* component) {
  std::erase_if(themeItems_, [component](const engine::Ref<HFThemeBase>& r) { return !r || r.get() == component; });
}

bool HFTheme::ContainsTheme(std::string_view themeName) const {
  return std::any_of(themeInfos.begin(), themeInfos.end(), [&](const ThemeInfo& t) { return t.themeName == themeName; });
}

std::string HFTheme::GetCollection(std::string_view themeName, const std::string& currentCollection) const {
  if (themeInfos.empty()) {
    Hollyfen::Debugger::LogWarning("Can't find theme item.");
    return currentCollection;
  }
  // The first theme holding the collection fixes the position j: with day {ui_day, map_day} and
  // night {ui_night, map_night}, map_day has j = 1 and gives map_night.
  for (const ThemeInfo& holder : themeInfos) {
    auto at = std::find(holder.collections.begin(), holder.collections.end(), currentCollection);
    if (at == holder.collections.end()) continue;
    size_t j = static_cast<size_t>(at - holder.collections.begin());
    for (const ThemeInfo& wanted : themeInfos)
      if (wanted.themeName == themeName)
        return j < wanted.collections.size() ? wanted.collections[j] : currentCollection;  // a shorter list has no pair
    return currentCollection;
  }
  Hollyfen::Debugger::LogWarning("Can't find pair theme collection.");
  return currentCollection;
}

void HFTheme::ResetForTests() { S() = ThemeState{}; }
