// The pause panel in the game as a player meets it: the game's own content boots into level 1 on the
// play screen; once play has started its pause button opens the pause panel, the music switch turns the
// music off and on again, and Resume goes back to the level; the back key pauses as well; Quit goes to
// the level map, where the settings panel opens as its button bar will open it. Pictures of the pause
// panel and the settings panel are kept in $GW_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <string>

#include "app/game_run_fixture.h"
#include "engine/input/input.h"
#include "engine/player_prefs.h"
#include "engine/render/sprite_renderer.h"
#include "platform/hf_sound_helper.h"
#include "scene/scene.h"
#include "screens/play_scene_handler.h"
#include "screens/setting_popup.h"

namespace app {
namespace {

using Hollyfen::HFSoundHelper;

class PauseRun : public GameRun {
 protected:
  static std::string Icon(const char* name) {
    engine::GameObject* go = InPopup(SettingPopupHandler::kName, name);
    auto* sprite = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return sprite ? sprite->spriteName() : "<none>";
  }
  static bool PauseOpen() { return Scene::IsPopupOpen(SettingPopupHandler::kName) && Settled(); }
  static bool PauseClosed() { return !Scene::IsPopupOpen(SettingPopupHandler::kName) && Settled(); }
};

TEST_F(PauseRun, ThePausePanelWithItsMusicSwitchTheBackKeyQuitAndTheSettingsOnTheMap) {
  // A fresh install starts in level 1; its ready ribbon goes by itself, its first tutorial with a tap.
  Boot();
  CloseTutorial();
  ASSERT_TRUE(Until(Playing));
  engine::GameObject* play = Scene::CurrentScene();
  ASSERT_EQ(play, Scene::FindScene(PlaySceneHandler::kName));

  // Pause, music off and on again (the director's theme comes on), resume.
  Tap(play->FindDescendant("pause"));
  ASSERT_TRUE(Until(PauseOpen, 120));
  EXPECT_TRUE(Scene::FindPopup(SettingPopupHandler::kName)->GetComponent<SettingPopupHandler>()->isPause());
  Shot("pause.png");
  Tap(InPopup(SettingPopupHandler::kName, "setting_bgm"));
  EXPECT_EQ(Icon("setting_bgm"), "icon_bgm_off");
  Frames(60);
  EXPECT_FALSE(HFSoundHelper::IsPlaying("bg_maintheme"));
  Tap(InPopup(SettingPopupHandler::kName, "setting_bgm"));
  EXPECT_EQ(Icon("setting_bgm"), "icon_bgm_on");
  EXPECT_TRUE(HFSoundHelper::IsPlaying("bg_maintheme"));
  Tap(InPopup(SettingPopupHandler::kName, "setting_resume"));
  ASSERT_TRUE(Until(PauseClosed, 120));
  EXPECT_EQ(Scene::CurrentScene(), play);
  EXPECT_TRUE(Until(Playing, 60)) << "the level goes on";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(HFSoundHelper::enableBGMKey, -1), 1);

  // The back key pauses too.
  engine::Input::PushKeyPress(engine::KeyCode::Escape);
  ASSERT_TRUE(Until(PauseOpen, 120));
  Tap(InPopup(SettingPopupHandler::kName, "setting_resume"));
  ASSERT_TRUE(Until(PauseClosed, 120));
  EXPECT_EQ(Scene::CurrentScene(), play);
  EXPECT_TRUE(Until(Playing, 60));

  // Quit to the map; there the settings panel opens without a callback.
  Tap(play->FindDescendant("pause"));
  ASSERT_TRUE(Until(PauseOpen, 120));
  Tap(InPopup(SettingPopupHandler::kName, "setting_quit"));
  ASSERT_TRUE(Until([] { return Settled() && Scene::CurrentScene() == Scene::FindScene("LevelScene"); }));
  Scene::QueuePopup(SettingPopupHandler::kName, std::string(SettingPopupHandler::kSetting));
  ASSERT_TRUE(Until(PauseOpen, 120));
  EXPECT_FALSE(Scene::FindPopup(SettingPopupHandler::kName)->GetComponent<SettingPopupHandler>()->isPause());
  Shot("settings.png");
}

}  // namespace
}  // namespace app
