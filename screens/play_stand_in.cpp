/*
 * Ties the level controller to the play screen. DoDataExchange fits the board, subscribes to the
 * controller and loads the data root's current level; from then on the controller's events start
 * play and rewrite the info line. The listener tokens are the state that Listen and StopListening
 * share, and leaving the screen unsubscribes before it empties the controller.
 */
#include "screens/play_stand_in.h"

#include <map>
#include <string>

#include "data/data_container.h"
#include "data/level.h"
#include "data/root.h"
#include "platform/hf_pool.h"
#include "platform/vantlog_helper.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/coordinate.h"
#include "scene/fernly_banner_anchor.h"
#include "scene/locale.h"

namespace {

// Replaces the first "{0}" only, and a text without one comes back unchanged: "{0} left" with 12
// gives "12 left".
std::string Format(std::string text, int32_t value) {
  const std::string::size_type at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}

Data::Level* CurrentLevel() {
  Data::Root* data = Data::DataContainer<Data::Root>::instance();
  return data ? data->currentLevel : nullptr;
}

}  // namespace

PlayStandIn::PlayStandIn() {
  RegisterHandlerMessages(this);
  RegisterTutorialMessage(this);
  RegisterMessage("OnClickPause", [this](const std::any&) { OnClickPause(); });
  RegisterMessage("OnEscape", [this](const std::any&) { OnEscape(); });
}

std::string PlayStandIn::OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

void PlayStandIn::FitBoard(engine::Vector2 screen) {
  constexpr float kRowsFree = 4;  // the bars above and below the board
  if (screen.x <= 0 || screen.y <= kRowsFree) return;
  // Rows of a hexagonal board lie 0.866 of a cell apart. With 11 columns and 16 rows, an 11 by 14
  // screen first gets a cell of 1, but 13.856 is more than the 10 units free, so the cell becomes
  // 10 / 13.856, about 0.72.
  float cell = screen.x / static_cast<float>(Coordinate::width);
  const float rows = static_cast<float>(Coordinate::height) * 0.866f;
  if (cell * rows > screen.y - kRowsFree) cell = (screen.y - kRowsFree) / rows;
  Coordinate::SetCellSize(cell);
}

void PlayStandIn::DoDataExchange() {
  FitBoard(FernlyBannerAnchor::GetScreenSize());
  // The wall stands half the board's width left of the centre, so it is placed after FitBoard: 11
  // columns of size 1 give x = -5.5.
  if (engine::GameObject* wall = leftLine.get())
    wall->transform().SetLocalPosition({-0.5f * static_cast<float>(Coordinate::width) * Coordinate::sizeX, 0, 0});
  PuzzleCtrl* pc = puzzle.get();
  Data::Level* level = CurrentLevel();
  if (!pc || !level) {
    if (info) info->SetText(std::string());
    return;
  }
  Listen();
  pc->LoadLevel(level, false, false);
  ShowMoves(level->boardCondition.moveCount);
}

void PlayStandIn::OnEnterScene(const std::any& param) {
  // The level is timed as the analytics stage; it ends unplayed when the screen is left.
  if (const Data::Level* level = CurrentLevel())
    VantlogHelper::startStageEvent("Level_" + std::to_string(level->levelNumber + 1));
  using Params = std::map<std::string, std::any>;
  // The pointer form of any_cast yields null for another type instead of throwing, so a scene
  // entered with other parameters adds no moves.
  const auto* params = std::any_cast<Params>(&param);
  if (!params || !puzzle || !puzzle->currentLevel) return;
  const auto it = params->find("addMoveCount");
  const int* add = it != params->end() ? std::any_cast<int>(&it->second) : nullptr;
  if (add && *add > 0) puzzle->InitAddMove(*add);
}

void PlayStandIn::OnLeaveScene() {
  if (!VantlogHelper::StageName().empty()) VantlogHelper::endStageEvent(false, -1);
  StopListening();
  if (PuzzleCtrl* pc = puzzle.get()) {
    pc->InitShooter();
    pc->InitClearBubbles();
    if (BubbleGrid* board = pc->grid.get()) board->Init();
  }
}

// Needs puzzle set, which DoDataExchange checks first. Without the StopListening a retry would
// leave two sets of listeners, and one ready board would call StartPlay twice.
void PlayStandIn::Listen() {
  StopListening();
  PuzzleCtrl& pc = *puzzle;
  readyToken_ = pc.onPuzzleReady.AddListener([this] { StartPlay(); });
  movesToken_ = pc.onRemainCount.AddListener([this](int32_t moves) { ShowMoves(moves); });
  failToken_ = pc.onPuzzleFail.AddListener([this] { ShowMoves(0); });
  clearToken_ = pc.onPuzzleClear.AddListener([this](const std::shared_ptr<ScoreInfo>&) { ShowMoves(0); });
}

void PlayStandIn::StopListening() {
  PuzzleCtrl* pc = puzzle.get();
  if (!pc) return;
  pc->onPuzzleReady.RemoveListener(readyToken_);
  pc->onRemainCount.RemoveListener(movesToken_);
  pc->onPuzzleFail.RemoveListener(failToken_);
  pc->onPuzzleClear.RemoveListener(clearToken_);
  readyToken_ = movesToken_ = failToken_ = clearToken_ = 0;
}

// levelNumber counts from 0 and is shown from 1, so 4 reads as 5.
void PlayStandIn::ShowMoves(int32_t moves) {
  engine::TextMesh* text = info.get();
  PuzzleCtrl* pc = puzzle.get();
  if (!text || !pc || !pc->currentLevel) return;
  text->SetText(Locale::GetString("level_prefix") + std::to_string(pc->currentLevel->levelNumber + 1) + "  -  " +
                OneLine(Format(Locale::GetString("ready_mission"), moves)));
}
