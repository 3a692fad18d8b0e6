/*
 * Runs the editor screen by joining the game data, the board painter and the conditions panel.
 * Entering settles which package and level are edited, subscribes to the panel and calls
 * ShowLevel, which fills board and panel; GetLevel gathers both back into a fresh level.
 * Operations that change the package's list then call LoadPackage, which renumbers the levels,
 * before one is picked to show. The package and level are plain pointers to objects the data owns,
 * so a change of the list calls for choosing the level again.
 */
#include "editor/edit_scene_handler.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "data/data_container.h"
#include "data/json/json.h"
#include "data/root.h"
#include "platform/debugger.h"
#include "platform/platform.h"
#include "puzzle/bubble_score.h"
#include "scene/scene.h"
#include "scene/scene_params.h"

using Hollyfen::Debugger;

namespace {

constexpr int32_t kNormal = Code(BubbleType::Normal);

// Gives null when the parameter is no dictionary, lacks the key or holds another type, and
// OnEnterScene then falls back on the game data. any_cast matches exact types only, so pointers to
// const and non-const are tried in turn.
template <class T>
T* ParamOf(const std::any& param, std::string_view key) {
  const auto* dict = std::any_cast<ParamDictionary>(&param);
  if (!dict) return nullptr;
  const auto it = dict->find(key);
  if (it == dict->end()) return nullptr;
  if (auto* p = std::any_cast<T*>(&it->second)) return *p;
  if (auto* p = std::any_cast<const T*>(&it->second)) return const_cast<T*>(*p);
  return nullptr;
}

Data::Root* DataRoot() { return Data::DataContainer<Data::Root>::instance(); }

// Compares addresses, not contents, and is false when either pointer is null.
bool Holds(const Data::Package* package, const Data::Level* level) {
  return package && level &&
         std::any_of(package->levels.begin(), package->levels.end(), [level](const auto& l) { return l.get() == level; });
}

}  // namespace

// Each entry gives the message name, the colour and the kind. kKeep leaves the chosen colour
// alone: OnClickBlue followed by OnClickChain yields colour 2, kind 13. The names must begin with
// "OnClick", since PickName cuts off seven characters, and match the messages the buttons send.
const std::array<EditSceneHandler::PaletteEntry, 29> EditSceneHandler::kPalette = {{
    {"OnClickRed", 0, 0},           {"OnClickGreen", 1, 0},         {"OnClickBlue", 2, 0},
    {"OnClickYellow", 3, 0},        {"OnClickPurple", 4, 0},        {"OnClickOrange", 5, 0},
    {"OnClickRamdomColor", 99, 0},  {"OnClickRandomDuo", 99, 11},   {"OnClickWood1", 0, 10},
    {"OnClickWood2", 1, 10},        {"OnClickWood3", 2, 10},        {"OnClickMetal", 0, 1},
    {"OnClickIce", 0, 2},           {"OnClickSpike", 0, 3},         {"OnClickMorph", 0, 4},
    {"OnClickLightning", 0, 5},     {"OnClickFire", 0, 7},          {"OnClickRainbow", 0, 8},
    {"OnClickCloud", 0, 9},         {"OnClickSpikeEnable", 0, 30},  {"OnClickSpikeDisable", 0, 31},
    {"OnClickChain", kKeep, 13},    {"OnClickGhostEnable", kKeep, 20}, {"OnClickGhostDisable", kKeep, 21},
    {"OnClickMagic", kKeep, 22},    {"OnClickWaterballoon", kKeep, 32}, {"OnClickPlus", kKeep, 60},
    {"OnClickMinus", kKeep, 61},    {"OnClickPaint", kKeep, 62},
}};

EditSceneHandler::EditSceneHandler() {
  RegisterHandlerMessages(this);
  RegisterMessage("OnEscape", [this](const std::any&) { OnEscape(); });
  RegisterMessage("OnClickPlay", [this](const std::any&) { OnClickPlay(); });
  RegisterMessage("OnClickClear", [this](const std::any&) { OnClickClear(); });
  RegisterMessage("OnExitClick", [this](const std::any&) { OnExitClick(); });
  RegisterMessage("OnSaveLvl", [this](const std::any&) { OnSaveLvl(); });
  RegisterMessage("OnClickStarCheck", [this](const std::any&) { OnClickStarCheck(); });
  // All palette buttons share one method, so each closure carries its own entry's name to tell
  // them apart.
  for (const PaletteEntry& entry : kPalette)
    RegisterMessage(std::string(entry.handler), [this, name = entry.handler](const std::any&) { OnClickPalette(name); });
}

// A level given without the package that holds it brings in that package from the data. A package
// given without one of its own levels falls back to its first level, or to null when it has none.
// ShowLevel accepts a null level, so an empty package still opens.
void EditSceneHandler::OnEnterScene(const std::any& param) {
  editPackage = ParamOf<Data::Package>(param, "currentPack");
  level = ParamOf<Data::Level>(param, "currentLevel");
  // Opened without them (a test driver's screen change): the level chosen last, else the first one. The
  // package is always the one holding the level, since saving into the game data puts the level back
  // at its position there.
  if (Data::Root* root = DataRoot()) {
    if (!level) level = root->currentLevel;
    if (level && !Holds(editPackage, level))
      for (const auto& package : root->packages)
        if (Holds(package.get(), level)) editPackage = package.get();
    if (!editPackage) editPackage = root->currentPackage;
    if (!editPackage && !root->packages.empty()) editPackage = root->packages.front().get();
  }
  if (editPackage && !Holds(editPackage, level))
    level = editPackage->levels.empty() ? nullptr : editPackage->levels.front().get();
  Subscribe();
  if (EditCtrl* ctrl = editCtrl.get()) {
    // Keeps the arrows and Delete from acting on the board while they edit text in the panel.
    ctrl->keyboardTaken = [this] { return conditions && conditions->IsTyping(); };
    ctrl->Init();
  }
  if (engine::GameObject* b = btn.get())
    b->transform().SetLocalPosition(cam && cam->aspect() >= 0.6f ? engine::Vector3{-0.7f, 0, 0}
                                                                 : engine::Vector3{1.1f, 0, 0});
  // A name already in the panel is kept on re-entry. LoadPackage later searches by this name.
  if (EditLevelConditions* panel = conditions.get(); panel && editPackage && panel->packageName.empty())
    panel->packageName = editPackage->name.value_or("");
  ShowLevel();
}

// The listeners hold this handler's pointer, so they are removed on leaving, before the painter
// returns its views and tiles.
void EditSceneHandler::OnLeaveScene() {
  Unsubscribe();
  if (EditCtrl* ctrl = editCtrl.get()) ctrl->Delete();
}

void EditSceneHandler::Subscribe() {
  // Dropping earlier listeners first keeps an operation from running twice when the screen is
  // entered again.
  Unsubscribe();
  EditLevelConditions* panel = conditions.get();
  if (!panel) return;
  // The order must match the indices in Unsubscribe, which pairs each token with its event.
  tokens_ = {
      panel->OnLevelLoad.AddListener([this](int32_t i) { OnLevelLoad(i); }),
      panel->OnDeleteLevel.AddListener([this](int32_t i) { OnDeleteLevel(i); }),
      panel->OnChangeLevel.AddListener([this](int32_t i, int32_t j) { OnChangeLevel(i, j); }),
      panel->OnNew.AddListener([this](int32_t i) { OnNew(i); }),
      panel->OnAdd.AddListener([this](int32_t i) { OnAdd(i); }),
      panel->OnSaveLevel.AddListener([this](int32_t i) { OnSaveLevel(i); }),
      panel->OnCopyLevel.AddListener([this](int32_t i, int32_t j) { OnCopyLevel(i, j); }),
      panel->OnStarCheck.AddListener([this] { OnClickStarCheck(); }),
  };
}

void EditSceneHandler::Unsubscribe() {
  EditLevelConditions* panel = conditions.get();
  // A zero first token stands for "not subscribed". Clearing the tokens at the end makes a second
  // call do nothing.
  if (panel && tokens_[0] != 0) {
    panel->OnLevelLoad.RemoveListener(tokens_[0]);
    panel->OnDeleteLevel.RemoveListener(tokens_[1]);
    panel->OnChangeLevel.RemoveListener(tokens_[2]);
    panel->OnNew.RemoveListener(tokens_[3]);
    panel->OnAdd.RemoveListener(tokens_[4]);
    panel->OnSaveLevel.RemoveListener(tokens_[5]);
    panel->OnCopyLevel.RemoveListener(tokens_[6]);
    panel->OnStarCheck.RemoveListener(tokens_[7]);
  }
  tokens_ = {};
}

// Init has to precede LevelLoad, which does not empty the board. It also resets the painter's
// chosen bubble, so the preview is refreshed last. With a null level the board ends up empty and
// the panel keeps its former values apart from the length.
void EditSceneHandler::ShowLevel() {
  EditCtrl* ctrl = editCtrl.get();
  if (ctrl) {
    ctrl->Init();
    ctrl->LevelLoad(level);
  }
  if (EditLevelConditions* panel = conditions.get()) {
    if (level) {
      const Data::BoardCondition& bc = level->boardCondition;
      panel->move = bc.moveCount;
      panel->color = bc.color;
      panel->difficulty = level->d;
      panel->levelIndex = level->levelNumber;
      panel->fixedBubble = bc.startColor;
      panel->starCount = bc.starScore;
    }
    panel->levelLength = editPackage ? static_cast<int32_t>(editPackage->levels.size()) : 0;
    panel->ShowValues();
  }
  ShowPreview();
}

void EditSceneHandler::ShowPreview() {
  BubbleHandler* preview = currentBubble.get();
  const EditCtrl* ctrl = editCtrl.get();
  if (!ctrl) return;
  // The preview gets a copy, so its record is separate from the bubble the painter goes on
  // changing.
  if (preview) preview->SetData(std::make_shared<Data::Bubble>(ctrl->currentBubble), BubbleState::Stay);
  if (engine::Text* label = pickLabel.get()) label->SetText(PickName(ctrl->currentBubble.c, ctrl->currentBubble.t));
}

// The first palette entry that fits wins. Colour 5, kind 13 gives "Chain (colour 5)"; colour 0,
// kind 2 gives "Ice"; colour 7, kind 2 fits no entry and gives "kind 2, colour 7".
std::string EditSceneHandler::PickName(int32_t c, int32_t t) {
  for (const PaletteEntry& entry : kPalette) {
    if (entry.t != t || (entry.c != kKeep && entry.c != c)) continue;
    std::string name(entry.handler.substr(7));  // after "OnClick"
    return entry.c == kKeep ? name + " (colour " + std::to_string(c) + ")" : name;
  }
  return "kind " + std::to_string(t) + ", colour " + std::to_string(c);
}

bool EditSceneHandler::OnClickPalette(std::string_view handler) {
  for (const PaletteEntry& entry : kPalette) {
    if (entry.handler != handler) continue;
    if (EditCtrl* ctrl = editCtrl.get()) {
      if (entry.c != kKeep) ctrl->currentBubble.c = entry.c;
      ctrl->currentBubble.t = entry.t;
    }
    ShowPreview();
    return true;
  }
  return false;
}

// Takes the panel's members, not the text in its fields, so ReadValues must have run before. Key
// and num are not filled in; OnSaveLvl supplies them.
std::unique_ptr<Data::Level> EditSceneHandler::GetLevel() const {
  auto edited = std::make_unique<Data::Level>();
  if (const EditLevelConditions* panel = conditions.get()) {
    edited->boardCondition.moveCount = panel->move;
    edited->boardCondition.color = panel->color;
    edited->boardCondition.startColor = panel->fixedBubble;
    edited->boardCondition.starScore = panel->starCount;
    edited->d = panel->difficulty;
  }
  if (const EditCtrl* ctrl = editCtrl.get()) edited->bubbles = ctrl->GetBubbles();
  return edited;
}

// Adds up the match score of every bubble's kind; the ring pieces of a wolf are records of their
// own and count too.
int32_t EditSceneHandler::GetStar1Score(const Data::Level& edited) {
  int32_t sum = 0;
  for (const Data::Bubble& b : edited.bubbles) sum += BubbleScore::matchScore[b.t];
  return sum;
}

// Members not listed here, such as levelNumber, keep their value in the target.
void EditSceneHandler::CopyInto(const Data::Level& from, Data::Level& to) {
  to.key = from.key;
  to.num = from.num;
  to.bubbles = from.bubbles;
  to.boardCondition = from.boardCondition;
  to.d = from.d;
}

void EditSceneHandler::OnSaveLvl() {
  // The panel's own operations read the fields before raising their event; this message does not
  // come that way, so the typed values are fetched here.
  if (conditions) conditions->ReadValues();
  Data::Root* root = DataRoot();
  if (!root || !editPackage || !level) {
    Debugger::LogError("EditScene.OnSaveLvl : no package and level are being edited");
    return;
  }
  // num serves as the level's zero-based position in the package, which is why LoadPackage
  // renumbers after each change of the list. LevelAt has already logged the error when this is
  // null.
  Data::Level* replaced = LevelAt(level->num, "OnSaveLvl");
  const auto pack = static_cast<size_t>(editPackage->index);
  if (!replaced) return;
  // A negative index turns into a huge size_t and is caught by the same bound. The address check
  // makes sure that the edited package is part of the root about to be written.
  if (pack >= root->packages.size() || root->packages[pack].get() != editPackage) {
    Debugger::LogError("EditScene.OnSaveLvl : the package is not the data's package " + std::to_string(pack));
    return;
  }
  std::unique_ptr<Data::Level> edited = GetLevel();
  // CopyInto copies key and num as well, so without these two lines the stored level would lose
  // its own.
  edited->key = replaced->key;
  edited->num = replaced->num;
  // The level keeps its object (screens and the data root point at it) and takes the edited data.
  CopyInto(*edited, *replaced);
  Data::DataContainer<Data::Root>::SaveBinary(root);
}

void EditSceneHandler::OnClickPlay() {
  Data::Root* root = DataRoot();
  if (!root || !level) {
    Debugger::LogError("EditScene.OnClickPlay : no level to play");
    return;
  }
  root->currentPackage = editPackage;
  // The root is handed the stored level, so painting not yet saved is not part of it. OnEnterScene
  // falls back on this same pointer when the editor is opened without parameters.
  root->currentLevel = level;
  Scene::ChangeTo("PlayScene", ParamDictionary{{"isEdit", true}, {"addMoveCount", 0}});
}

// Empties the board and resets the chosen bubble; the level's own record does not change until a
// save.
void EditSceneHandler::OnClickClear() {
  if (EditCtrl* ctrl = editCtrl.get()) ctrl->Init();
  ShowPreview();
}

void EditSceneHandler::OnExitClick() { Scene::ChangeTo("LevelScene", LevelSceneParam{false, false}); }

void EditSceneHandler::OnEscape() {
  // The answer may arrive after this handler is gone, so the callback holds a Ref and tests it
  // before changing the scene.
  engine::Ref<EditSceneHandler> self(this);
  Hollyfen::Platform::SystemAlert("경고", "정말로 나가겠습니까?", "네", "아니요", [self](bool positive) {
    Debugger::Log(std::string("EditScene exit : ") + (positive ? "yes" : "no"));
    if (positive && self) Scene::ChangeTo("LevelScene");
  });
}

// Positions count from zero. The operation's name only serves the error message, and callers need
// just return on null.
Data::Level* EditSceneHandler::LevelAt(int32_t position, std::string_view operation) const {
  if (editPackage && position >= 0 && position < static_cast<int32_t>(editPackage->levels.size()))
    return editPackage->levels[static_cast<size_t>(position)].get();
  Debugger::LogError("EditScene." + std::string(operation) + " : no level at position " + std::to_string(position));
  return nullptr;
}

// Leaves the level pointer as it is; the callers choose the level to show afterwards.
bool EditSceneHandler::LoadPackage(const std::string& packageName) {
  Debugger::Log("LoadPackage : " + packageName);
  Data::Root* root = DataRoot();
  if (!root) return false;
  Data::Package* found = nullptr;
  // Text that parses as a number is taken as a zero-based position only: "3" means the fourth
  // package, and an out-of-range number is not tried as a name.
  if (std::optional<int32_t> n = EditLevelConditions::ParseNumber(packageName)) {
    if (*n >= 0 && *n < static_cast<int32_t>(root->packages.size())) found = root->packages[static_cast<size_t>(*n)].get();
  } else {
    // The search does not stop at a match, so the last of several packages with the same name is
    // taken.
    for (const auto& package : root->packages)
      if (package && package->name == packageName) found = package.get();
  }
  if (!found) {
    Debugger::LogError("EditScene.LoadPackage : the data has no package \"" + packageName + "\"");
    return false;
  }
  editPackage = found;
  for (size_t i = 0; i < found->levels.size(); ++i)
    if (found->levels[i]) found->levels[i]->num = static_cast<int32_t>(i);
  if (EditLevelConditions* panel = conditions.get()) {
    panel->levelLength = static_cast<int32_t>(found->levels.size());
    panel->ShowValues();
  }
  return true;
}

// The index counts from one here, so 1 loads the first level; 0 or a number past the end is
// ignored without an error.
void EditSceneHandler::OnLevelLoad(int32_t index) {
  if (!editPackage || index < 1 || index > static_cast<int32_t>(editPackage->levels.size())) return;
  level = editPackage->levels[static_cast<size_t>(index - 1)].get();
  ShowLevel();
}

void EditSceneHandler::OnDeleteLevel(int32_t index) {
  if (!DeleteLevel(index) || !conditions || !LoadPackage(conditions->packageName)) return;
  const int32_t count = static_cast<int32_t>(editPackage->levels.size());
  if (count == 0) return;
  // Stays at the same position, or moves to the last level when that is past the end: with 4
  // levels left, index 2 shows position 2 and index 4 shows position 3.
  level = editPackage->levels[static_cast<size_t>(index < count ? std::max(index, 0) : count - 1)].get();
  ShowLevel();
}

void EditSceneHandler::OnChangeLevel(int32_t index, int32_t index2) {
  if (!ChangeLevel(index, index2) || !conditions || !LoadPackage(conditions->packageName)) return;
  ShowAt(index, "OnChangeLevel");
}

// Board and panel are reset before Save, so nothing of the level shown before is left on them. A
// true result means that the panel exists and editPackage is set, and OnNew uses both without
// testing them.
bool EditSceneHandler::SaveNewLevel(int32_t index, std::string_view type) {
  if (EditCtrl* ctrl = editCtrl.get()) ctrl->Init();
  EditLevelConditions* panel = conditions.get();
  if (!panel) return false;
  panel->Init();
  // The panel's Init keeps the package name, so the lookup still finds the same package; it runs
  // only when the save succeeded.
  return Save(index, type) && LoadPackage(panel->packageName);
}

// For a position without a level, the current level and the screen stay as they are.
void EditSceneHandler::ShowAt(int32_t position, std::string_view operation) {
  if (Data::Level* shown = LevelAt(position, operation)) {
    level = shown;
    ShowLevel();
  }
}

void EditSceneHandler::OnNew(int32_t index) {
  if (!SaveNewLevel(index, "add")) return;
  conditions->levelIndex = conditions->levelLength;
  if (editPackage->levels.empty()) return;
  // Shows the last level of the list whatever index was typed, unlike OnAdd, which shows the level
  // at that index.
  level = editPackage->levels.back().get();
  ShowLevel();
}

void EditSceneHandler::OnAdd(int32_t index) {
  if (!SaveNewLevel(index, "insert")) return;
  ShowAt(index, "OnAdd");
}

void EditSceneHandler::OnSaveLevel(int32_t index) {
  EditLevelConditions* panel = conditions.get();
  if (!panel) return;
  // A length of 0 means that there is no level to update yet, so the board is saved as a new one,
  // the package is loaded again and position 0 is shown. An update leaves the list's length alone
  // and needs no reload.
  if (panel->levelLength != 0) {
    if (!Save(index, "update")) return;
    ShowAt(index, "OnSaveLevel");
    return;
  }
  if (!Save(index, "add") || !LoadPackage(panel->packageName)) return;
  ShowAt(0, "OnSaveLevel");
}

void EditSceneHandler::OnCopyLevel(int32_t index, int32_t index2) {
  if (!CopyLevel(index, index2) || !conditions || !LoadPackage(conditions->packageName)) return;
  // The screen goes to the first index, not the second.
  ShowAt(index, "OnCopyLevel");
}
