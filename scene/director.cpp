/*
 * Boots the game, then answers the screens' questions about dates, levels and versions. Awake
 * prepares the platform, the screen manager's settings, the level numbers and the holiday state;
 * Start relies on that work, subscribes to the wallet, opens the first level and picks the first
 * screen from that level's saved state. Helpers fetch the game data when they run, and a missing
 * root leads to a default or an early return. Holiday dates are compared at midnight, so the hour
 * of the day plays no part. After the boot, wallet changes, pausing and quitting drive the
 * remaining work.
 */
#include "scene/director.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/player_prefs.h"
#include "engine/render/screen.h"
#include "engine/time.h"
#include "platform/ads_service.h"
#include "platform/context.h"
#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "platform/hf_sound.h"
#include "platform/hf_sound_helper.h"
#include "platform/hf_tool.h"
#include "platform/invariant_text.h"
#include "platform/inventory_item.h"
#include "platform/platform.h"
#include "platform/platform_context.h"
#include "platform/vantlog_helper.h"
#include "platform/vantlog_light.h"
#include "platform/wallet.h"
#include "scene/notification_hooks.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "scene/scene_state.h"

using engine::DateTime;
using Hollyfen::Debugger;
using Hollyfen::Wallet;

namespace {

// Registered during static initialisation; the comma expression only gives the constant a value to
// hold.
const bool resetHooked = (engine::Engine::AddResetHook([] { Director::ResetForTests(); }), true);

struct VoiceCap {
  const char* clip;
  int voices;
};

// SetMaxChannelForClip applies the rows from top to bottom, and the director's test compares both
// their order and their numbers.
constexpr VoiceCap kVoiceCaps[] = {
    {"bubble_pop1", 20},   {"bubble_fall", 3},    {"54_common fill", 3}, {"clear_bubbles1", 2},
    {"clear_bubbles2", 2}, {"clear_bubbles3", 2}, {"clear_bubbles4", 2}, {"clear_bubbles5", 2},
    {"clear_bubbles6", 2}, {"common_getcoin", 5}, {"reward_get", 1},     {"bubble_magic", 8},
};

// Holiday windows: local calendar dates of the current year, both bounds included.
struct Window {
  // Both bounds get the same year, so a window has to start and end within one calendar year.
  int fromMonth, fromDay, toMonth, toDay;
};
constexpr Window kChristmas{11, 25, 12, 26};
constexpr Window kValentine{1, 15, 2, 15};

DateTime Today() { return engine::WallClock::Now().Date(); }
DateTime WindowStart(const Window& w) { return DateTime(Today().Year(), w.fromMonth, w.fromDay); }
DateTime WindowEnd(const Window& w) { return DateTime(Today().Year(), w.toMonth, w.toDay); }
// Today carries no time of day, so 26 December at 23:30 still equals the Christmas end date and
// counts as inside.
bool Contains(const Window& w) {
  const DateTime today = Today();
  return today >= WindowStart(w) && today <= WindowEnd(w);
}
DateTime Epoch() { return DateTime(1970, 1, 1); }

Data::Root* Root() { return Data::DataContainer<Data::Root>::Data(); }

// The pointer is borrowed, the root stays the owner; an empty list and an empty first slot both
// give null.
Data::Package* FirstPackage(Data::Root* root) {
  return root && !root->packages.empty() ? root->packages.front().get() : nullptr;
}

Data::Level* FirstLevel(Data::Package* package) {
  return package && !package->levels.empty() ? package->levels.front().get() : nullptr;
}

std::string LevelTag(int number) { return "Level_" + std::to_string(number); }

// A whole number over the whole text, or none.
std::optional<int> WholeNumber(std::string_view text) {
  // A minus sign is accepted, but a plus sign, a space or a value beyond int is not; "3b" fails
  // because parsing stops before the end.
  int value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

// ----- start-up -----

void Director::Awake() {
  (void)resetHooked;
  SingletonComponent<Director>::Awake();
  // Leaving here keeps a duplicate from running the platform set-up again and from replacing the
  // shared count-up.
  if (!IsValid()) return;  // a second director: it destroys itself
  engine::Input::SetMultiTouchEnabled(false);
  Hollyfen::Platform::Init();
  Scene::SetTransitionName("Delay");
  Scene::SetSceneChangeTime(0.6f);
  Scene::SetEnableAndroidEscapeEvent(true);
  // The target of 60 frames a second is the game loop's own: it never runs faster.
  InitLevelNumber();
  Hollyfen::AdsService::InitRewardVideo();
  textMeshEx = GetComponent<TextMeshEx>();
  ResetHoliday();
}

void Director::Start() {
  // The same check as in Awake, so a duplicate neither subscribes to the wallet nor changes the
  // screen.
  if (!IsValid()) return;
  NotificationHooks::InitScheduler();
  clearCount = 0;
  isOpenSpin = false;
  SetMaxChannelForClip();
  VantlogLight::logEvent("LoadCompleteTime",
                         {Hollyfen::InvariantText::Float(engine::Time::realtimeSinceStartup()), "OUT"});
  // The callback captures this director, so the id is kept for OnDestroy to remove it before the
  // object is gone.
  walletSubscription_ = Wallet::itemChangedCallback.Add(
      [this](const Hollyfen::InventoryItem& item, int delta) { OnChangedItem(item, delta); });

  Data::Root* root = Root();
  if (Data::UserData* user = root ? root->userdata.get() : nullptr; user && !user->record().isFirstPlay) {
    user->record().isFirstPlay = true;
    user->SaveContext();
  }
  Data::Package* package = FirstPackage(root);
  // The package's lock guards the whole block: once the package is open, later starts leave the
  // first level's lock as it is stored.
  if (package && package->record().locked) {
    package->record().locked = false;
    package->SaveContext();
    if (Data::Level* level = FirstLevel(package)) {
      level->record().locked = false;
      level->SaveContext();
    }
  }
  EnterFirstScreen();

  // The platform decides the first run once per installation, so both happen once.
  const Hollyfen::PlatformContext* platform = Hollyfen::Context::HFPlatform.get();
  // Without a platform context the start counts as a later run: no pause for the ads and no time
  // stamp.
  const bool firstRun = platform && platform->isFirstRun;
  if (firstRun && !scene_detail::HoldsAdFree()) Hollyfen::AdsService::SkipInterstitial(firstRunAdPause);
  if (firstRun) {
    engine::PlayerPrefs::SetString(firstRunTimeKey, engine::WallClock::UtcNow().ToString());
    engine::PlayerPrefs::Save();
  }
}

void Director::EnterFirstScreen() {
  Data::Root* root = Root();
  Data::Package* package = FirstPackage(root);
  Data::Level* level = FirstLevel(package);
  if (!level) Debugger::LogError("Director : the game data has no first level; the level map comes first");
  // A missing level takes the same way as a cleared one, and the null test must stay in front of
  // the record read.
  if (!level || level->record().isClear) {
    BGMSetting();
    Scene::ChangeTo("LevelScene", LevelSceneParam{false, false});
    return;
  }
  // The selection is set before the change is requested, because the parameters don't name a
  // level. The root can't be null here, as the level was reached through it.
  root->currentPackage = package;
  root->currentLevel = level;
  Scene::ChangeTo("PlayScene", ParamDictionary{{"isEdit", false}, {"addMoveCount", 0}});
}

void Director::OnDestroy() {
  Wallet::itemChangedCallback.Remove(walletSubscription_);
  walletSubscription_ = 0;
}

void Director::OnApplicationPause(bool paused) {
  if (paused) NotificationHooks::RegisterAlarm();
}

void Director::OnApplicationQuit() {
  NotificationHooks::RegisterAlarm();
  SingletonComponent<Director>::OnApplicationQuit();
}

// ----- data -----

void Director::InitLevelNumber() {
  if (Data::Root* root = Root()) root->NumberLevels();
}

// Searches from the back, and the last unlocked package alone decides. If packages 0 and 1 are
// open but package 1 has no open level, the answer is 0, whatever package 0 holds.
int Director::GetLastLevelNumber() {
  Data::Root* root = Root();
  if (!root) return 0;
  for (auto p = root->packages.rbegin(); p != root->packages.rend(); ++p) {
    if (!*p || (*p)->record().locked) continue;
    for (auto l = (*p)->levels.rbegin(); l != (*p)->levels.rend(); ++l)
      if (*l && !(*l)->record().locked) return (*l)->levelNumber + 1;
    return 0;
  }
  return 0;
}

void Director::DataMigration() { ResetHoliday(); }

// ----- holidays and dates -----

bool Director::IsChristmas() { return Contains(kChristmas); }
bool Director::IsValentine() { return Contains(kValentine); }
bool Director::IsHoliday() { return IsChristmas() || IsValentine(); }

// These four give this year's bounds whether or not the window is running.
DateTime Director::GetChristmasStartDate() { return WindowStart(kChristmas); }
DateTime Director::GetChristmasEndDate() { return WindowEnd(kChristmas); }
DateTime Director::GetValentineStartDate() { return WindowStart(kValentine); }
DateTime Director::GetValentineEndDate() { return WindowEnd(kValentine); }

DateTime Director::GetHolidayStartDate() {
  if (IsChristmas()) return GetChristmasStartDate();
  if (IsValentine()) return GetValentineStartDate();
  return Epoch();
}

DateTime Director::GetHolidayEndDate() {
  if (IsChristmas()) return GetChristmasEndDate();
  if (IsValentine()) return GetValentineEndDate();
  return Epoch();
}

// The stored tag names the year and window last handled: "2024c" at Christmas, "2024v" around
// Valentine's Day, "2024" outside both. A different tag clears the pack flags; the same tag
// changes nothing.
void Director::ResetHoliday() {
  using engine::PlayerPrefs;
  // Comes before the data check, so the key goes even when there is no user record.
  if (PlayerPrefs::HasKey(holidayYearKey)) PlayerPrefs::DeleteKey(holidayYearKey);
  Data::Root* root = Root();
  Data::UserData* user = root ? root->userdata.get() : nullptr;
  if (!user) return;  // no data: there is no record to clear
  std::string tag = std::to_string(Today().Year());
  if (IsChristmas()) tag += "c";
  else if (IsValentine()) tag += "v";
  if (PlayerPrefs::GetString(holidayEventKey, "") == tag) return;
  user->record().isOpendHolidayPack = false;
  user->record().isBuyHolidayPack = false;
  user->SaveContext();
  // Written after the flags: a run that ends before this point finds the old tag next time and
  // simply clears again.
  PlayerPrefs::SetString(holidayEventKey, tag);
  PlayerPrefs::Save();
}

DateTime Director::GetNextSaturday() {
  const DateTime today = Today();
  const int weekday = static_cast<int>(today.DayOfWeek());  // Sunday 0 .. Saturday 6
  // Adds 0 to 6 days: Sunday gives 6 - 0 = 6, Wednesday 6 - 3 = 3, Saturday 0.
  return today.AddDays(static_cast<int>(engine::DayOfWeek::Saturday) - weekday);
}

// Splits at the dots and weighs the first three parts: "2.10.5" gives 20000 + 1000 + 5 = 21005.
// Scores sort like versions as long as the second and third part stay between 0 and 99.
int Director::GetVersionScore(std::string_view versionText) {
  std::vector<std::string_view> parts;
  // Neighbouring dots yield an empty part, which WholeNumber then refuses, so "1..3" ends as -1.
  for (size_t from = 0;;) {
    const size_t dot = versionText.find('.', from);
    parts.push_back(versionText.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from));
    if (dot == std::string_view::npos) break;
    from = dot + 1;
  }
  // Further parts are ignored, even if they aren't numbers: "1.2.3.x" gives 10203.
  if (parts.size() < 3) return -1;
  const std::optional<int> a = WholeNumber(parts[0]), b = WholeNumber(parts[1]), c = WholeNumber(parts[2]);
  if (!a || !b || !c) return -1;
  // Wraps as the 32-bit sum would, instead of overflowing.
  const int64_t score = int64_t{*a} * 10000 + int64_t{*b} * 100 + *c;
  return static_cast<int32_t>(static_cast<uint32_t>(score));
}

float Director::DeviceDiagonalSizeInInches() {
  const float dpi = Hollyfen::HFTool::GetScreenDPI();
  // Pixels over density give inches: 640 x 960 at 160 dots an inch is 4 x 6, a diagonal of about
  // 7.21.
  const float w = static_cast<float>(engine::Screen::width()) / dpi;
  const float h = static_cast<float>(engine::Screen::height()) / dpi;
  const float inches = std::sqrt(w * w + h * h);
  Debugger::Log("Getting device inches: " + Hollyfen::InvariantText::Float(inches));
  return inches;
}

// ----- ads, sound, pool -----

void Director::BannerDestroy() { Hollyfen::AdsService::Stop(); }

void Director::BGMSetting() {
  using Hollyfen::HFSoundHelper;
  if (!HFSoundHelper::EnableBGM())
    HFSoundHelper::StopBGM(0, true, 0.5f);
  else if (!HFSoundHelper::IsPlaying(bgmName))
    HFSoundHelper::PlayBGM(bgmName, 0, true, true);
}

void Director::SetMaxChannelForClip() {
  Hollyfen::HFSound::Instance()->warnOnSkip = false;
  for (const VoiceCap& cap : kVoiceCaps) Hollyfen::HFSoundHelper::SetMaxChannelForClip(cap.clip, cap.voices);
}

engine::Routine Director::CoWarmUpLevel() {
  for (int count = 5; count <= 40; count += 5) {
    // The count is the size to reach, not the number to add, so each request adds at most five to
    // the one before.
    Hollyfen::HFPool::WarmUpItem(levelTemplate, count);
    co_await engine::NextFrame{};
  }
}

// ----- coin events -----

void Director::OnChangedItem(const Hollyfen::InventoryItem& item, int delta) {
  // Stands before the coin filter, so a change of whatever item takes the banner away once
  // "adfree" is held.
  if (scene_detail::HoldsAdFree()) BannerDestroy();
  if (item.id != "coin" || delta >= 0) return;
  Data::Root* root = Root();
  Data::UserData* user = root ? root->userdata.get() : nullptr;
  if (!user) return;
  Data::UserDataRecord& record = user->record();
  // The count is taken after the change: spending 70 out of 160 gives 90 here.
  const int coins = Wallet::GetItemCount("coin");
  // Exactly 100 coins is not yet poor. The two events are independent, so a single spend can log
  // both.
  if (record.isFirstCoinPoor && coins < 100) {
    VantlogHelper::logEvent("FirstCoinPoor", {LevelTag(GetLastLevelNumber()), std::to_string(coins)});
    record.isFirstCoinPoor = false;
    user->SaveContext();
  }
  if (record.isFirstUseCoin) {
    // Level numbers count from 0, hence the + 1; GetLastLevelNumber already counts from 1.
    const int level = root->currentLevel ? root->currentLevel->levelNumber + 1 : GetLastLevelNumber();
    VantlogHelper::logEvent("FirstUseCoin", {LevelTag(level)});
    record.isFirstUseCoin = false;
    user->SaveContext();
  }
}

// These are static members and outlive a director, so the engine's reset hook puts them back
// between tests.
void Director::ResetForTests() {
  textMeshEx = nullptr;
  clearCount = 0;
  isOpenSpin = false;
}
