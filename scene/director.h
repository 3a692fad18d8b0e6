#pragma once
// The boot component of the main engine scene "Play": when it wakes it starts the platform, sets up the
// screen manager, numbers the levels and resets the holiday state; when it starts it prepares
// notifications and sounds, unlocks the first level and enters the first screen. Afterwards it is the
// per-type singleton the screens ask for the main music, the holiday windows, the next Saturday and the
// last unlocked level, and it logs the two one-time coin events.

#include <array>
#include <string>
#include <string_view>

#include "engine/date_time.h"
#include "engine/routine.h"
#include "platform/singleton_component.h"
#include "engine/ref.h"
#include "scene/handler_roles.h"
#include "scene/text_mesh_ex.h"

namespace Hollyfen {
class InventoryItem;
}

class Director : public Hollyfen::SingletonComponent<Director>, public IDirector {
 public:
  static constexpr std::string_view holidayEventKey = "HOLLYDAY_EVENT";
  static constexpr std::string_view holidayYearKey = "HOLLYDAY_YEAR";
  static constexpr std::string_view firstRunTimeKey = "first_run_time";
  // Seconds without interstitials at the start of the first run.
  static constexpr float firstRunAdPause = 300;
  // The level balls of the map the director can warm the pool up with; the pool's settings list them.
  static constexpr std::string_view levelTemplate = "Level";
  static constexpr std::array<std::string_view, 1> poolTemplates = {levelTemplate};

  std::string bgmName = "bg_maintheme";

  // The number count-up on the director's own object, shared with the screens; set when it wakes.
  static inline engine::Ref<TextMeshEx> textMeshEx;

  // A counter kept for the play screens; 0 at every start.
  static inline int clearCount = 0;
  // Set by the map screens once the lucky spin has been opened in this run.
  static inline bool isOpenSpin = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Each package's index is its position; each level's number counts on over all packages from 0.
  static void InitLevelNumber();
  // Clears the holiday-pack flags once per holiday window (and when a window ends).
  static void ResetHoliday();
  static bool IsChristmas();
  static bool IsValentine();
  static bool IsHoliday();
  // The running window's bounds; 1970-01-01 00:00:00 outside both windows.
  static engine::DateTime GetHolidayStartDate();
  static engine::DateTime GetHolidayEndDate();
  static engine::DateTime GetChristmasStartDate();
  static engine::DateTime GetChristmasEndDate();
  static engine::DateTime GetValentineStartDate();
  static engine::DateTime GetValentineEndDate();
  // Today on a Saturday, else the coming Saturday (at midnight).
  static engine::DateTime GetNextSaturday();
  // The last unlocked level of the last unlocked package, counted from 1; 0 when there is none.
  static int GetLastLevelNumber();
  // "a.b.c" gives a x 10000 + b x 100 + c; -1 for a text without three whole numbers in front.
  static int GetVersionScore(std::string_view versionText);
  static float DeviceDiagonalSizeInInches();
  static void BannerCreate() {}
  // Hides the advert banner for good.
  static void BannerDestroy();

  // The main music on channel 0, or silence when music is switched off.
  void BGMSetting();
  void SetMaxChannelForClip();
  void DataMigration();
  // Over eight frames, one request a frame: the pool holds 5, 10, ..., 40 level balls.
  engine::Routine CoWarmUpLevel();
  // The wallet's change event: the banner goes with "adfree", and the first coin events are logged.
  void OnChangedItem(const Hollyfen::InventoryItem& item, int delta);

  static void ResetForTests();

 private:
  void EnterFirstScreen();
  int walletSubscription_ = 0;
};
