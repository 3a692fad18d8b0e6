#pragma once
// The level map, screen "LevelScene": a vertical scroll of level balls, package after package, each
// group of six levels on a stretch of dotted road. Only the packages around the one in view have balls:
// a window of at most three packages is built and torn down as the player scrolls, with balls and road
// taken from the pool; the first build of a run spreads the balls over several frames, those near the
// current level first. Tapping a ball opens the ready popup, whose play result starts "PlayScene". On
// entry the map queues the daily reward when it is due and shows the map overlay; the back key offers
// to quit the game.

#include <any>
#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "scene/handler_roles.h"
#include "scene/scroll_area.h"
#include "screens/level_handler.h"

namespace Data {
class Level;
class Package;
}  // namespace Data

class LevelSceneHandler : public engine::Component, public IGameScene {
 public:
  static constexpr std::string_view kLineTemplateName = "LevelLine";
  static constexpr std::string_view kReadyPopup = "ReadyPopup";
  static constexpr std::string_view kDailyPopup = "DailyPopup";
  static constexpr std::string_view kExitPopup = "ExitPopup";
  static constexpr std::string_view kOverlay = "SettingOverlay";
  // The level whose clear opens the daily reward: the fifth of the first package.
  static constexpr int kDailyRewardLevel = 4;

  // One package's part of the map.
  class ThemeItem {
   public:
    Data::Package* theme = nullptr;
    engine::Ref<engine::GameObject> contents;
    std::vector<engine::Ref<LevelHandler>> levelItems;  // in build order
    std::vector<engine::Ref<engine::GameObject>> levelLines;
    std::array<engine::Vector3, 6> levelPositions = {{{-2.06f, 4.07f, -2},
                                                      {1.0f, 4.07f, -2},
                                                      {3.74f, 5.5f, -2},
                                                      {1.64f, 7.13f, -2},
                                                      {-1.22f, 7.13f, -2},
                                                      {-3.87f, 8.32f, -2}}};
    float padY = 6.1f;  // the height of one group of six levels
    // The road under a group's first ball stands this far below and behind it.
    static constexpr float kLineBelow = 0.95f;
    static constexpr float kLineBehind = 0.2f;

    // Unlocks the package and its first level (both saved) when the package before it is cleared.
    void Setup(engine::GameObject* contents, Data::Package* package);
    // Builds or refreshes the package's balls: from its first level upward for a direction of 0 or
    // more, from its last level downward otherwise. With `isWait`, pauses one frame before the new ball
    // at build position k > 0 when k is a multiple of `waitCount`, which then grows by 3.
    engine::Routine CoUpdate(bool isWait, int direction, int waitCount);
    // Balls and road back to the pool.
    void Release();
    // Where the ball of the level with this running number stands in the content.
    engine::Vector3 BallPosition(int levelNumber) const;
    // Whether the world height lies between the heights of the first and the last ball built.
    bool Spans(float worldY) const;
    // The ball built for the level, or none.
    LevelHandler* FindBall(const Data::Level* level) const;

   private:
    // The road under the ball at this height (reused in build order).
    void PlaceLine(size_t& used, engine::Vector3 ball);
  };

  // Screen state.
  bool isEnter = true;
  int viewThemeIndex = 0;
  std::vector<int> viewThemeIndexs;
  std::map<int, ThemeItem> themeItems;
  float prevScrollValue = 0;

  // Bound by the template.
  engine::Ref<ScrollArea> scroll;
  engine::Ref<engine::GameObject> levelCurtain;
  engine::Ref<engine::GameObject> scrollTop;
  engine::Ref<engine::GameObject> scrollBottom;
  engine::Ref<engine::GameObject> comingsoon;
  engine::Ref<engine::GameObject> curScrollPos;
  engine::Ref<engine::GameObject> xmasDeco;

  LevelSceneHandler();

  void Awake() override;
  void OnDestroy() override;

  void DoDataExchange() override {}
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override;
  void OnEscape();
  // Opens the level: unlocks its package and itself (saved) when locked, makes them current and queues
  // the ready popup. A level that is not one of the package's is refused (logged).
  void OnClickLevel(Data::Package* package, Data::Level* level);
  void OnScroll(ScrollArea* area);

  // Once a run: one entry per package, the scroll's lengths and the sign above the last package.
  void MakeThemeItems();
  // The window of built packages around viewThemeIndex; `prevIndex` is the package viewed before.
  engine::Routine CoUpdateThemeItems(int prevIndex);
  // Runs the window routine, stopping one still running (the new run covers what it left).
  void UpdateThemeItems(int prevIndex);
  // Queues the daily reward popup when it is due; true when it did.
  bool ShowDailyPopup();
  // The daily rule: the fifth level of the first package cleared, a day of the week still unclaimed,
  // and no claim yet today ("REWARD_TIME" "NONE", unreadable, or of an earlier day).
  static bool IsDailyRewardDue();

 private:
  void ChooseCurrent();
  void TearDown(int index);
  void ScrollToCurrentLevel();
  bool IsBuilt(int index) const;
  void MarkBuilt(int index);

  engine::RoutineHandle updateRoutine_;
  engine::MulticastEvent<ScrollArea*>::Token scrollToken_ = 0;
};
