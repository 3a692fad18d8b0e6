// The editor screen's checks and its level files: validation, the star check, and the saves and
// changes of a package's level list in the editor's level folder.
#include <algorithm>
#include <string>
#include <utility>

#include "data/data_container.h"
#include "data/json/json.h"
#include "data/root.h"
#include "editor/edit_scene_handler.h"
#include "editor/level_folder.h"
#include "platform/debugger.h"
#include "platform/platform.h"
#include "puzzle/bubble_color.h"
#include "puzzle/bubble_type.h"
#include "puzzle/color_code.h"

using Hollyfen::Debugger;

namespace {

// Shows one button, since the second button's text is empty, and drops the answer because there is
// nothing to choose.
void Alert(const std::string& title, const std::string& message) {
  Hollyfen::Platform::SystemAlert(title, message, EditSceneHandler::kOk, "", [](bool) {});
}

// Replaces the first {0} and then the first {1}; a text without {1} leaves b unused. The second
// search runs over the text with a already in it, so a must not contain "{1}" itself. "{0}개의 아기"
// with "2" becomes "2개의 아기".
std::string Filled(std::string text, const std::string& a, const std::string& b = "") {
  if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, a);
  if (size_t at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, b);
  return text;
}

// The code is the index into kNames, so the names must stay in code order: 2 is Blue, 5 is Sky.
// Other codes are written as numbers, 7 as "7".
std::string ColorName(int32_t code) {
  static constexpr const char* kNames[] = {"Red", "Green", "Blue", "Orange", "Pink", "Sky"};
  return ColorCode::IsSingle(code) ? kNames[code] : std::to_string(code);
}

bool InList(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps num equal to the position in the list. An empty slot is skipped but still takes up its
// number.
void Renumber(EditSceneHandler::LevelList& levels) {
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i]) levels[i]->num = static_cast<int32_t>(i);
}

// An empty list has no valid index. The end position is refused as well, so Save's insert, which
// allows it, has its own test.
bool InRange(int32_t index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

// A separate level holding the same data.
std::unique_ptr<Data::Level> Copy(const Data::Level& from) {
  // CopyInto carries num over too; WriteList renumbers the list before it is written, so the copy
  // ends up with the number of its new place.
  auto copy = std::make_unique<Data::Level>();
  EditSceneHandler::CopyInto(from, *copy);
  return copy;
}

}  // namespace

// Gathers the board's colours and counts in one pass, then tests the rules one after another. Save
// calls this for an update, not for an add or insert, so unfinished levels can still be stored.
bool EditSceneHandler::IsValidLevel(const Data::Level& edited) {
  // Distinct colours in order of first appearance, which is also the order of the alerts for
  // missing colours.
  std::vector<int32_t> boardColors;
  int32_t babies = 0, wolves = 0, carrots = 0;
  auto addColor = [&](int32_t c) {
    if (!InList(boardColors, c)) boardColors.push_back(c);
  };
  for (const Data::Bubble& b : edited.bubbles) {
    // A normal bubble's code of 10 or more counts as its tens digit, so 20 and 21 are both colour
    // 2. Random codes are left out first, or 99 would count as colour 9.
    if (b.t == Code(BubbleType::Normal) && !ColorCode::IsRandom(b.c)) addColor(b.c < 10 ? b.c : b.c / 10);
    // Ghosts and babies add their colour code undivided, unlike normal bubbles.
    if ((b.t == Code(BubbleType::GhostEnable) || b.t == Code(BubbleType::GhostDisable) ||
         b.t == Code(BubbleType::Baby)) &&
        !ColorCode::IsRandom(b.c))
      addColor(b.c);
    babies += b.t == Code(BubbleType::Baby);
    wolves += b.t == Code(BubbleType::Wolf);
    carrots += b.t == Code(BubbleType::Carrot);
  }
  const std::vector<int32_t>& color = edited.boardCondition.color;
  bool valid = true;
  // Notes the failure without returning, so the remaining rules still run and raise their own
  // alerts.
  auto fail = [&](const std::string& title, const std::string& message) {
    Alert(title, message);
    valid = false;
  };
  if (edited.bubbles.empty()) fail("보드", "보드에 버블이 존재하지 않음.");
  // Looks for color[i] among the entries before it; reaching the end of that prefix means it is
  // new. For {1, 0, 1, 0} the second 1, at i = 2, raises the alert, and the break keeps the second
  // 0 from raising another.
  for (size_t i = 1; i < color.size(); ++i) {
    if (std::find(color.begin(), color.begin() + static_cast<std::ptrdiff_t>(i), color[i]) ==
        color.begin() + static_cast<std::ptrdiff_t>(i))
      continue;
    fail("컬러 중복", "설정에 컬러값 중복.");
    break;
  }
  if (babies > 0) fail("모든 버블 터트리기", Filled("{0}개의 아기가 존재한다.", std::to_string(babies)));
  if (wolves > 0) fail("모든 버블 터트리기", Filled("{0}개의 늑대가 존재한다.", std::to_string(wolves)));
  if (carrots > 0) fail("모든 버블 터트리기", Filled("{0}개의 당근이 존재한다.", std::to_string(carrots)));
  // Fewer colours on the board than set is allowed. Three against two fails here, and the loop
  // below then names the ones that are not set.
  if (boardColors.size() > color.size())
    fail("색상지정오류", Filled("보드에 컬러종류가 {0}개 존재하고, 설정에는 {1}개로 되어있다.",
                                std::to_string(boardColors.size()), std::to_string(color.size())));
  for (int32_t c : boardColors)
    if (!InList(color, c)) fail("존재하지 않음", Filled("보드에 {0} 컬러가 존재.", ColorName(c)));
  return valid;
}

void EditSceneHandler::OnClickStarCheck() {
  std::string list;
  if (editPackage) {
    int number = 0;
    for (const auto& l : editPackage->levels) {
      // Counted before the null test, so the number matches the level's place in the package.
      ++number;
      if (!l) continue;
      const std::vector<int32_t>& stars = l->boardCondition.starScore;
      // A level without thresholds passes; otherwise there must be exactly three, each at least 1.
      const bool belowOne = std::any_of(stars.begin(), stars.end(), [](int32_t s) { return s < 1; });
      if (!stars.empty() && (stars.size() != 3 || belowOne)) list += std::to_string(number) + ", ";
    }
  }
  Debugger::Log("NotValid Level : " + list);
}

// The two empty-handed results differ: an empty list lets a save create the file, while nullopt
// tells the caller to stop without writing.
std::optional<EditSceneHandler::LevelList> EditSceneHandler::GetLevels() const {
  const std::string packageName = conditions ? conditions->packageName : std::string();
  std::string why;
  // Called for its check of the name alone; the path is not needed for reading. Without a panel
  // the name is empty and is refused.
  if (!LevelFolder::PackageFile(packageName, &why)) {
    Debugger::LogError("EditScene.GetLevels : " + why);
    return std::nullopt;
  }
  std::string text;
  try {
    text = JsonKit::Json::JsonFileSystem::Read(packageName + "_package");
  } catch (const JsonKit::Json::FileNotFoundException& e) {
    Debugger::LogError(std::string("EditScene.GetLevels : ") + e.what());
    return LevelList();
  }
  try {
    return JsonKit::Json::JsonReader::Deserialize<LevelList>(text);
  } catch (const JsonKit::Json::JsonDeserializationException& e) {
    Debugger::LogError("EditScene.GetLevels : " + packageName + "_package cannot be read : " + e.what());
    // Stopping here keeps a later write from replacing a file whose levels could not be read.
    return std::nullopt;
  }
}

bool EditSceneHandler::WriteList(const std::string& path, LevelList& levels) const {
  // Renumbers the caller's own list, which is why it is passed as non-const.
  Renumber(levels);
  std::string why;
  if (LevelFolder::Write(path, JsonKit::Json::JsonWriter::Serialize(levels), &why)) {
    Debugger::Log("write : " + path);
    return true;
  }
  Debugger::LogError("EditScene : " + path + " was not written : " + why);
  return false;
}

bool EditSceneHandler::WritePackageFile(LevelList& levels) const {
  std::string why;
  // The name is taken from the panel again, so it must not change between GetLevels and this call,
  // or the list would go to another package's file.
  const std::optional<std::string> path =
      LevelFolder::PackageFile(conditions ? conditions->packageName : std::string(), &why);
  if (!path) {
    Debugger::LogError("EditScene : " + why);
    return false;
  }
  return WriteList(*path, levels);
}

// Reads the package file's list, places the board and panel in it as one level, and writes the
// list to two files. The list in editPackage is not changed here, apart from the shown level's
// first threshold.
bool EditSceneHandler::Save(int32_t index, std::string_view type) {
  std::optional<LevelList> levels = GetLevels();
  if (!levels) return false;
  std::unique_ptr<Data::Level> edited = GetLevel();
  std::vector<int32_t>& stars = edited->boardCondition.starScore;
  if (!stars.empty()) {
    // The first threshold is what popping the whole board is worth; the panel and the shown level
    // take it too, as they hold the same thresholds.
    stars[0] = GetStar1Score(*edited);
    // Each holder may be missing or have no thresholds, so index 0 is touched after a test.
    // ShowValues then puts the new number on the panel.
    if (EditLevelConditions* panel = conditions.get(); panel && !panel->starCount.empty()) {
      panel->starCount[0] = stars[0];
      panel->ShowValues();
    }
    if (level && !level->boardCondition.starScore.empty()) level->boardCondition.starScore[0] = stars[0];
  }
  if (type == "add") {
    levels->push_back(std::move(edited));
  } else if (type == "insert") {
    if (levels->empty()) {
      levels->push_back(std::move(edited));
    } else if (index >= 0 && static_cast<size_t>(index) <= levels->size()) {
      // An index equal to the size appends.
      levels->insert(levels->begin() + index, std::move(edited));
    } else {
      Debugger::LogError("EditScene.Save : no place " + std::to_string(index) + " to insert at");
      return false;
    }
  } else if (type == "update") {
    // Validated before the index test, so an invalid level raises its alerts even when there is no
    // level to update.
    if (!IsValidLevel(*edited)) return false;
    if (!InRange(index, levels->size())) {
      Debugger::LogError("EditScene.Save : no level " + std::to_string(index) + " to update");
      return false;
    }
    (*levels)[static_cast<size_t>(index)] = std::move(edited);
  } else {
    Debugger::LogError("EditScene.Save : unknown save \"" + std::string(type) + "\"");
    return false;
  }
  std::string why;
  // The level file is named after the edited package, the package file after the panel's name.
  // With "Episode1", number 7 and "Pack" the save writes Episode1_level7.txt and Pack_package.txt.
  const std::string packageName = editPackage ? editPackage->name.value_or("") : std::string();
  const int32_t levelIndex = conditions ? conditions->levelIndex : 0;
  const std::optional<std::string> levelFile = LevelFolder::LevelFile(packageName, levelIndex, &why);
  // Tested before either write. The level file goes first, and if it fails the package file is
  // left as it was.
  if (!levelFile) {
    Debugger::LogError("EditScene.Save : " + why);
    return false;
  }
  // The level file is the export; the package file is written back too, so the next save builds on
  // this one instead of starting again from the list as it was.
  return WriteList(*levelFile, *levels) && WritePackageFile(*levels);
}

bool EditSceneHandler::DeleteLevel(int32_t index) {
  std::optional<LevelList> levels = GetLevels();
  if (!levels) return false;
  if (!InRange(index, levels->size())) {
    Debugger::LogError("EditScene.DeleteLevel : no level " + std::to_string(index));
    return false;
  }
  // Later levels move down one place and are renumbered on writing. Deleting the last one writes
  // an empty list.
  levels->erase(levels->begin() + index);
  return WritePackageFile(*levels);
}

bool EditSceneHandler::ChangeLevel(int32_t index1, int32_t index2) {
  std::optional<LevelList> levels = GetLevels();
  if (!levels) return false;
  if (!InRange(index1, levels->size()) || !InRange(index2, levels->size())) {
    Debugger::LogError("EditScene.ChangeLevel : no levels " + std::to_string(index1) + " and " + std::to_string(index2));
    return false;
  }
  // Swaps the owning pointers, not the data; num then follows the new places. Equal indexes leave
  // the order as it is, and the file is still written.
  std::swap((*levels)[static_cast<size_t>(index1)], (*levels)[static_cast<size_t>(index2)]);
  return WritePackageFile(*levels);
}

// index1 is the target and index2 the source. The copy is built before the old target is released,
// so equal indexes work too.
bool EditSceneHandler::CopyLevel(int32_t index1, int32_t index2) {
  std::optional<LevelList> levels = GetLevels();
  if (!levels) return false;
  if (!InRange(index1, levels->size()) || !InRange(index2, levels->size()) || !(*levels)[static_cast<size_t>(index2)]) {
    Debugger::LogError("EditScene.CopyLevel : no levels " + std::to_string(index1) + " and " + std::to_string(index2));
    return false;
  }
  (*levels)[static_cast<size_t>(index1)] = Copy(*(*levels)[static_cast<size_t>(index2)]);
  return WritePackageFile(*levels);
}
