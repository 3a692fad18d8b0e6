// The director: the boot into the first screen on a fresh installation and after a clear, the level
// numbering, the holiday windows and dates, the version score, the coin events, pause and quit, and the
// pool warm-up. Each test boots the real main scene "Play" with test screens.
#include "scene/director.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/data_builder.h"
#include "data/data_container.h"
#include "data/data_file.h"
#include "data/root.h"
#include "data/testing/sample_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine_scene.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/resources.h"
#include "platform/ads_service.h"
#include "platform/context.h"
#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "platform/hf_recycler.h"
#include "platform/hf_sound.h"
#include "platform/hf_sound_helper.h"
#include "platform/module_context_template.h"
#include "platform/platform.h"
#include "platform/platform_context.h"
#include "platform/platform_test_fixture.h"
#include "sdk/analytics_service.h"
#include "platform/wallet.h"
#include "scene/handler_roles.h"
#include "scene/notification_hooks.h"
#include "scene/play_engine_scene.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "scene/text_mesh_ex.h"
#include "sdk/dependency_check.h"

namespace {

using ::testing::ElementsAre;
using engine::DateTime;
using engine::LogType;
using engine::PlayerPrefs;

// Seconds per frame: the twelve frames of a normal boot make 1.2 s, more than the director's scene
// change time of 0.6 s.
constexpr float kStep = 0.1f;

// The screen the director entered, with what it was entered with.
struct Entered {
  std::string screen;
  std::string param;
};
// One list shared by the test screens and the tests. Boot and TearDown empty it, so it holds the
// entries of the latest boot only.
std::vector<Entered>& EnteredScreens() {
  static std::vector<Entered> entered;
  return entered;
}

// Turns an entry parameter into text the tests can compare. The casts need the exact stored type:
// a bool and an int are told apart, another value type prints as "?", and so does a parameter that
// is neither a dictionary nor a level scene pair.
std::string ParamText(const std::any& p) {
  if (const auto* d = std::any_cast<ParamDictionary>(&p)) {
    std::string out = "{";
    for (const auto& [key, value] : *d) {
      // The text starts as "{", so a length above 1 means an entry is already there and a comma is
      // due.
      out += (out.size() > 1 ? ", " : "") + key + ": ";
      if (const bool* b = std::any_cast<bool>(&value)) out += *b ? "true" : "false";
      else if (const int* i = std::any_cast<int>(&value)) out += std::to_string(*i);
      else out += "?";
    }
    return out + "}";
  }
  if (const auto* a = std::any_cast<LevelSceneParam>(&p))
    return std::string("[") + ((*a)[0] ? "true" : "false") + ", " + ((*a)[1] ? "true" : "false") + "]";
  return "?";
}

// A bare screen whose only effect is to record its object's name and the parameter each time it is
// entered.
class TestScreen : public engine::Component, public IGameScene {
 public:
  TestScreen() { RegisterHandlerMessages(this); }
  void DoDataExchange() override {}
  void OnEnterScene(const std::any& param) override { EnteredScreens().push_back({name(), ParamText(param)}); }
  void OnLeaveScene() override {}
};

// Builds a template of a screen with a camera and a collider under it, and adds it to the main
// scene's screens. It has to run before the main scene is loaded, as Boot does.
void RegisterTestScreen(const std::string& name) {
  engine::Resources::RegisterTemplate(name, [](engine::GameObject& root) {
    root.AddComponent<TestScreen>();
    engine::GameObject::Create("cam", &root)->AddComponent<engine::Camera>();
    engine::GameObject::Create("curtain", &root)->AddComponent<engine::BoxCollider>();
  });
  PlayEngineScene::AddMember(PlayEngineScene::Role::Screen, name);
}

// The clips of the director's voice table, in the same order. Boot registers them as sounds and
// the voice cap test compares against them, so a change to the table must be made here too.
constexpr const char* kCappedClips[] = {"bubble_pop1",    "bubble_fall",    "54_common fill", "clear_bubbles1",
                                        "clear_bubbles2", "clear_bubbles3", "clear_bubbles4", "clear_bubbles5",
                                        "clear_bubbles6", "common_getcoin", "reward_get",     "bubble_magic"};

// Each test gets a fresh data file of its own and calls Boot for a start of the game. A restart is
// NextRun followed by another Boot: the data file is read again, and the tests check which stored
// values came through.
class DirectorTest : public Hollyfen::testing::PlatformTest {
 protected:
  void SetUp() override {
    // The base goes first, since the data file's path is built from the store path it provides.
    PlatformTest::SetUp();
    dataFile_ = StorePath() + ".data";
    // Three packages of ten levels, numbered 0 to 29 across the packages; the level expectations
    // below count on these sizes.
    UseData(3, 10);
  }
  void TearDown() override {
    // The log capture is released before the platform is taken down, and the data file is removed
    // last.
    logs_.reset();
    EnteredScreens().clear();
    PlatformTest::TearDown();
    std::filesystem::remove(dataFile_);
  }

  // The data file the next boots load: `packages` packages of `levels` levels.
  void UseData(int packages, int levels) {
    std::string error;
    // The fixed last argument stays the same for each file, so the tests don't vary it. A failed
    // assertion here leaves this helper only, not the test that called it.
    ASSERT_TRUE(Data::DataFile::WriteReplacing(
        dataFile_, Data::DataBuilder::Encode(*Data::Testing::MakeSampleRoot(packages, levels, 7)), error))
        << error;
  }

  // One start of the game: the content, the data, the main scene, and frames until the first screen is in.
  void Boot(bool withData = true, int frames = 12) {
    // Capturing starts before the scene is loaded, so the messages of the director's Awake and
    // Start are included.
    logs_ = std::make_unique<engine::LogCapture>();
    EnteredScreens().clear();
    // Tests that look at analytics events switch the service on themselves after the boot.
    sdk::DependencyCheck::SetCurrent(std::make_unique<sdk::DependencyCheck>("unavailable"));
    Hollyfen::RegisterModuleContextTemplate();
    engine::Resources::RegisterAsset<Hollyfen::HFSound>(std::string(Hollyfen::HFSound::settingsAssetName), [] {
      auto settings = std::make_shared<Hollyfen::HFSound>();
      // The capped clips need to be among the sound settings, because the director sets a cap for
      // each of them while it starts.
      for (const char* clip : kCappedClips) settings->audioClips.push_back(engine::AudioClip::Register(clip, 0.5f));
      settings->audioClips.push_back(engine::AudioClip::Register("bg_maintheme", 30));
      return settings;
    });
    RegisterTestScreen("LevelScene");
    RegisterTestScreen("PlayScene");
    PlayEngineScene::Register();
    // Counted anew for each boot, so a restart inside a test doesn't add to the earlier numbers.
    schedulerInits_ = scheduleRebuilds_ = 0;
    NotificationHooks::Hooks hooks;
    // The hooks capture the fixture and only count. They are installed before the scene is loaded,
    // because the director's Start already asks for the scheduler.
    hooks.initScheduler = [this] { ++schedulerInits_; };
    hooks.registerAlarm = [this] { ++scheduleRebuilds_; };
    NotificationHooks::Install(std::move(hooks));
    if (withData) {
      // The data has to be in place before the scene is loaded: the director numbers the levels
      // and resets the holiday state as soon as it wakes.
      ASSERT_TRUE(Data::DataContainer<Data::Root>::LoadBinaryFromFile(dataFile_));
    } else {
      engine::Resources::SetRoots({});  // not even the built-in data file
    }
    ASSERT_NE(engine::SceneManager::LoadScene(PlayEngineScene::kName), nullptr);
    // With 0 frames the test sees the scene just as loading left it, before a single step has run.
    for (int i = 0; i < frames; ++i) engine::Engine::Get().Step(kStep);
  }

  // These three hand out references to the live data without a null check, so they suit only tests
  // booted with data.
  static Data::Root& Root() { return *Data::DataContainer<Data::Root>::Data(); }
  static Data::Package& Package(int i) { return *Root().packages[static_cast<size_t>(i)]; }
  static Data::Level& Level(int p, int l) { return *Package(p).levels[static_cast<size_t>(l)]; }

  static std::vector<std::string> Entries() {
    std::vector<std::string> out;
    for (const Entered& e : EnteredScreens()) out.push_back(e.screen + " " + e.param);
    return out;
  }
  // Compares whole strings, so the argument of a call counts too: "SkipInterstitial 300" matches
  // only a pause of 300 seconds.
  static int Count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

  std::unique_ptr<engine::LogCapture> logs_;
  std::string dataFile_;
  // What the director asked of the notification layer.
  int schedulerInits_ = 0;
  int scheduleRebuilds_ = 0;
};

TEST_F(DirectorTest, AFreshInstallationStartsStraightInTheFirstLevel) {
  Boot();
  // The dictionary gives its keys in its own order, so addMoveCount comes first although the
  // director lists isEdit first.
  EXPECT_THAT(Entries(), ElementsAre("PlayScene {addMoveCount: 0, isEdit: false}"));
  EXPECT_EQ(Root().currentPackage, &Package(0));
  EXPECT_EQ(Root().currentLevel, &Level(0, 0));
  // The unlocking must reach the store for the package and for its first level, each under its own
  // key.
  EXPECT_EQ(PlayerPrefs::GetString("packages.Episode1"), R"({"isClear":false,"locked":false})");
  EXPECT_EQ(PlayerPrefs::GetString("packages.Episode1.levels.0"),
            R"({"locked":false,"isClear":false,"isGainReward":false,"starCount":0,"bestScore":0})");
  // The second level was never saved, so it has no key at all.
  EXPECT_FALSE(PlayerPrefs::HasKey("packages.Episode1.levels.1"));
  EXPECT_TRUE(Root().userdata->record().isFirstPlay);

  // No interstitial for the first 300 s; the first start is stamped.
  EXPECT_EQ(Count(Hollyfen::AdsService::Calls(), "SkipInterstitial 300"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("first_run_time"), "2024/03/05 10:20:30");

  // What the wake and the start set up.
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  EXPECT_EQ(Scene::TransitionName(), "Delay");
  EXPECT_FLOAT_EQ(Scene::SceneChangeTime(), 0.6f);
  EXPECT_TRUE(Scene::EnableAndroidEscapeEvent());
  EXPECT_EQ(schedulerInits_, 1);
  EXPECT_EQ(Count(Hollyfen::AdsService::Calls(), "InitRewardVideo"), 1);
  const std::vector<std::string> infos = logs_->Messages(LogType::Log);
  // The logged time varies from run to run, so only the start of the message is compared, and it
  // must occur exactly once.
  ASSERT_EQ(std::count_if(infos.begin(), infos.end(),
                          [](const std::string& m) { return m.starts_with("VantlogLight.logEvent:LoadCompleteTime v1:"); }),
            1);
  EXPECT_TRUE(logs_->Contains(LogType::Log, " v2:OUT"));
  EXPECT_EQ(Director::clearCount, 0);
  EXPECT_FALSE(Director::isOpenSpin);
}

// Members are built out of sight and show (and wake) only once the screen manager enters them: no frame
// draws two screens, or a popup nobody opened.
TEST_F(DirectorTest, NoMemberShowsBeforeTheScreenManagerEntersIt) {
  // The same template joins under all three roots, so a screen, a popup and an overlay are
  // covered, none of which the director enters.
  RegisterTestScreen("Extra");
  PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, "Extra");
  PlayEngineScene::AddMember(PlayEngineScene::Role::Overlay, "Extra");
  auto activeMembers = [] {
    std::vector<std::string> active;
    // Only direct children of the three roots are looked at, since those are the members
    // themselves.
    for (std::string_view root : {PlayEngineScene::kScreenRootName, PlayEngineScene::kPopupRootName,
                                  PlayEngineScene::kOverlayRootName})
      for (engine::GameObject* member : engine::GameObject::Find(root)->children())
        if (member->activeSelf()) active.push_back(std::string(root) + "/" + member->name());
    return active;
  };
  // No frame has run yet, so a member that is active now was shown by the loading and not by the
  // screen manager.
  Boot(true, 0);
  EXPECT_THAT(activeMembers(), ElementsAre());
  for (int i = 0; i < 12; ++i) engine::Engine::Get().Step(kStep);
  // Only the entered screen is active; the level map and the three extra members stay hidden.
  EXPECT_THAT(activeMembers(), ElementsAre("Scenes/PlayScene"));
}

// The director's object carries the count-up the screens' numbers run on.
TEST_F(DirectorTest, TheDirectorKeepsTheCountUpOfItsOwnObject) {
  Boot();
  engine::GameObject* director = engine::GameObject::Find(PlayEngineScene::kDirectorName);
  ASSERT_NE(director, nullptr);
  ASSERT_TRUE(Director::textMeshEx);
  EXPECT_EQ(Director::textMeshEx.get(), director->GetComponent<TextMeshEx>());
  EXPECT_EQ(TextMeshEx::instance(), Director::textMeshEx.get());

  auto* label = engine::GameObject::Create("coins")->AddComponent<engine::TextMesh>("0");
  // Counts from 0 to 3 within 0.3 s. The first step happens inside this call, which is why the
  // label reads 1 before a frame has run.
  TextMeshEx::IncreaseNumberWithAnimation(label, 3, 0.3f);
  EXPECT_EQ(label->text(), "1");  // counting, not jumping to the goal
  EXPECT_TRUE(Director::textMeshEx->routine.IsRunning());
  // Three frames of 0.1 s cover the whole duration, so the goal must be reached.
  for (int i = 0; i < 3; ++i) engine::Engine::Get().Step(kStep);
  EXPECT_EQ(label->text(), "3");
}

// The voice caps in the table's order: each cap makes its voices at once, so the sound object's children
// show the order.
TEST_F(DirectorTest, VoiceCapsAreSetInTheirOrderWithTheSkipWarningOff) {
  Boot();
  Hollyfen::HFSound* sound = Hollyfen::HFSound::Instance();
  EXPECT_FALSE(sound->warnOnSkip);
  std::vector<std::string> firstVoices;
  std::vector<int> caps;
  // A voice is named after its clip with "_" and a number. Keeping the "_0" ones and cutting the
  // last two characters leaves each clip's name once, in the order the caps were set.
  for (engine::GameObject* voice : Hollyfen::HFSound::SoundParent()->children())
    if (voice->name().ends_with("_0")) firstVoices.push_back(voice->name().substr(0, voice->name().size() - 2));
  for (const char* clip : kCappedClips) caps.push_back(sound->FindClipInfoByName(clip)->maxCnt);
  EXPECT_EQ(firstVoices, std::vector<std::string>(std::begin(kCappedClips), std::end(kCappedClips)));
  EXPECT_EQ(caps, (std::vector<int>{20, 3, 3, 2, 2, 2, 2, 2, 2, 5, 1, 8}));
}

TEST_F(DirectorTest, OnceTheFirstLevelIsClearedTheMapComesFirstWithTheMainMusic) {
  Boot();
  Level(0, 0).record().isClear = true;
  // The flag must be saved, because the next boot loads the file again and knows the clearing only
  // from the store.
  Level(0, 0).SaveContext();
  // Starts the next run on the same store; without it the second Boot would not count as a later
  // run.
  NextRun(true);
  Boot();
  EXPECT_THAT(Entries(), ElementsAre("LevelScene [false, false]"));
  Hollyfen::HFSound* sound = Hollyfen::HFSound::Instance();
  ASSERT_TRUE(sound->IsPlayingBGM(0));
  EXPECT_EQ(sound->clipsForBGM[0]->name(), "bg_maintheme");
  EXPECT_TRUE(sound->clipsForBGM[0]->GetPlayer(0)->loop());
  // Not the first run: the interstitials are not held back, and the first start's stamp stays.
  EXPECT_EQ(Count(Hollyfen::AdsService::Calls(), "SkipInterstitial 300"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("first_run_time"), "2024/03/05 10:20:30");

  // With the music switched off the map comes up silent.
  Hollyfen::HFSoundHelper::SetEnableBGM(false);
  NextRun(true);
  Boot();
  EXPECT_THAT(Entries(), ElementsAre("LevelScene [false, false]"));
  EXPECT_FALSE(Hollyfen::HFSound::Instance()->IsPlayingBGM(0));
}

// The first run is decided once per installation: a first run that is killed does not make the next
// start a first run again.
TEST_F(DirectorTest, AKilledFirstRunIsNotRepeated) {
  Boot();
  // The clock moves on an hour, so a second stamp would read 11:20:30 and be noticed below.
  engine::WallClock::Advance(engine::TimeSpan(1, 0, 0));
  NextRun(false);
  Boot();
  EXPECT_FALSE(Hollyfen::Context::HFPlatform->isFirstRun);
  EXPECT_EQ(Count(Hollyfen::AdsService::Calls(), "SkipInterstitial 300"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("first_run_time"), "2024/03/05 10:20:30");
  // The first level is still not cleared, so this start leads into it as well, first run or not.
  EXPECT_THAT(Entries(), ElementsAre("PlayScene {addMoveCount: 0, isEdit: false}"));
}

TEST_F(DirectorTest, WithAdFreeTheFirstRunHoldsNoInterstitialsBack) {
  // Stored before the boot, so the wallet already holds "adfree" when the director decides about
  // the pause.
  PlayerPrefs::SetString("wallet_inventory", R"(["coin", 300, "adfree", 1])");
  Boot();
  EXPECT_EQ(Count(Hollyfen::AdsService::Calls(), "SkipInterstitial 300"), 0);
  // Only the pause depends on "adfree"; the first start is stamped all the same.
  EXPECT_EQ(PlayerPrefs::GetString("first_run_time"), "2024/03/05 10:20:30");
}

TEST_F(DirectorTest, WithoutGameDataTheMapComesFirstAndNothingBreaks) {
  Boot(/*withData=*/false);
  // Without a first level the map is the fallback, entered with the same parameters as after a
  // clear.
  EXPECT_THAT(Entries(), ElementsAre("LevelScene [false, false]"));
  EXPECT_TRUE(logs_->Contains(LogType::Error, "Director : the game data has no first level"));
  EXPECT_EQ(Director::GetLastLevelNumber(), 0);
}

TEST_F(DirectorTest, LevelsAreNumberedAcrossPackagesAndTheLastOpenOneCountsFromOne) {
  Boot();
  EXPECT_EQ(Package(2).index, 2);
  // Two packages of ten levels come before it, so the third package starts at 20.
  EXPECT_EQ(Level(2, 0).levelNumber, 20);
  EXPECT_EQ(Level(1, 9).levelNumber, 19);
  EXPECT_EQ(Director::GetLastLevelNumber(), 1);  // the start unlocked the first level
  // The director reads the live records, so these locks can change without being saved.
  for (int l = 1; l <= 4; ++l) Level(0, l).record().locked = false;
  EXPECT_EQ(Director::GetLastLevelNumber(), 5);
  Package(1).record().locked = false;  // a later package open, none of its levels yet
  // The second package is now the last open one and alone decides, although five levels of the
  // first are open.
  EXPECT_EQ(Director::GetLastLevelNumber(), 0);
  Level(1, 0).record().locked = false;
  // The second package starts at level number 10, which is 11 when counted from 1.
  EXPECT_EQ(Director::GetLastLevelNumber(), 11);
}

TEST_F(DirectorTest, HolidayWindowsIncludeBothEndDates) {
  struct Row {
    int month, day, hour;
    bool christmas, valentine;
    const char* start;
    const char* end;
  };
  // The rows lie on both sides of each bound: the day before, the first day, the last day late in
  // the evening, and the day after. Outside the windows both dates fall back to 1970.
  const Row rows[] = {
      {11, 24, 23, false, false, "1970/01/01 00:00:00", "1970/01/01 00:00:00"},
      {11, 25, 0, true, false, "2024/11/25 00:00:00", "2024/12/26 00:00:00"},
      {12, 26, 23, true, false, "2024/11/25 00:00:00", "2024/12/26 00:00:00"},
      {12, 27, 0, false, false, "1970/01/01 00:00:00", "1970/01/01 00:00:00"},
      {1, 14, 12, false, false, "1970/01/01 00:00:00", "1970/01/01 00:00:00"},
      {1, 15, 0, false, true, "2024/01/15 00:00:00", "2024/02/15 00:00:00"},
      {2, 15, 23, false, true, "2024/01/15 00:00:00", "2024/02/15 00:00:00"},
      {2, 16, 0, false, false, "1970/01/01 00:00:00", "1970/01/01 00:00:00"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.month) + "/" + std::to_string(r.day));
    engine::WallClock::SetLocalNow(DateTime(2024, r.month, r.day, r.hour, 30, 0));
    EXPECT_EQ(Director::IsChristmas(), r.christmas);
    EXPECT_EQ(Director::IsValentine(), r.valentine);
    EXPECT_EQ(Director::IsHoliday(), r.christmas || r.valentine);
    EXPECT_EQ(Director::GetHolidayStartDate().ToString(), r.start);
    EXPECT_EQ(Director::GetHolidayEndDate().ToString(), r.end);
  }
  // The clock now stands at 16 February, outside both windows, yet the dates of a named window are
  // still this year's.
  EXPECT_EQ(Director::GetChristmasEndDate().ToString(), "2024/12/26 00:00:00");
  EXPECT_EQ(Director::GetValentineStartDate().ToString(), "2024/01/15 00:00:00");
}

// The holiday-pack flags clear once per window and again when it ends; "HOLLYDAY_YEAR" never stays.
TEST_F(DirectorTest, TheHolidayResetClearsThePackFlagsOnlyWhenTheTagChanges) {
  auto setFlags = [] {
    Root().userdata->record().isOpendHolidayPack = true;
    Root().userdata->record().isBuyHolidayPack = true;
    Root().userdata->SaveContext();
  };
  auto flags = [] {
    return std::vector<bool>{Root().userdata->record().isOpendHolidayPack, Root().userdata->record().isBuyHolidayPack};
  };
  engine::WallClock::SetLocalNow(DateTime(2024, 12, 26, 9, 0, 0));
  // A left-over key from an earlier year, which the wake has to delete.
  PlayerPrefs::SetInt("HOLLYDAY_YEAR", 2023);
  Boot();
  EXPECT_EQ(PlayerPrefs::GetString("HOLLYDAY_EVENT"), "2024c");
  EXPECT_FALSE(PlayerPrefs::HasKey("HOLLYDAY_YEAR"));
  // Flags set after the reset has run, so the next boot shows whether the same tag leaves them
  // alone.
  setFlags();

  NextRun(true);
  Boot();  // the same window: kept
  EXPECT_EQ(flags(), (std::vector<bool>{true, true}));

  // One day past the end date the tag changes from "2024c" to "2024", which is enough to clear the
  // flags.
  engine::WallClock::SetLocalNow(DateTime(2024, 12, 27, 9, 0, 0));
  NextRun(true);
  Boot();  // the window has ended: cleared, and the plain year is the tag
  EXPECT_EQ(PlayerPrefs::GetString("HOLLYDAY_EVENT"), "2024");
  EXPECT_EQ(flags(), (std::vector<bool>{false, false}));

  engine::WallClock::SetLocalNow(DateTime(2025, 1, 20, 9, 0, 0));
  setFlags();
  // No restart this time: the running director does the same check itself, and the new tag "2025v"
  // clears the flags.
  Director::Instance()->DataMigration();
  EXPECT_EQ(PlayerPrefs::GetString("HOLLYDAY_EVENT"), "2025v");
  EXPECT_EQ(flags(), (std::vector<bool>{false, false}));
}

TEST_F(DirectorTest, TheNextSaturdayIsTodayOnASaturday) {
  // 2024-03-03 is a Sunday.
  const char* expected[] = {"2024/03/09", "2024/03/09", "2024/03/09", "2024/03/09",
                            "2024/03/09", "2024/03/09", "2024/03/09", "2024/03/16"};
  // Runs from Sunday the 3rd to Sunday the 10th of March. Saturday the 9th gives itself, and the
  // day after it jumps to the 16th.
  for (int d = 0; d < 8; ++d) {
    // An evening hour, to show that the result is still a midnight.
    engine::WallClock::SetLocalNow(DateTime(2024, 3, 3 + d, 18, 45, 0));
    EXPECT_EQ(Director::GetNextSaturday().ToString("yyyy/MM/dd HH:mm:ss"), std::string(expected[d]) + " 00:00:00")
        << "March " << 3 + d;
  }
}

// Only the first three parts count, so "1.2.3.x" has a score. "1.2.3b" has none because its third
// part is not a whole number, and "1..3" none because its middle part is empty.
TEST_F(DirectorTest, VersionScores) {
  const std::pair<const char*, int> rows[] = {
      {"2.10.5", 21005}, {"1.2.3", 10203}, {"1.2.3.4", 10203}, {"1.2.3.x", 10203}, {"1.2", -1},
      {"1.x.3", -1},     {"", -1},         {"1..3", -1},       {"1.2.3b", -1},     {"0.0.0", 0},
  };
  for (auto [text, score] : rows) EXPECT_EQ(Director::GetVersionScore(text), score) << text;
}

TEST_F(DirectorTest, TheFirstCoinEventsAreLoggedOnceEach) {
  PlayerPrefs::SetString("wallet_inventory", R"(["coin", 150])");
  Boot();
  // Switched on after the boot, so the events compared below are the ones the wallet changes
  // cause.
  Hollyfen::Platform::SetCheckAndFixedFirebase(true);
  ASSERT_EQ(Hollyfen::Wallet::GetItemCount("coin"), 150);
  Hollyfen::Wallet::Gain("coin", 10);  // gains log nothing
  // One spend logs both events: 90 is below 100, and it is also the first use of coins.
  Hollyfen::Wallet::Use("coin", 70);   // 160 -> 90
  // Leaves 85 coins, still a poor amount, but both flags are already cleared and nothing more is
  // logged.
  Hollyfen::Wallet::Use("coin", 5);
  using Event = sdk::AnalyticsService::Event;
  EXPECT_EQ(sdk::AnalyticsService::Current().Events(),
            (std::vector<Event>{{"FirstCoinPoor", {{"param_1", "Level_1"}, {"param_2", "90"}}},
                                {"FirstUseCoin", {{"param_1", "Level_1"}}}}));
  EXPECT_FALSE(Root().userdata->record().isFirstCoinPoor);
  EXPECT_FALSE(Root().userdata->record().isFirstUseCoin);

  // Stored: the next run logs neither.
  NextRun(true);
  Boot();
  Hollyfen::Platform::SetCheckAndFixedFirebase(true);
  // From 85 down to 35: either event would be due again if its flag had not been stored.
  Hollyfen::Wallet::Use("coin", 50);
  EXPECT_TRUE(sdk::AnalyticsService::Current().Events().empty());
}

TEST_F(DirectorTest, FirstUseCoinNamesTheLastOpenLevelWhenNoLevelIsChosen) {
  Boot();
  Hollyfen::Platform::SetCheckAndFixedFirebase(true);
  for (int l = 1; l <= 3; ++l) Level(0, l).record().locked = false;
  // The boot chose the first level, so it is taken away here to reach the fallback. Levels 0 to 3
  // are open, which makes the last one "Level_4".
  Root().currentLevel = nullptr;
  Hollyfen::Wallet::Use("coin", 10);  // 300 -> 290: not poor
  using Event = sdk::AnalyticsService::Event;
  EXPECT_EQ(sdk::AnalyticsService::Current().Events(), (std::vector<Event>{{"FirstUseCoin", {{"param_1", "Level_4"}}}}));
}

TEST_F(DirectorTest, AdFreeTakesTheBannerAwayOnEveryWalletChange) {
  Boot();
  Hollyfen::Wallet::Gain("coin", 5);
  // Without "adfree" a wallet change leaves the banner alone.
  EXPECT_EQ(Count(Hollyfen::AdsService::Calls(), "Stop"), 0);
  Hollyfen::Wallet::Gain("adfree", 1);
  Hollyfen::Wallet::Gain("coin", 5);
  // One call for gaining "adfree" itself and one for the coins after it: the director doesn't
  // remember that the banner has already gone.
  EXPECT_EQ(Count(Hollyfen::AdsService::Calls(), "Stop"), 2);
}

TEST_F(DirectorTest, PausingAndQuittingRebuildTheNotificationsResumingDoesNot) {
  Boot();
  engine::Engine& e = engine::Engine::Get();
  // Each step compares the running total: pausing adds one, resuming none, and the shutdown
  // reaches the director's quit and adds the second.
  e.SetApplicationPaused(true);
  EXPECT_EQ(scheduleRebuilds_, 1);
  e.SetApplicationPaused(false);
  EXPECT_EQ(scheduleRebuilds_, 1);
  e.Shutdown();
  EXPECT_EQ(scheduleRebuilds_, 2);
}

TEST_F(DirectorTest, TheWarmUpFillsTheLevelPoolOverEightFrames) {
  Boot();
  // Registered after the boot, since the boot itself doesn't fill this pool; only the warm-up asks
  // for the template.
  engine::Resources::RegisterTemplate("Level", [](engine::GameObject& root) { root.AddComponent<Hollyfen::HFRecycler>(); });
  Director* director = Director::Instance();
  // The routine runs up to its first wait inside this call, so the pool holds 5 before the first
  // frame.
  director->StartRoutine(director->CoWarmUpLevel());
  std::vector<size_t> sizes{Hollyfen::HFPool::Instance().PoolSize("Level")};
  for (int f = 0; f < 8; ++f) {
    engine::Engine::Get().Step(kStep);
    sizes.push_back(Hollyfen::HFPool::Instance().PoolSize("Level"));
  }
  // Seven frames bring the pool from 5 to 40. The eighth only ends the last wait, so the size
  // repeats and no routine is left running.
  EXPECT_EQ(sizes, (std::vector<size_t>{5, 10, 15, 20, 25, 30, 35, 40, 40}));
  EXPECT_EQ(director->RunningRoutineCount(), 0);
}

TEST_F(DirectorTest, TheDeviceDiagonalComesFromTheScreenAndItsDensity) {
  engine::Screen::SetResolution(640, 960);
  engine::Screen::SetDpi(0);  // unknown: the default density
  // The expected sides of 4 and 6 inches come from 640 and 960 pixels at 160 dots an inch, a
  // diagonal of about 7.2111.
  EXPECT_NEAR(Director::DeviceDiagonalSizeInInches(), std::sqrt(4.0f * 4.0f + 6.0f * 6.0f), 1e-4f);
}

}  // namespace
