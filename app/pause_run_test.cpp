// The tutorial and the pause panel in the game as a player meets them: the game's own content boots into
// level 1, whose aiming lesson comes up over the level; a tap anywhere closes it and frees the launcher;
// the pause button opens the pause panel, the music switch turns the music off and on again, and Resume
// goes back to the level; Quit goes to the level map, where the settings panel opens as its button bar opens it.
// Pictures of the lesson, the pause panel and the settings panel are kept in $GW_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <string>

#include "app/game_run_test_fixture.h"
#include "engine/player_prefs.h"
#include "engine/render/sprite_renderer.h"
#include "platform/hf_sound_helper.h"
#include "puzzle/puzzle_ctrl.h"
#include "scene/scene.h"
#include "screens/setting_popup.h"
#include "screens/tutorial_popup.h"

namespace app {
namespace {

using Hollyfen::HFSoundHelper;

class PauseRun : public testing::GameRunTest {
 protected:
  static std::string Icon(const char* name) {
    engine::GameObject* go = InPopup(SettingPopupHandler::kName, name);
    auto* sprite = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return sprite ? sprite->spriteName() : "<none>";
  }
  static bool Settled() { return !Scene::IsPopupShowing() && !Scene::IsPopupClosing(); }
};

TEST_F(PauseRun, ALevelsLessonThePausePanelWithItsMusicSwitchAndTheSettingsFromTheMap) {
  // A fresh install starts in level 1, with its lesson once the board has come in.
  ASSERT_TRUE(Until([] { return Scene::IsPopupOpen(TutorialPopupHandler::kName) && Settled(); }));
  engine::GameObject* play = Scene::CurrentScene();
  ASSERT_EQ(play, Scene::FindScene("PlayScene"));
  PuzzleCtrl* pc = play->GetComponent<PuzzleCtrl>();
  ASSERT_NE(pc, nullptr);
  EXPECT_NE(pc->shooterState, ShooterState::Stay) << "the launcher waits for the lesson";
  Frames(60);
  Shot("tutorial_level1.png");
  Tap(InPopup(TutorialPopupHandler::kName, "smallBg"));
  ASSERT_TRUE(Until([] { return !Scene::IsPopupOpen(TutorialPopupHandler::kName) && Settled(); }, 60));
  EXPECT_EQ(pc->shooterState, ShooterState::Stay);

  // Pause, music off and on again (the director's theme comes on), resume.
  Tap(play->FindDescendant("btnPause"));
  ASSERT_TRUE(Until([] { return Scene::IsPopupOpen(SettingPopupHandler::kName) && Settled(); }, 120));
  Shot("pause.png");
  Tap(InPopup(SettingPopupHandler::kName, "setting_bgm"));
  EXPECT_EQ(Icon("setting_bgm"), "icon_bgm_off");
  Frames(60);
  EXPECT_FALSE(HFSoundHelper::IsPlaying("bg_maintheme"));
  Tap(InPopup(SettingPopupHandler::kName, "setting_bgm"));
  EXPECT_EQ(Icon("setting_bgm"), "icon_bgm_on");
  EXPECT_TRUE(HFSoundHelper::IsPlaying("bg_maintheme"));
  Tap(InPopup(SettingPopupHandler::kName, "setting_resume"));
  ASSERT_TRUE(Until([] { return !Scene::IsPopupOpen(SettingPopupHandler::kName) && Settled(); }, 120));
  EXPECT_EQ(Scene::CurrentScene(), play);
  EXPECT_EQ(pc->State(), GAMESTATE::PLAY);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(HFSoundHelper::enableBGMKey, -1), 1);

  // Quit to the map; there the settings panel opens without a callback, as the map's button bar opens it.
  Tap(play->FindDescendant("btnPause"));
  ASSERT_TRUE(Until([] { return Scene::IsPopupOpen(SettingPopupHandler::kName) && Settled(); }, 120));
  Tap(InPopup(SettingPopupHandler::kName, "setting_quit"));
  ASSERT_TRUE(Until([] { return Scene::CurrentScene() == Scene::FindScene("LevelScene") && !Scene::IsChangingScene(); }));
  Scene::QueuePopup(SettingPopupHandler::kName, std::string(SettingPopupHandler::kSetting));
  ASSERT_TRUE(Until([] { return Scene::IsPopupOpen(SettingPopupHandler::kName) && Settled(); }, 120));
  EXPECT_FALSE(Scene::FindPopup(SettingPopupHandler::kName)->GetComponent<SettingPopupHandler>()->isPause());
  Shot("settings.png");
}

}  // namespace
}  // namespace app
