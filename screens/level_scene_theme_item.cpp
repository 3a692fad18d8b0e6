// LevelSceneHandler::ThemeItem: one package's balls and road on the map.
#include <algorithm>
#include <optional>

#include "data/data_container.h"
#include "data/root.h"
#include "platform/hf_pool.h"
#include "screens/level_scene_handler.h"

using engine::GameObject;
using engine::Vector3;
using Hollyfen::HFPool;

// Binds the package, then unlocks it and its first level if the package before it is cleared. The
// first package has no predecessor and returns early, with both fields already set. Since a
// package that is already unlocked returns too, repeated calls save nothing again.
void LevelSceneHandler::ThemeItem::Setup(GameObject* container, Data::Package* package) {
  contents = container;
  theme = package;
  Data::Root* root = Data::DataContainer<Data::Root>::Data();
  if (!root || !package || package->index <= 0 || package->index >= static_cast<int>(root->packages.size())) return;
  Data::Package& before = *root->packages[static_cast<size_t>(package->index - 1)];
  if (!before.record().isClear || !package->record().locked) return;
  package->record().locked = false;
  package->SaveContext();
  if (!package->levels.empty()) {
    package->levels.front()->record().locked = false;
    package->levels.front()->SaveContext();
  }
}

// Levels are numbered through all packages, so packages stack without an offset of their own.
// Level 20 takes slot 20 % 6 = 2, raised by 20 / 6 = 3 groups, or 18.3 units at a padY of 6.1.
Vector3 LevelSceneHandler::ThemeItem::BallPosition(int levelNumber) const {
  return levelPositions[static_cast<size_t>(levelNumber % 6)] + Vector3{0, padY * static_cast<float>(levelNumber / 6), 0};
}

// Reuses the road piece at index used before asking the pool for another, and advances used only
// once a piece is in place.
void LevelSceneHandler::ThemeItem::PlaceLine(size_t& used, Vector3 ball) {
  GameObject* line = used < levelLines.size() ? levelLines[used].get() : nullptr;
  if (!line) {
    line = HFPool::GetItem(kLineTemplateName, contents.get());
    if (!line) return;
    if (used < levelLines.size()) levelLines[used] = line;
    else levelLines.emplace_back(line);
  }
  ++used;
  line->transform().SetLocalPosition({0, ball.y - kLineBelow, ball.z + kLineBehind});
  line->transform().SetLocalScale(1);
}

// Fills the slots in build order, so slot 0 holds the last level when direction is negative. Balls
// already present are repositioned and given their data again, which lets a second run refresh the
// map without taking more from the pool.
engine::Routine LevelSceneHandler::ThemeItem::CoUpdate(bool isWait, int direction, int waitCount) {
  Data::Package* package = theme;
  if (!package) co_return;
  const int count = static_cast<int>(package->levels.size());
  size_t lines = 0;
  std::optional<float> topLine;  // the highest road placed
  for (int k = 0; k < count; ++k) {
    Data::Level* level = package->levels[static_cast<size_t>(direction >= 0 ? k : count - 1 - k)].get();
    LevelHandler* ball = k < static_cast<int>(levelItems.size()) ? levelItems[static_cast<size_t>(k)].get() : nullptr;
    if (!ball) {
      // Only a missing ball can cause a pause. Starting from 10, the pause at k = 10 raises
      // waitCount to 13, so the next ones fall at 13, 16 and 19.
      if (isWait && k > 0 && waitCount > 0 && k % waitCount == 0) {
        co_await engine::NextFrame{};
        waitCount += 3;
      }
      ball = HFPool::GetItem<LevelHandler>(LevelHandler::kTemplateName, contents.get());
      if (!ball) co_return;
      if (k < static_cast<int>(levelItems.size())) levelItems[static_cast<size_t>(k)] = ball;
      else levelItems.emplace_back(ball);
    }
    const Vector3 at = BallPosition(level->levelNumber);
    ball->transform().SetLocalPosition(at);
    ball->transform().SetLocalScale(1);
    ball->SetData(package, level);
    if (level->levelNumber % 6 == 0) {
      PlaceLine(lines, at);
      // Building downwards meets the highest group first, so the maximum is kept rather than the
      // latest value.
      topLine = std::max(topLine.value_or(at.y), at.y);
    }
  }
  // The road goes on above the last package, up to the sign of what is coming.
  Data::Root* root = Data::DataContainer<Data::Root>::Data();
  if (root && !root->packages.empty() && root->packages.back().get() == package && topLine)
    PlaceLine(lines, {0, *topLine + padY, levelPositions[0].z});
}

void LevelSceneHandler::ThemeItem::Release() {
  for (const engine::Ref<LevelHandler>& ball : levelItems)
    if (LevelHandler* b = ball.get()) HFPool::Abandon(b->gameObject());
  for (const engine::Ref<GameObject>& line : levelLines)
    if (GameObject* l = line.get()) HFPool::Abandon(l);
  // Emptying the lists makes the next CoUpdate fetch from the pool again; theme and contents stay
  // set for it.
  levelItems.clear();
  levelLines.clear();
}

bool LevelSceneHandler::ThemeItem::Spans(float worldY) const {
  const LevelHandler* first = levelItems.empty() ? nullptr : levelItems.front().get();
  const LevelHandler* last = levelItems.empty() ? nullptr : levelItems.back().get();
  if (!first || !last) return false;
  const float a = first->transform().position().y, b = last->transform().position().y;
  // The first slot is the upper end after a downward build, hence the min and max. During a paused
  // build the span covers only the balls placed so far.
  return worldY >= std::min(a, b) && worldY <= std::max(a, b);
}

// Compares level addresses, and gives null while the level's ball is not built or after Release.
LevelHandler* LevelSceneHandler::ThemeItem::FindBall(const Data::Level* level) const {
  for (const engine::Ref<LevelHandler>& ball : levelItems)
    if (LevelHandler* b = ball.get(); b && b->level == level) return b;
  return nullptr;
}
