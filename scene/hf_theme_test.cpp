// Themes: the settings and their current theme, what an entry does to an object, and the
// registration of components that come up before and after a switch.
#include "scene/hf_theme.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources.h"
#include "engine/test_support.h"
#include "platform/debugger.h"
#include "scene/hf_theme_color_up_down.h"
#include "scene/hf_theme_default.h"
#include "scene/hf_theme_helper.h"
#include "scene/hf_theme_sprite.h"
#include "scene/hf_theme_sprite_text.h"
#include "scene/hf_theme_text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The defaults describe an entry that shows its object, tints it white and leaves it in place.
template <class Entry = ThemeItem>
std::shared_ptr<Entry> MakeEntry(const std::string& theme, bool enabled = true, Color color = Color::white(),
                              engine::Vector2 offset = {}) {
  auto e = std::make_shared<Entry>();
  e->themeName = theme;
  e->enabled = enabled;
  e->color = color;
  e->offset = offset;
  return e;
}

std::shared_ptr<ThemeItemSprite> SpriteEntry(const std::string& theme, const std::string& collection,
                                             const std::string& sprite, Color color = Color::white()) {
  auto e = MakeEntry<ThemeItemSprite>(theme, true, color);
  e->collection = collection;
  e->spriteName = sprite;
  return e;
}

// Counts the changes that reach it.
class CountingTheme : public HFThemeDefault {
 public:
  // Counted before the base looks for an entry, so a theme the component has no entry for counts
  // too.
  bool Change(const std::string& themeName) override {
    ++changes;
    return HFThemeDefault::Change(themeName);
  }
  int changes = 0;
};

class HFThemeTest : public engine::testing::EngineTest {
 protected:
  // Settings with a "day" and a "night" theme, whose collections pair up by position.
  void UseSettings(const std::string& current = "") {
    auto settings = std::make_shared<HFTheme>();
    settings->currentThemeName = current;
    // The first theme, day, becomes current when no name is given. Dusk has a single collection,
    // so position 1 has no partner there.
    settings->themeInfos = {{"day", {"ui_day", "map_day"}}, {"night", {"ui_night", "map_night"}}, {"dusk", {"ui_dusk"}}};
    // Must happen before the first Instance() call, which loads once and keeps what it got.
    engine::Resources::AddAsset(std::string(HFTheme::resourceName), settings);
  }
  // A component on a fresh object at (1, 2, 3), its entries set before it comes up.
  template <class T>
  T* Themed(const std::string& name, std::vector<std::shared_ptr<typename decltype(T::themeItems)::value_type::element_type>> entries,
            bool useOffset = false, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    // Kept inactive during the set-up, so that entries and useOffset are in place when the
    // component is enabled and the current theme is applied.
    go->SetActive(false);
    // Set before T is added, so Awake records (1, 2, 3) as the place that offsets start from.
    go->transform().SetLocalPosition({1, 2, 3});
    // The drawing component goes on before T, ready for the first tint.
    if constexpr (std::is_base_of_v<HFThemeSprite, T>) go->AddComponent<engine::SpriteRenderer>("bubble_red");
    if constexpr (std::is_base_of_v<HFThemeText, T>) go->AddComponent<engine::TextMesh>("Level 1");
    T* t = go->AddComponent<T>();
    t->themeItems = std::move(entries);
    t->useOffset = useOffset;
    // Enabling registers the component. With a current theme its entry applies here, and one that
    // is not enabled hides the object again straight away.
    go->SetActive(true);
    return t;
  }
};

TEST_F(HFThemeTest, WithoutSettingsThereIsNoThemeAndComponentsKeepTheirLook) {
  // No settings are added, so Instance() falls back to empty ones. The component still registers,
  // but with no current theme its red entry is not applied.
  auto* sprite = Themed<HFThemeSprite>("Panel", {SpriteEntry("day", "ui_day", "panel", kRed)});
  HFTheme& theme = HFTheme::Instance();
  EXPECT_EQ(theme.ThemeName(), "");
  EXPECT_TRUE(theme.themeInfos.empty());
  EXPECT_EQ(theme.themeItems().size(), 1u);
  EXPECT_EQ(sprite->GetComponent<engine::SpriteRenderer>()->color(), Color::white());
  EXPECT_FALSE(HFThemeHelper::ContainsTheme("day"));
}

TEST_F(HFThemeTest, TheFirstThemeBecomesCurrentOnLoadAndComesUpOnEveryComponent) {
  UseSettings();
  // Night is listed first on the label, yet day must win: the order of themeInfos decides, not
  // that of the component's entries.
  auto* text = Themed<HFThemeText>("Label", {MakeEntry("night", true, kBlue), MakeEntry("day", true, kRed)});
  EXPECT_EQ(HFThemeHelper::ThemeName(), "day");
  EXPECT_EQ(text->ThemeName(), "day");
  EXPECT_EQ(text->GetComponent<engine::TextMesh>()->color(), kRed);
  EXPECT_TRUE(HFThemeHelper::ContainsTheme("night"));

  // A stored current name is kept.
  engine::Engine::Reset();
  UseSettings("night");
  // OnEnable fills in the first theme only when the name is empty, so night survives although day
  // comes first.
  EXPECT_EQ(HFThemeHelper::ThemeName(), "night");
}

TEST_F(HFThemeTest, ASwitchReachesEveryComponentOnceAndTheSameNameReachesNone) {
  UseSettings();
  auto* a = Themed<CountingTheme>("A", {MakeEntry("day"), MakeEntry("night")});
  auto* b = Themed<CountingTheme>("B", {MakeEntry("day")});
  auto* hidden = Themed<HFThemeDefault>("Hidden", {MakeEntry("day", false), MakeEntry("night")});
  EXPECT_FALSE(hidden->gameObject()->activeSelf());  // hidden as it came up
  b->SetEnabled(false);  // a disabled component stays registered
  // Coming up already applied day to both, so the counts start again from zero.
  a->changes = b->changes = 0;
  // Day is current already, so SetThemeName returns before it tells anyone.
  HFThemeHelper::SetThemeName("day");
  EXPECT_EQ(a->changes + b->changes, 0);
  HFThemeHelper::SetThemeName("night");
  EXPECT_EQ(a->changes, 1);
  // B has no night entry and is disabled, yet the call reaches it and the name is recorded; only
  // its look stays.
  EXPECT_EQ(b->changes, 1);
  EXPECT_EQ(b->ThemeName(), "night");
  EXPECT_TRUE(hidden->gameObject()->activeSelf());  // an inactive one hears the switch too

  // One that comes up after the switch comes up in the new theme; a destroyed one is let go.
  auto* sprite = Themed<HFThemeSprite>("Late", {SpriteEntry("night", "ui_night", "", kBlue)});
  EXPECT_EQ(sprite->GetComponent<engine::SpriteRenderer>()->color(), kBlue);
  // OnDestroy unregisters B. Of the four components registered, A, Hidden and Late remain.
  engine::Object::DestroyImmediate(b->gameObject());
  EXPECT_EQ(HFTheme::Instance().themeItems().size(), 3u);
}

TEST_F(HFThemeTest, AnEntryShowsHidesTintsAndMovesItsObject) {
  struct Case {
    const char* name;
    bool enabled, useOffset;
    bool active;
    Color color;
    Vector3 position;
    bool result;
  };
  // The shown cases start from (1, 2, 3) with an offset of (0.5, -1): x = 1 + 0.5 = 1.5, y = 2 - 1
  // = 1, and z stays 3. In the hidden case Change returns before it reaches colour and place.
  const Case cases[] = {
      {"shown, moved by the offset", true, true, true, kRed, {1.5f, 1, 3}, true},
      {"shown, the offset ignored without useOffset", true, false, true, kRed, {1, 2, 3}, true},
      {"hidden: colour and place untouched", false, true, false, Color::white(), {1, 2, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh engine without settings for each case: no theme is applied on coming up, so the
    // direct Change call below is the only one.
    engine::Engine::Reset();
    auto* s = Themed<HFThemeSprite>("Item", {SpriteEntry("day", "", "")}, c.useOffset);
    auto night = SpriteEntry("night", "", "", kRed);
    night->enabled = c.enabled;
    night->offset = {0.5f, -1};
    // Added after the object came up; this works because entries are read anew on each Change.
    s->themeItems.push_back(night);
    EXPECT_EQ(s->Change("night"), c.result);
    EXPECT_EQ(s->gameObject()->activeSelf(), c.active);
    EXPECT_EQ(s->GetComponent<engine::SpriteRenderer>()->color(), c.color);
    EXPECT_EQ(s->transform().localPosition(), c.position);
  }
  // Without an entry for the theme the object keeps its look; an entry that shows it again re-shows it.
  engine::Engine::Reset();
  // Without settings the day entry does not hide the object as it comes up, so it is still active
  // when dusk is tried.
  auto* s = Themed<HFThemeDefault>("Item", {MakeEntry("day", false), MakeEntry("night")});
  EXPECT_FALSE(s->Change("dusk"));
  EXPECT_TRUE(s->gameObject()->activeSelf());
  // False has two meanings here: dusk had no entry and changed nothing, while day was applied and
  // hid the object.
  EXPECT_FALSE(s->Change("day"));
  EXPECT_FALSE(s->gameObject()->activeSelf());
  EXPECT_TRUE(s->Change("night"));
  EXPECT_TRUE(s->gameObject()->activeSelf());
}

TEST_F(HFThemeTest, ASpriteEntrySetsCollectionAndNameAndAnEmptyNameKeepsTheSprite) {
  auto* s = Themed<HFThemeSprite>("Button", {SpriteEntry("day", "ui_day", "btn_day"), SpriteEntry("night", "ui_night", "")});
  auto* r = s->GetComponent<engine::SpriteRenderer>();
  EXPECT_TRUE(s->Change("day"));
  EXPECT_EQ(r->collection() + "/" + r->spriteName(), "ui_day/btn_day");
  EXPECT_TRUE(s->Change("night"));
  // The night entry names no sprite, so only the collection moves on and btn_day stays from the
  // change before.
  EXPECT_EQ(r->collection() + "/" + r->spriteName(), "ui_night/btn_day");
  s->dontChangeSprite = true;
  // The component shares this entry, so the edit shows at the next Change. Day would bring back
  // ui_day, but with dontChangeSprite only its red tint arrives.
  s->themeItems[0]->color = kRed;
  EXPECT_TRUE(s->Change("day"));
  EXPECT_EQ(r->collection() + "/" + r->spriteName(), "ui_night/btn_day");
  EXPECT_EQ(r->color(), kRed);
}

TEST_F(HFThemeTest, EntriesOfAnotherKindBecomeEmptySlots) {
  auto* upDown = Themed<HFThemeColorUpDown>("Key", {});
  // The plain day entry fails the cast to ThemeItemColorUpDown and becomes null. Its slot stays,
  // so night keeps index 1.
  upDown->SetThemeItems({MakeEntry("day"), MakeEntry<ThemeItemColorUpDown>("night")});
  ASSERT_EQ(upDown->themeItems.size(), 2u);
  EXPECT_EQ(upDown->themeItems[0], nullptr);
  EXPECT_FALSE(upDown->Change("day"));  // its slot is empty: no entry
  EXPECT_TRUE(upDown->Change("night"));
  // This class does not override GetColor, so the base's zero colour comes back even after a
  // successful change.
  EXPECT_EQ(upDown->GetColor(), Color(0, 0, 0, 0));

  auto* toolkitText = Themed<HFThemeSpriteText>("Score", {MakeEntry("day", true, kBlue)});
  EXPECT_TRUE(toolkitText->Change("day"));
  EXPECT_EQ(toolkitText->GetColor(), kBlue);
}

TEST_F(HFThemeTest, CollectionsPairUpByPositionAndTheMisfitsAreWarned) {
  struct Case {
    const char* name;
    const char* theme;
    const char* collection;
    const char* expected;
    const char* warning;
  };
  // Positions decide: map_day is at 1 in day, so night gives map_night, while dusk has only
  // position 0 and the name comes back as it was. An unknown theme also returns it, without a
  // warning, because the collection itself was found.
  const Case cases[] = {
      {"the same position in the other theme", "night", "map_day", "map_night", ""},
      {"back again", "day", "ui_night", "ui_day", ""},
      {"an unknown theme keeps it", "winter", "ui_day", "ui_day", ""},
      {"a theme with a shorter list keeps it", "dusk", "map_day", "map_day", ""},
      {"a collection no theme has", "night", "fonts", "fonts", "Can't find pair theme collection."},
  };
  UseSettings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One capture per row, so a warning is checked against the row that caused it.
    engine::LogCapture log;
    EXPECT_EQ(HFTheme::Instance().GetCollection(c.theme, c.collection), c.expected);
    std::vector<std::string> warnings;
    // A row without a warning text expects an empty list, so an unexpected warning fails it as
    // well.
    if (*c.warning) warnings.push_back(c.warning);
    EXPECT_EQ(log.Messages(engine::LogType::Warning), warnings);
  }
  // After the reset the settings are the empty ones, and GetCollection stops at its first check,
  // with the other warning.
  engine::Engine::Reset();
  engine::LogCapture log;
  EXPECT_EQ(HFTheme::Instance().GetCollection("night", "ui_day"), "ui_day");
  EXPECT_EQ(log.Messages(engine::LogType::Warning), std::vector<std::string>{"Can't find theme item."});
}

TEST_F(HFThemeTest, ResetThemeAppliesTheLastThemeAgainOrSaysThereIsNone) {
  Hollyfen::Debugger::SetEnableLocalLog(true);
  // No settings here, so the component comes up without a theme name and the first ResetTheme has
  // nothing to apply.
  auto* s = Themed<HFThemeDefault>("Item", {MakeEntry("day", true, kRed, {1, 1})}, true);
  engine::LogCapture log;
  s->ResetTheme();
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "ThemeName is null."));
  EXPECT_EQ(s->transform().localPosition(), Vector3(1, 2, 3));
  s->Change("day");
  // Moves the object away to show that the reset counts from the recorded place: (1 + 1, 2 + 1, 3)
  // gives (2, 3, 3), whatever the present position is.
  s->transform().SetLocalPosition({9, 9, 9});
  s->ResetTheme();
  EXPECT_EQ(s->transform().localPosition(), Vector3(2, 3, 3));
}

}  // namespace
