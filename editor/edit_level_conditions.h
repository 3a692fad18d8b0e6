#pragma once
// The editor's conditions panel: the shown level's move budget, colours, start colours, star
// thresholds and difficulty, the package file and level indices the designer types, and the level
// operations, each raising the event of its name for the screen to carry out. Its text fields (when
// the screen gives it some) show the values and are read back before each operation.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/input/multicast_event.h"
#include "engine/ref.h"
#include "engine/ui/input_field.h"

class EditLevelConditions : public engine::Component {
 public:
  int32_t levelIndex = 0;
  int32_t levelLength = 0;
  std::string packageName;
  int32_t move = 40;
  int32_t difficulty = 0;
  std::vector<int32_t> color{0, 1, 2, 3};  // Red, Green, Blue, Orange
  std::vector<int32_t> starCount{0, 0, 0};
  std::vector<int32_t> fixedBubble;
  // The second index of a swap or a copy, typed beside the first.
  int32_t levelIndex2 = 0;

  engine::MulticastEvent<int32_t> OnLevelLoad;
  engine::MulticastEvent<int32_t> OnDeleteLevel;
  engine::MulticastEvent<int32_t, int32_t> OnChangeLevel;
  engine::MulticastEvent<int32_t> OnNew;
  engine::MulticastEvent<int32_t> OnAdd;
  engine::MulticastEvent<int32_t> OnSaveLevel;
  engine::MulticastEvent<int32_t, int32_t> OnCopyLevel;
  engine::MulticastEvent<> OnStarCheck;

  // The panel's text fields, all optional.
  struct Fields {
    engine::Ref<engine::InputField> packageName, levelIndex, levelIndex2, move, difficulty, color, fixedBubble,
        starCount;
    engine::Ref<engine::InputField> levelLength;  // shown, not read
  } fields;

  // The values of a new level (the indices, the length and the package name stay).
  void Init();

  void LoadLevel();
  void DeleteLevel();
  void ChangeLevel();
  void New();
  void Add();
  void SaveLevel();
  void CopyLevel();
  void StarCheck();

  // Writes the values into the fields.
  void ShowValues();
  // Reads the fields back; a field that does not hold a number (or a list of numbers) keeps its value
  // and is shown again.
  void ReadValues();
  // True while one of the fields has the keyboard.
  bool IsTyping() const;

  // "0, 1, 2" and back; none when a part is not a whole number.
  static std::string ListText(const std::vector<int32_t>& values);
  static std::optional<std::vector<int32_t>> ParseList(const std::string& text);
  static std::optional<int32_t> ParseNumber(const std::string& text);
};
