#pragma once
// "EditScene", the level editor's screen: one package edited and one of its levels shown on the
// painter's board with its conditions on the panel. It checks a level before an update, writes the
// package's level list as JSON text files into the editor's level folder, writes the edited level into
// the loaded game data and the binary data file, and play-tests the shown level on the play screen.
// Alerts go through Platform::SystemAlert (a message box in the window).

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/level.h"
#include "data/package.h"
#include "editor/edit_ctrl.h"
#include "editor/edit_level_conditions.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "puzzle/bubble_handler.h"
#include "scene/handler_roles.h"

class EditSceneHandler : public engine::Component, public IGameScene {
 public:
  static constexpr std::string_view kName = "EditScene";
  static constexpr const char* kOk = "확인";

  // One palette button: the colour code and kind it picks; kKeep leaves the colour code as it was.
  static constexpr int32_t kKeep = -1;
  struct PaletteEntry {
    std::string_view handler;
    int32_t c;
    int32_t t;
  };
  static const std::array<PaletteEntry, 29> kPalette;

  using LevelList = std::vector<std::unique_ptr<Data::Level>>;

  // Authored.
  engine::Ref<engine::Camera> cam;
  engine::Ref<EditCtrl> editCtrl;
  engine::Ref<EditLevelConditions> conditions;
  engine::Ref<BubbleHandler> currentBubble;  // the palette's bubble
  engine::Ref<engine::GameObject> btn;
  engine::Ref<engine::Text> pickLabel;  // names the palette's bubble

  Data::Package* editPackage = nullptr;
  Data::Level* level = nullptr;

  EditSceneHandler();

  void DoDataExchange() override {}
  // {"currentPack": Package*, "currentLevel": Level*}
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override;
  void OnEscape();

  // Shows `level` on the board and its conditions on the panel.
  void ShowLevel();
  // The board and the panel as a new level (no key, num 0).
  std::unique_ptr<Data::Level> GetLevel() const;
  static int32_t GetStar1Score(const Data::Level& edited);
  // Every failing rule raises its alert; true when none fails.
  static bool IsValidLevel(const Data::Level& edited);
  void OnClickStarCheck();

  // type "add", "insert" or "update"; true when it wrote.
  bool Save(int32_t index, std::string_view type);
  bool DeleteLevel(int32_t index);
  bool ChangeLevel(int32_t index1, int32_t index2);
  bool CopyLevel(int32_t index1, int32_t index2);
  // The package file's levels; an empty list when it does not exist, none when it cannot be read.
  std::optional<LevelList> GetLevels() const;
  // The data root's package by its number (or its name); false, changing nothing, when there is none.
  bool LoadPackage(const std::string& packageName);

  // The panel's events.
  void OnLevelLoad(int32_t index);
  void OnDeleteLevel(int32_t index);
  void OnChangeLevel(int32_t index, int32_t index2);
  void OnNew(int32_t index);
  void OnAdd(int32_t index);
  void OnSaveLevel(int32_t index);
  void OnCopyLevel(int32_t index, int32_t index2);

  // The screen's controls.
  void OnSaveLvl();
  void OnClickPlay();
  void OnClickClear();
  void OnExitClick();
  // The palette button of that handler name ("OnClickRed"); false for a name not in the palette.
  bool OnClickPalette(std::string_view handler);

  // The palette button that picks the bubble (c, t), as "Ice" or "Chain (colour 2)".
  static std::string PickName(int32_t c, int32_t t);

  // Copies a level's data (key, num, bubbles, conditions, difficulty) into another.
  static void CopyInto(const Data::Level& from, Data::Level& to);

 private:
  void Subscribe();
  void Unsubscribe();
  void ShowPreview();
  // The package file after a change: renumbered and written back.
  bool WritePackageFile(LevelList& levels) const;
  bool WriteList(const std::string& path, LevelList& levels) const;
  // New and Insert: an empty board and the panel's first values, saved the given way, and the package
  // reloaded; false when any step did not happen.
  bool SaveNewLevel(int32_t index, std::string_view type);
  // Shows the level at that position of editPackage, when there is one.
  void ShowAt(int32_t position, std::string_view operation);
  // The level at that position of editPackage, or none (with the error logged).
  Data::Level* LevelAt(int32_t position, std::string_view operation) const;

  std::array<int, 8> tokens_{};
};
