// The settings and pause popup in the booted main scene: the variant its parameter picks, each switch's
// stored value and icon, the click heard only with effects on, the director's music following the
// music switch, notices cancelling and rebuilding the schedule, the closing buttons' results and the
// pages the other buttons open.
#include "screens/setting_popup.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/player_prefs.h"
#include "platform/haptic_helper.h"
#include "platform/hf_sound_helper.h"
#include "platform/invariant_text.h"
#include "scene/notification_hooks.h"
#include "screens/leaderboard_entry.h"
#include "screens/play_scene_test_fixture.h"
#include "sdk/app_control.h"

namespace screens_testing {
namespace {

using Hollyfen::HapticHelper;
using Hollyfen::HFSoundHelper;

// Results are kept as text, so a failed comparison prints readable names. A value outside the
// three cases gives "?".
const char* Name(PAUSE_RESULT r) {
  switch (r) {
    case PAUSE_RESULT::STAY: return "STAY";
    case PAUSE_RESULT::RETRY: return "RETRY";
    case PAUSE_RESULT::QUIT: return "QUIT";
  }
  return "?";
}

// The local position as the tables below write it, for example "(1.28,2.72,-1)".
std::string At(const engine::GameObject* go) {
  const engine::Vector3 p = go->transform().localPosition();
  using Hollyfen::InvariantText;
  return "(" + InvariantText::Float(p.x) + "," + InvariantText::Float(p.y) + "," + InvariantText::Float(p.z) + ")";
}

// Counts the calls to Show and ignores the rest; the player counts as not signed in.
class FakeLeaderboard : public ILeaderboardEntry {
 public:
  void Show() override { ++shows; }
  void UpdateScore(std::function<void()>) override {}
  bool IsSignedIn() const override { return false; }
  void RecordClearedLevel(int) override {}
  int shows = 0;
};

// On the map, with its music playing.
class SettingPopupTest : public MapSceneTest {
 protected:
  SettingPopupHandler* H() { return Handler<SettingPopupHandler>(SettingPopupHandler::kName); }

  // The closing callback adds one entry to `results`, "none" when the popup hands back something
  // other than a PAUSE_RESULT. A failed ASSERT here leaves only this helper, not the test that
  // called it.
  void Open(std::any param) {
    ASSERT_TRUE(Scene::ShowPopup(SettingPopupHandler::kName, std::move(param), [this](const std::any& result) {
      const auto* r = std::any_cast<PAUSE_RESULT>(&result);
      results.push_back(r ? Name(*r) : "none");
    }));
    Settle();
  }
  // Goes through the back key, so closing this way also adds a result.
  void Close() {
    Scene::Escape();
    Settle();
  }

  // The variant as a player sees it.
  std::string Variant() {
    // Puts the flag, both button places, the active groups, the title and the privacy button into
    // one text, so that a single comparison catches a group left active from the other variant.
    SettingPopupHandler* h = H();
    std::string s = h->isPause() ? "pause" : "settings";
    s += " music" + At(h->bgm.get()) + " effects" + At(h->sfx.get());
    if (h->pauseContents->activeSelf()) s += " pauseContents";
    if (h->settingContents->activeSelf()) s += " settingContents";
    s += " '" + h->title->text() + "'";
    if (h->privacypolicy->activeSelf()) s += " privacy";
    return s;
  }

  std::vector<std::string> results;
};

// The match is exact: "pause" in small letters, an empty parameter and a number all open the
// settings. The last row passes a plain literal, which std::any holds as const char* and not
// std::string, and it must still open the pause panel.
TEST_F(SettingPopupTest, OnlyTheTextPauseOpensThePausePanel) {
  const char* kPause = "pause music(1.28,2.72,-1) effects(-1.28,2.72,-1) pauseContents 'Pause' privacy";
  const char* kSettings = "settings music(0,2.72,-1) effects(-2.52,2.72,-1) settingContents 'Settings' privacy";
  const struct {
    const char* what;
    std::any param;
    const char* variant;
  } rows[] = {
      {"Pause", std::string("Pause"), kPause},     {"Setting", std::string("Setting"), kSettings},
      {"none", std::any(), kSettings},             {"pause", std::string("pause"), kSettings},
      {"a number", 1, kSettings},                  {"a C text", "Pause", kPause},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // The same scene serves every row, so a pause opening followed by a settings one also proves
    // that the buttons move back.
    Open(r.param);
    EXPECT_EQ(Variant(), r.variant);
    Close();
  }
  // One result for each opening: no close was lost or reported twice.
  EXPECT_EQ(results.size(), std::size(rows));
}

// Taps each switch twice and writes down icon and stored value after each tap. The default of -1
// makes a key that was never written show up as "-1" instead of passing for off or on.
TEST_F(SettingPopupTest, EachSwitchFlipsItsStoredValueAndItsIcon) {
  Open(std::string("Setting"));
  const struct {
    const char* button;
    std::function<std::string()> stored;
    std::function<std::string()> icon;
  } rows[] = {
      {"setting_bgm", [] { return std::to_string(engine::PlayerPrefs::GetInt(HFSoundHelper::enableBGMKey, -1)); },
       [this] { return H()->bgmIcon->spriteName(); }},
      {"setting_sfx", [] { return std::to_string(engine::PlayerPrefs::GetInt(HFSoundHelper::enableSFXKey, -1)); },
       [this] { return H()->sfxIcon->spriteName(); }},
      {"setting_haptic", [] { return std::to_string(engine::PlayerPrefs::GetInt(HapticHelper::enableHapticKey, -1)); },
       [this] { return H()->hapticIcon->spriteName(); }},
      {"setting_notice",
       [] {
         // The notices switch has no key of its own; it is looked up in the saved user data. Text
         // without "notice":false reads as "1".
         const std::string text = engine::PlayerPrefs::GetString(*Root().userdata->GetKey());
         return std::string(text.find("\"notice\":false") != std::string::npos ? "0" : "1");
       },
       [this] { return H()->noticeIcon->spriteName(); }},
  };
  std::vector<std::string> seen;
  for (const auto& r : rows) {
    std::string line = std::string(r.button) + ": " + r.icon();
    // Two taps bring a switch back to where it began, so the rows don't influence each other.
    for (int tap = 0; tap < 2; ++tap) {
      Tap(SettingPopupHandler::kName, r.button);
      // The expected lines hold no " unsaved", so each tap must also have saved the preferences.
      line += " -> " + r.icon() + " stored " + r.stored() + (engine::PlayerPrefs::HasUnsavedChanges() ? " unsaved" : "");
    }
    seen.push_back(line);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "setting_bgm: icon_bgm_on -> icon_bgm_off stored 0 -> icon_bgm_on stored 1",
                      "setting_sfx: icon_sfx_on -> icon_sfx_off stored 0 -> icon_sfx_on stored 1",
                      "setting_haptic: icon_haptic_on -> icon_haptic_off stored 0 -> icon_haptic_on stored 1",
                      "setting_notice: icon_noti_on -> icon_noti_off stored 0 -> icon_noti_on stored 1",
                  }));
  // Checks the loaded record as well as the saved text.
  EXPECT_TRUE(Record().notice);

  // Every opening reads the switches again.
  HFSoundHelper::SetEnableSFX(false);
  Close();
  // The value was changed without the panel's button, and the other variant is opened, so this
  // also shows that both variants read the same switch.
  Open(std::string("Pause"));
  EXPECT_EQ(H()->sfxIcon->spriteName(), "icon_sfx_off");
}

// The switch flips before the click is played: the tap that turns effects off is silent, and the
// tap that turns them on is heard.
TEST_F(SettingPopupTest, TheEffectsClickIsHeardOnlyWhenEffectsAreNowOn) {
  Open(std::string("Setting"));
  std::vector<std::string> heard;
  for (int tap = 0; tap < 2; ++tap) {
    Tap(SettingPopupHandler::kName, "setting_sfx");
    heard.push_back(std::string(HFSoundHelper::EnableSFX() ? "on" : "off") +
                    (HFSoundHelper::IsPlaying("common_button") ? " click" : " silent"));
    Frames(3);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"off silent", "on click"}));
}

TEST_F(SettingPopupTest, TheMusicSwitchStopsAndStartsTheDirectorsMusic) {
  const char* theme = "bg_maintheme";
  // Without this the check for silence below could pass although the switch did nothing.
  ASSERT_TRUE(HFSoundHelper::IsPlaying(theme)) << "the map's music";
  Open(std::string("Setting"));
  Tap(SettingPopupHandler::kName, "setting_bgm");
  Seconds(1);  // the fade
  EXPECT_FALSE(HFSoundHelper::IsPlaying(theme));
  Tap(SettingPopupHandler::kName, "setting_bgm");
  // Starting needs just one frame here, while stopping waits for the fade.
  Frames(1);
  EXPECT_TRUE(HFSoundHelper::IsPlaying(theme));
}

// Recording hooks stand in for the real scheduler, and the list shows both which calls came and
// their order.
TEST_F(SettingPopupTest, NoticesOffCancelsEveryNotificationAndOnRebuildsTheWholeSchedule) {
  std::vector<std::string> calls;
  NotificationHooks::Hooks hooks;
  hooks.registerAlarm = [&] { calls.push_back("RegisterAlarm"); };
  hooks.allUnRegister = [&] { calls.push_back("AllUnRegister"); };
  NotificationHooks::Install(std::move(hooks));
  Open(std::string("Setting"));
  Tap(SettingPopupHandler::kName, "setting_notice");
  // Checked between the taps, so that a rebuild made while switching off would be noticed.
  EXPECT_EQ(calls, std::vector<std::string>{"AllUnRegister"});
  Tap(SettingPopupHandler::kName, "setting_notice");
  EXPECT_EQ(calls, (std::vector<std::string>{"AllUnRegister", "RegisterAlarm"}));
}

TEST_F(SettingPopupTest, TheClosingButtonsGiveTheirResultsAndTheBackKeyResumes) {
  // "back key" is no button name; the loop sends it through Close() instead of Tap().
  for (const char* button : {"setting_resume", "setting_retry", "setting_quit", "btn_close", "back key"}) {
    Open(std::string("Pause"));
    if (std::string(button) == "back key")
      Close();
    else
      Tap(SettingPopupHandler::kName, button);
    Settle();
    EXPECT_FALSE(Scene::IsPopupOpen(SettingPopupHandler::kName)) << button;
  }
  // In the order of the loop: resume, the frame's close button and the back key all give STAY.
  EXPECT_EQ(results, (std::vector<std::string>{"STAY", "RETRY", "QUIT", "STAY", "STAY"}));
}

TEST_F(SettingPopupTest, RateAndFeedbackOpenTheStorePagePrivacyThePolicyAndTheLeaderboardOpens) {
  FakeLeaderboard leaderboard;
  // The fake lives on the stack and is installed by pointer, so it has to be uninstalled before
  // the test ends. The checks in between are EXPECTs, which carry on after a failure and still
  // reach that line.
  LeaderboardEntry::Install(&leaderboard);
  Open(std::string("Setting"));
  for (const char* button : {"setting_rate", "setting_feedback", "setting_privacy", "setting_leaderboard"})
    Tap(SettingPopupHandler::kName, button);
  // Four taps give three pages, in tap order: rate and feedback share the store page, and the
  // leaderboard opens no page.
  EXPECT_EQ(sdk::AppControl::OpenedUrls(),
            (std::vector<std::string>{"https://store.gleamwhirl.example/store/apps/details?id=com.gleamwhirl.game",
                                      "https://store.gleamwhirl.example/store/apps/details?id=com.gleamwhirl.game",
                                      "https://help.gleamwhirl.example/faq/terms_private?os=LinuxPlayer"}));
  EXPECT_EQ(leaderboard.shows, 1);
  EXPECT_TRUE(Scene::IsPopupOpen(SettingPopupHandler::kName)) << "none of them closes the panel";
  // An empty list means the closing callback has not run.
  EXPECT_TRUE(results.empty());
  LeaderboardEntry::Uninstall(&leaderboard);
}

}  // namespace
}  // namespace screens_testing
