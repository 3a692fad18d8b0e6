// Each popup of the level's start and end as the player sees it, drawn by the real software renderer
// at 640 x 960 over the screen that opens it, in English and in German: every text lies inside the
// screen and inside its popup's panel, no text shows a string-table key, and the pictures are kept
// beside the test ("popup_<name>_<language>.png") for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/headless_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/puzzle_templates.h"
#include "scene/locale.h"
#include "screens/bubble_items.h"
#include "screens/picture_shot.h"
#include "screens/popup_test_fixture.h"
#include "screens/tutorial_popup.h"
#include "sdk/system_language.h"

namespace popup_testing {
namespace {

using picture_testing::kHeight;
using picture_testing::kWidth;
constexpr float kHalfWidth = 640.0f / 48 / 2, kHalfHeight = 960.0f / 48 / 2;

class GamePopupsPictureTest : public PopupTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void BeforeContent() override {
    sdk::SystemLanguage::SetCode(GetParam());
    backend_ = engine::HeadlessRenderBackend::Install();
    RegisterPuzzleTemplates();
  }
  void AddScreens(engine::GameObject& screens) override {
    for (const char* name : {"LevelScene", "PlayScene"}) engine::GameObject::Instantiate(name, &screens);
  }
  std::string FirstScreen() const override { return "LevelScene"; }

  // Every active text of the popup: inside the screen, inside the panel's width, and not a key.
  static void CheckTexts(const std::string& popup) {
    engine::GameObject* root = Scene::FindPopup(popup);
    const engine::Vector3 origin = root->transform().position();
    engine::GameObject* panel = Scene::FindInChildren(root, "panel");
    if (!panel) panel = Scene::FindInChildren(root, "ribbon");
    ASSERT_NE(panel, nullptr);
    const float panelHalfWidth = panel->GetComponent<engine::SpriteRenderer>()->LocalSize().x / 2;
    const auto& table = Locale::stringTable();
    for (auto* text : root->GetComponentsInChildren<engine::TextMesh>(false)) {
      if (text->text().empty()) continue;
      SCOPED_TRACE(popup + ": " + text->gameObject()->name() + " \"" + text->text() + "\"");
      EXPECT_EQ(table.count(text->text()), 0u) << "a key shows";
      const engine::Bounds box = text->bounds();
      const engine::Vector3 low = box.min() - origin, high = box.max() - origin;
      EXPECT_GE(low.x, -kHalfWidth);
      EXPECT_LE(high.x, kHalfWidth);
      EXPECT_GE(low.y, -kHalfHeight);
      EXPECT_LE(high.y, kHalfHeight);
      EXPECT_LE(std::max(-low.x, high.x), panelHalfWidth) << "wider than its panel";
    }
  }

  // The last frame drawn, after `frames` more.
  void Shoot(const std::string& popup, int frames) {
    Frame(frames);
    picture_testing::SaveShot(*backend_, "popup_" + popup + "_" + GetParam() + ".png");
  }

  engine::HeadlessRenderBackend* backend_ = nullptr;
};

TEST_P(GamePopupsPictureTest, EachPopupFitsItsScreenAndShowsOnlyItsTexts) {
  SetCoins(1250);
  Level(11).record().starCount = 2;
  Open("ReadyPopup", &Level(11));
  CheckTexts("ReadyPopup");
  Shoot("ReadyPopup", 1);
  BackKey();
  Settle();

  data->currentLevel = &Level(12);  // a level without a lesson, so the popups open at once
  Scene::ChangeTo("PlayScene");
  Frame(8);
  // The screen plays the first level, whose start ends with its tutorial: closed before the shots.
  for (int i = 0; i < 600 && !Scene::IsPopupOpen(TutorialPopupHandler::kName); ++i) Frame();
  Settle();
  BackKey();
  Settle();
  ASSERT_FALSE(Scene::IsPopupOpen());
  struct Shot {
    const char* popup;
    std::any param;
  };
  for (const Shot& shot : {Shot{"ReadyRibbonPopup", {}}, Shot{"ContinuePopup", 0}, Shot{"FailPopup", &Level(11)},
                           Shot{"MoreBubblesPopup", {}}, Shot{"ItemStorePopup", BubbleItems::Beam}}) {
    SCOPED_TRACE(shot.popup);
    // The ribbon leaves one second after it came: it is taken as soon as it stands.
    const bool ribbon = shot.popup == std::string("ReadyRibbonPopup");
    Open(shot.popup, shot.param, !ribbon);
    Shoot(shot.popup, ribbon ? 3 : 1);
    CheckTexts(shot.popup);
    if (Scene::IsPopupOpen(shot.popup)) BackKey();
    for (int i = 0; i < 8 && Scene::IsPopupOpen(); ++i) Frame();
    EXPECT_FALSE(Scene::IsPopupOpen());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, GamePopupsPictureTest, ::testing::Values("en", "de"));

}  // namespace
}  // namespace popup_testing
