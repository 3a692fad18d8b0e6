/*
 * Runs the level map: it picks the current package and level, keeps balls built around the package
 * in view and opens levels through the ready popup. Entering the scene makes the package items
 * once, settles the current level and starts the window routine, which then scrolls to that
 * level's ball. Later, scrolling into another package moves viewThemeIndex and restarts the
 * routine, as does an answer from the ready popup. `isEnter` holds scroll handling back until the
 * first positioning, and viewThemeIndexs records what is built across restarted runs.
 */
#include "screens/level_scene_handler.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/application.h"
#include "platform/debugger.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "screens/daily_popup.h"
#include "screens/exit_popup.h"

using engine::GameObject;
using Hollyfen::Debugger;

namespace {

// The current level's ball stands this high above the window's lower edge after entry.
constexpr float kEntryBallHeight = 9;
// A scroll by more than this slides the overlay's edges away.
constexpr float kScrollHideStep = 0.0001f;

Data::Root* Root() { return Data::DataContainer<Data::Root>::Data(); }

bool Belongs(const Data::Package* package, const Data::Level* level) {
  if (!package || !level) return false;
  return std::any_of(package->levels.begin(), package->levels.end(), [&](const auto& l) { return l.get() == level; });
}

// Reads one entry by key. any_cast needs the exact stored type, so a value of another type counts
// as absent, just like a missing key.
template <class T>
std::optional<T> Entry(const ParamDictionary& d, std::string_view key) {
  auto it = d.find(key);
  if (it == d.end()) return std::nullopt;
  if (const T* v = std::any_cast<T>(&it->second)) return *v;
  return std::nullopt;
}

}  // namespace

LevelSceneHandler::LevelSceneHandler() {
  RegisterHandlerMessages(this);
  RegisterMessage("OnEscape", [this](const std::any&) { OnEscape(); });
  RegisterMessage("OnClickLevel", [this](const std::any& param) {
    const auto* d = std::any_cast<ParamDictionary>(&param);
    std::optional<Data::Package*> package = d ? Entry<Data::Package*>(*d, "Package") : std::nullopt;
    std::optional<Data::Level*> level = d ? Entry<Data::Level*>(*d, "Level") : std::nullopt;
    // A missing entry becomes null, which OnClickLevel() refuses.
    OnClickLevel(package.value_or(nullptr), level.value_or(nullptr));
  });
}

void LevelSceneHandler::Awake() {
  if (xmasDeco) xmasDeco->SetActive(Director::IsChristmas());
  if (ScrollArea* area = scroll.get()) scrollToken_ = area->OnScroll.AddListener([this](ScrollArea* a) { OnScroll(a); });
}

void LevelSceneHandler::OnDestroy() {
  if (ScrollArea* area = scroll.get()) area->OnScroll.RemoveListener(scrollToken_);
}

// ----- the screen's messages -----

void LevelSceneHandler::OnEnterScene(const std::any&) {
  Scene::ClearHistory();
  if (levelCurtain) levelCurtain->SetActive(false);
  if (themeItems.empty()) MakeThemeItems();
  // Comes after MakeThemeItems(), whose Setup() may unlock the next package, so that a newly
  // unlocked one can be chosen.
  ChooseCurrent();
  // Read before viewThemeIndex moves: if this package falls outside the window, it is torn down a
  // frame later than the others.
  const int prev = viewThemeIndex;
  Data::Root* root = Root();
  viewThemeIndex = root && root->currentPackage ? root->currentPackage->index : 0;
  isEnter = true;
  UpdateThemeItems(prev);
  ShowDailyPopup();
  // The overlay joins the game with its own issue; until then the map stands alone.
  if (Scene::FindOverlay(kOverlay))
    Scene::ShowOverlay(std::string(kOverlay));
  else
    Debugger::Log("LevelSceneHandler : no \"" + std::string(kOverlay) + "\" to show");
}

void LevelSceneHandler::OnLeaveScene() {
  if (levelCurtain) levelCurtain->SetActive(false);
  if (Scene::FindOverlay(kOverlay)) Scene::CloseOverlay(std::string(kOverlay));
}

void LevelSceneHandler::OnEscape() {
  if (levelCurtain && levelCurtain->activeSelf()) return;
  Scene::QueuePopup(std::string(kExitPopup), {}, [](const std::any& result) {
    const auto* choice = std::any_cast<ExitPopupHandler::EXIT_RESULT>(&result);
    if (choice && *choice == ExitPopupHandler::EXIT_RESULT::QUIT) engine::Application::Quit();
  });
}

void LevelSceneHandler::OnClickLevel(Data::Package* package, Data::Level* level) {
  // A level the package does not hold would store progress under the wrong package.
  if (!Belongs(package, level)) {
    Debugger::LogError("LevelSceneHandler.OnClickLevel : no level of the package was given; nothing opens");
    return;
  }
  // Ball taps stop at locked levels without the cheat, but the OnClickLevel message arrives here
  // directly and unlocks what it names.
  if (package->record().locked) {
    package->record().locked = false;
    package->SaveContext();
  }
  if (level->record().locked) {
    level->record().locked = false;
    level->SaveContext();
  }
  if (Data::Root* root = Root()) {
    root->currentPackage = package;
    root->currentLevel = level;
  }
  // A Ref instead of `this`, since the popup may answer after the map is gone; the null check in
  // the callback relies on it.
  engine::Ref<LevelSceneHandler> self(this);
  Scene::QueuePopup(std::string(kReadyPopup), level, [self](const std::any& result) {
    if (const auto* d = std::any_cast<ParamDictionary>(&result); d && Entry<bool>(*d, "isPlay").value_or(false)) {
      const int addMoveCount = Entry<int>(*d, "addMoveCount").value_or(0);
      Scene::ChangeTo("PlayScene", ParamDictionary{{"isEdit", false}, {"addMoveCount", addMoveCount}});
    }
    // Passing the view as its own predecessor moves nothing; the window's balls are refreshed from
    // their records.
    if (LevelSceneHandler* map = self.get()) map->UpdateThemeItems(map->viewThemeIndex);
  });
}

void LevelSceneHandler::OnScroll(ScrollArea*) {
  ScrollArea* area = scroll.get();
  // Until the entry build has placed the view, scroll events are ignored, including any raised by
  // setting that position.
  if (isEnter || !area) return;
  const float value = area->Value();
  if (value == prevScrollValue) return;
  if (std::fabs(value - prevScrollValue) > kScrollHideStep)
    if (GameObject* overlay = Scene::FindOverlay(kOverlay); overlay && overlay->activeInHierarchy())
      overlay->SendMessage("HideOverlay", {}, engine::SendMessageOptions::RequireReceiver);
  if (GameObject* marker = curScrollPos.get()) {
    const float y = marker->transform().position().y;
    // A height between two packages' balls matches no item and keeps the former view.
    for (const auto& [index, item] : themeItems) {
      if (!item.Spans(y)) continue;
      if (index != viewThemeIndex) {
        const int old = viewThemeIndex;
        viewThemeIndex = index;
        UpdateThemeItems(old);
      }
      break;
    }
  }
  prevScrollValue = value;
}

// ----- building -----

void LevelSceneHandler::MakeThemeItems() {
  Data::Root* root = Root();
  ScrollArea* area = scroll.get();
  if (!root || !area) return;
  GameObject* contents = area->contentContainer.get();
  size_t total = 0;
  for (const auto& package : root->packages) {
    // operator[] creates the entry. The key is the package index, which the window routine treats
    // as a position from 0 to count - 1.
    themeItems[package->index].Setup(contents, package.get());
    total += package->levels.size();
  }
  const float padY = ThemeItem().padY;
  // Dividing as floats lets ceil() count a partly filled group: 140 levels give 24 groups, and 24
  // * 6.1 + 6 = 152.4.
  const float length = std::fabs(padY * std::ceil(static_cast<float>(total) / 6)) + 6;
  area->SetContentLength(length);
  if (scrollTop && scrollBottom)
    area->SetVisibleAreaLength(scrollTop->transform().position().y - scrollBottom->transform().position().y);
  if (comingsoon) comingsoon->transform().SetLocalPosition({0, length, -5});
}

void LevelSceneHandler::ChooseCurrent() {
  Data::Root* root = Root();
  if (!root || root->packages.empty()) return;
  if (!root->currentPackage) {
    Data::Package* chosen = nullptr;
    // There is no break, so the last unlocked package wins; the level below is chosen the same
    // way.
    for (const auto& package : root->packages)
      if (!package->record().locked) chosen = package.get();
    Debugger::Assert(chosen != nullptr, "LevelSceneHandler : no package is unlocked");
    root->currentPackage = chosen ? chosen : root->packages.front().get();
  }
  // Also when only the level is missing: the window is built around it.
  if (!root->currentLevel && !root->currentPackage->levels.empty()) {
    Data::Level* chosen = root->currentPackage->levels.front().get();
    for (const auto& level : root->currentPackage->levels)
      if (!level->record().locked) chosen = level.get();
    root->currentLevel = chosen;
  }
}

void LevelSceneHandler::UpdateThemeItems(int prevIndex) {
  // Two runs at once would both edit viewThemeIndexs and the same items.
  StopRoutine(updateRoutine_);
  updateRoutine_ = StartRoutine(CoUpdateThemeItems(prevIndex));
}

bool LevelSceneHandler::IsBuilt(int index) const {
  return std::find(viewThemeIndexs.begin(), viewThemeIndexs.end(), index) != viewThemeIndexs.end();
}

void LevelSceneHandler::MarkBuilt(int index) {
  if (!IsBuilt(index)) viewThemeIndexs.push_back(index);
}

void LevelSceneHandler::TearDown(int index) {
  if (auto it = themeItems.find(index); it != themeItems.end()) it->second.Release();
  std::erase(viewThemeIndexs, index);
}

engine::Routine LevelSceneHandler::CoUpdateThemeItems(int prevIndex) {
  Data::Root* root = Root();
  const int count = root ? static_cast<int>(root->packages.size()) : 0;
  if (count == 0 || themeItems.empty()) co_return;
  const int view = std::clamp(viewThemeIndex, 0, count - 1);
  // Of 7 packages, view 3 keeps 2 to 4, view 0 keeps 0 and 1, and view 6 keeps 5 and 6.
  const int low = std::max(0, view - 1), high = std::min(count - 1, view + 1);
  // Outside the window: torn down now, except the package viewed before, one frame later.
  std::optional<int> deferred;
  // Walks a copy because TearDown() erases from viewThemeIndexs. Going from package 5 to 2 with 4
  // to 6 built drops 4 and 6 now and 5 after the frame.
  for (int built : std::vector<int>(viewThemeIndexs)) {
    if (built >= low && built <= high) continue;
    if (built == prevIndex) deferred = built;
    else TearDown(built);
  }
  co_await engine::NextFrame{};
  // A run stopped during the wait leaves this package listed as built, so the next run finds it
  // again.
  if (deferred) TearDown(*deferred);

  // Packages are marked as their build begins, so a run stopped halfway leaves nothing untracked.
  const bool firstBuild = viewThemeIndexs.empty();
  // `num` is the level's place within its package; it decides from which end the balls are built.
  const int i = root->currentLevel ? root->currentLevel->num : 0;
  MarkBuilt(view);
  ThemeItem& inView = themeItems[view];
  // For a level near the package's end, balls are built from the last one down; near its start,
  // from the first one up. Levels 5 to 14 lie far from both ends, so the package is built without
  // pauses.
  if (i >= 15) co_await inView.CoUpdate(firstBuild, -1, 10);
  else if (i <= 4) co_await inView.CoUpdate(firstBuild, 1, 10);
  else co_await inView.CoUpdate(false, 1, 10);
  for (int index = low; index <= high; ++index) {
    if (index == view) continue;
    MarkBuilt(index);
    ThemeItem& item = themeItems[index];
    // A neighbour starts with the level next to the package in view. On a first build, the one the
    // current level is close to gets 10 balls before its first pause, otherwise 3.
    if (index > view) co_await item.CoUpdate(firstBuild, 1, i >= 15 ? 10 : 3);
    else co_await item.CoUpdate(firstBuild, -1, i <= 4 ? 10 : 3);
  }
  // Needs the balls built above. isEnter is cleared after the scroll, so the jump is not taken for
  // the player's.
  if (isEnter) {
    ScrollToCurrentLevel();
    isEnter = false;
  }
  co_await engine::NextFrame{};
}

void LevelSceneHandler::ScrollToCurrentLevel() {
  Data::Root* root = Root();
  ScrollArea* area = scroll.get();
  if (!root || !area || !root->currentPackage) return;
  auto it = themeItems.find(root->currentPackage->index);
  LevelHandler* ball = it == themeItems.end() ? nullptr : it->second.FindBall(root->currentLevel);
  if (!ball) return;
  const float range = area->ContentLength() - area->VisibleAreaLength();
  // With 152.4 of content, 20 visible and a ball at 75.2, this gives (75.2 - 9) / (152.4 - 20) =
  // 0.5. Content that fits the visible area stays at 0, which also avoids dividing by zero.
  area->SetValue(range > 0 ? (ball->transform().localPosition().y - kEntryBallHeight) / range : 0);
}

// ----- the daily reward -----

bool LevelSceneHandler::IsDailyRewardDue() {
  Data::Root* root = Root();
  // The first package needs at least five levels before index 4 may be read.
  if (!root || root->packages.empty() || root->packages.front()->levels.size() <= kDailyRewardLevel) return false;
  if (!root->packages.front()->levels[kDailyRewardLevel]->record().isClear) return false;
  return DailyPopupHandler::IsRewardDue();
}

bool LevelSceneHandler::ShowDailyPopup() {
  if (!IsDailyRewardDue()) return false;
  // A game built without the daily popup says so rather than queueing a name nobody answers.
  if (!Scene::FindPopup(kDailyPopup)) {
    Debugger::Log("LevelSceneHandler : the daily reward is due, but there is no \"" + std::string(kDailyPopup) + "\"");
    return false;
  }
  Scene::QueuePopup(std::string(kDailyPopup), {}, [](const std::any&) {});
  return true;
}
