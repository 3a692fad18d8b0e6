// "EditScene": the level editor, portrait 640 x 960. The board fills the left 60 % of the screen
// through a camera of its own (the board stands far from the screen's other objects, so no other
// camera sees it, and a pointer over the panel falls right of the board's last column, where nothing
// is painted). The right 40 % is the panel, a canvas: the palette's bubble, the palette, the screen's
// controls, the level's conditions and the level operations, and a line on the mouse and the keys.
#include <string>

#include "editor/edit_ctrl.h"
#include "editor/edit_level_conditions.h"
#include "editor/edit_scene_handler.h"
#include "editor/editor_templates.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "events/leaderboard_layout.h"
#include "scene/screen_layout.h"

namespace L = LeaderboardLayout;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr engine::Color kBackdrop{0.07f, 0.09f, 0.18f, 1};
constexpr engine::Color kBoardBackdrop{0.12f, 0.15f, 0.26f, 1};
constexpr engine::Color kPanel{0.16f, 0.18f, 0.28f, 1};
constexpr engine::Color kButton{0.30f, 0.42f, 0.70f, 1};
constexpr engine::Color kWarnButton{0.66f, 0.30f, 0.30f, 1};
constexpr engine::Color kGoButton{0.25f, 0.58f, 0.36f, 1};
constexpr engine::Color kField{0.92f, 0.93f, 0.97f, 1};
constexpr engine::Color kPaletteCell{0.24f, 0.27f, 0.40f, 1};

// The board's part of the screen, and where its camera and objects stand.
constexpr float kBoardShare = 0.6f;
constexpr engine::Vector3 kBoardPlace{4000, 0, 0};
// An orthographic size is half the view's height, so the full 960 pixel height shows 20 units, or
// 48 pixels a unit, the same scale as kPixelsPerUnit. The board's 384 pixels (0.6 of 640) are then
// 8 units wide.
constexpr float kBoardHalfHeight = 10;  // the 20-unit design band
// The panel on the 640 x 960 reference canvas: its centre and size.
constexpr Vector2 kPanelCentre{192, 0};
// Canvas positions are measured from the centre, so the panel covers x from 192 - 128 = 64 to 320.
// Its 256 pixels are the 40 % that kBoardShare leaves of 640: change the two together, and
// kPanelCentre with them, or the panel and the board's view overlap or part.
constexpr Vector2 kPanelSize{256, 960};
constexpr float kPixelsPerUnit = 48;  // the screen camera's native pixels per world unit

struct PaletteIcon {
  const char* sprite;
  const char* mark;  // a word over the icon where two buttons share a picture
};
// In the order of EditSceneHandler::kPalette.
constexpr PaletteIcon kIcons[] = {
    {"bbl_red", ""},          {"bbl_green", ""},        {"bbl_blue", ""},        {"bbl_orange", ""},
    {"bbl_pink", ""},         {"bbl_sky", ""},          {"bubble_6", ""},        {"bubble_6", "2"},
    {"bbl_wood03", ""},       {"bbl_wood02", ""},       {"bbl_wood01", ""},      {"bbl_metal", ""},
    {"bbl_ice", ""},          {"bbl_spike", ""},        {"bbl_morph", ""},       {"icon_lightning", ""},
    {"booster_bomb", ""},     {"icon_rainbow", ""},     {"bbl_cloud", ""},       {"bbl_switchspike", "on"},
    {"bbl_switchspike", "off"}, {"bbl_chain", ""},      {"bbl_ghost_red", "on"}, {"bbl_ghost_red", "off"},
    {"bbl_magic", ""},        {"bbl_waterballoon", ""}, {"bbl_plus", ""},        {"bbl_minus", ""},
    {"bbl_paint", ""},
};
// This checks the count alone. An entry added to kPalette needs its icon at the same index here,
// or the buttons after it show the wrong pictures while the build still passes.
static_assert(std::size(kIcons) == EditSceneHandler::kPalette.size());

// `at` is local to the parent, so moving the parent carries the marker along.
GameObject* Marker(GameObject& parent, std::string name, engine::Vector3 at) {
  GameObject* go = GameObject::Create(std::move(name), &parent);
  go->transform().SetLocalPosition(at);
  return go;
}

// The position is the button's centre, measured from the parent's centre. The empty sprite name
// leaves the image to its colour alone. The button comes back without an action, which the caller
// adds with OnClick.
engine::Button* PanelButton(GameObject* parent, std::string name, Vector2 at, Vector2 size, const std::string& text,
                            engine::Color colour) {
  GameObject* go = L::Rect(std::move(name), parent, at, size);
  L::AddImage(go, "", colour);
  auto* button = go->AddComponent<engine::Button>();
  L::Label("Label", go, {0, 0}, size, text, 18, L::kTextLight);
  return button;
}

// `at` is the centre of the input box, and the label is placed to its left with a gap of 4. For
// "packageName" at x 42 and width 160 the box starts at -38 and the label's centre is 42 - 80 - 35
// - 4 = -77, so the label runs from -112 to -42. The label's name must be built before `name` is
// moved into the box.
engine::InputField* Field(GameObject* parent, std::string name, const std::string& label, Vector2 at, float width) {
  constexpr float kLabelWidth = 70, kHeight = 28;
  L::Label(name + "Label", parent, {at.x - width / 2 - kLabelWidth / 2 - 4, at.y}, {kLabelWidth, kHeight}, label, 15,
           L::kTextDim, engine::TextAnchor::MiddleRight);
  GameObject* go = L::Rect(std::move(name), parent, at, {width, kHeight});
  L::AddImage(go, "", kField);
  auto* input = go->AddComponent<engine::InputField>();
  // Sixty characters stay under LevelFolder::kMaxNameLength (64), so a plain package name typed
  // here is not refused for its length.
  input->SetCharacterLimit(60);
  input->SetTextComponent(L::Label("Text", go, {0, 0}, {width - 10, kHeight}, "", 15, L::kTextDark,
                                   engine::TextAnchor::MiddleLeft));
  return input;
}

// Hands the controller its camera and the parent object for the board. Both hang under one place,
// so they keep their positions relative to each other wherever kBoardPlace puts them.
void BuildBoard(GameObject& root, EditCtrl& ctrl) {
  GameObject* place = Marker(root, "boardView", {});
  // The world position is set here, after Marker's local one, so the board's place does not depend
  // on where the root stands.
  place->transform().SetPosition(kBoardPlace);
  GameObject* camGo = Marker(*place, "boardCam", {0, 0, -10});
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(kBoardHalfHeight);
  // The rectangle is in fractions of the screen: full height, and the left 0.6 of the width.
  cam->SetRect({0, 0, kBoardShare, 1});
  cam->SetBackgroundColor(kBoardBackdrop);
  cam->SetDepth(1);
  ctrl.viewCamera = cam;
  ctrl.board = Marker(*place, "board", {});
}

// Lays the buttons out row by row, six to a row and centred on the panel. Index 0 is at x (0 -
// 2.5) * 41 = -102.5, y 372; the last, index 28, is column 4 of row 4, at x 61.5, y 372 - 164 =
// 208. A sixth row would be centred at y 167 and run into the controls, whose top edge is there.
void BuildPalette(GameObject* panel, EditSceneHandler& handler) {
  constexpr int kColumns = 6;
  constexpr float kStep = 41, kSize = 37, kTop = 372;
  engine::Ref<EditSceneHandler> self(&handler);
  for (size_t i = 0; i < EditSceneHandler::kPalette.size(); ++i) {
    // The click handler keeps this view, not a copy of the text, which works because kPalette is a
    // static table that outlives the buttons.
    const std::string_view name = EditSceneHandler::kPalette[i].handler;
    const Vector2 at{(static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kStep,
                     kTop - static_cast<float>(i / kColumns) * kStep};
    // The first seven characters of the handler's name are dropped for the object's name. A
    // palette entry with a shorter name would make substr throw std::out_of_range.
    GameObject* cell = L::Rect("palette_" + std::string(name.substr(7)), panel, at, {kSize, kSize});
    L::AddImage(cell, "", kPaletteCell);
    auto* button = cell->AddComponent<engine::Button>();
    // The icon lies over most of the cell, so it is taken out of raycasts and the pointer reaches
    // the cell's own image.
    L::AddImage(L::Rect("icon", cell, {0, 0}, {kSize - 5, kSize - 5}), kIcons[i].sprite)->SetRaycastTarget(false);
    // An empty mark starts with the terminating zero, so no label is made for it.
    if (*kIcons[i].mark) L::Label("mark", cell, {0, -11}, {kSize, 14}, kIcons[i].mark, 13, L::kTextLight);
    // The Ref is tested at the time of the click, so a button does nothing once its handler can no
    // longer be reached.
    L::OnClick(button, [self, name] {
      if (self) self->OnClickPalette(name);
    });
  }
}

// Each row of the table pairs a button with a member function of the handler, so a new control
// needs just a new row and a free position.
void BuildControls(GameObject* panel, EditSceneHandler& handler) {
  engine::Ref<EditSceneHandler> self(&handler);
  struct Control {
    const char* name;
    const char* text;
    Vector2 at;
    engine::Color colour;
    void (EditSceneHandler::*act)();
  };
  const Control controls[] = {
      {"btnPlay", "Play", {-84, 150}, kGoButton, &EditSceneHandler::OnClickPlay},
      {"btnClear", "Clear", {0, 150}, kButton, &EditSceneHandler::OnClickClear},
      {"btnExit", "Exit", {84, 150}, kWarnButton, &EditSceneHandler::OnExitClick},
      {"btnSaveData", "Save data", {-62, 110}, kGoButton, &EditSceneHandler::OnSaveLvl},
      {"btnStarCheck", "Star check", {62, 110}, kButton, &EditSceneHandler::OnClickStarCheck},
  };
  for (const Control& c : controls) {
    // The row decides the width: at y 150 three buttons of 78 stand 84 apart, at y 110 two of 118
    // stand 124 apart. Both leave gaps of 6.
    const Vector2 size{c.at.y > 130 ? 78.0f : 118.0f, 34};
    // The member pointer is copied into the lambda because the table is local and is gone by the
    // time of a click.
    L::OnClick(PanelButton(panel, c.name, c.at, size, c.text, c.colour), [self, act = c.act] {
      if (self) ((*self).*act)();
    });
  }
}

// Fills the component's `fields` with the inputs it works through, so the component must already
// exist. The boxes are 34 apart in height: wide ones centred at x 42, narrow ones in pairs at -42
// and 86.
void BuildConditions(GameObject* panel, EditLevelConditions& conditions) {
  EditLevelConditions::Fields& f = conditions.fields;
  f.packageName = Field(panel, "packageName", "Package", {42, 66}, 160);
  f.levelIndex = Field(panel, "levelIndex", "Index", {-42, 32}, 50);
  f.levelIndex2 = Field(panel, "levelIndex2", "Index 2", {86, 32}, 50);
  f.move = Field(panel, "move", "Moves", {-42, -2}, 50);
  f.difficulty = Field(panel, "difficulty", "Difficulty", {86, -2}, 50);
  f.color = Field(panel, "color", "Colours", {42, -36}, 160);
  f.fixedBubble = Field(panel, "fixedBubble", "Start", {42, -70}, 160);
  f.starCount = Field(panel, "starCount", "Stars", {42, -104}, 160);
  f.levelLength = Field(panel, "levelLength", "Levels", {-42, -138}, 50);
  // The number of levels is for reading only; the designer cannot type into it.
  f.levelLength->SetInteractable(false);

  engine::Ref<EditLevelConditions> self(&conditions);
  struct Operation {
    const char* name;
    const char* text;
    void (EditLevelConditions::*act)();
  };
  const Operation operations[] = {
      {"btnLoad", "Load", &EditLevelConditions::LoadLevel},   {"btnNew", "New", &EditLevelConditions::New},
      {"btnAdd", "Insert", &EditLevelConditions::Add},        {"btnSaveLevel", "Save", &EditLevelConditions::SaveLevel},
      {"btnDelete", "Delete", &EditLevelConditions::DeleteLevel}, {"btnSwap", "Swap", &EditLevelConditions::ChangeLevel},
      {"btnCopy", "Copy", &EditLevelConditions::CopyLevel},
  };
  // Three buttons to a row, starting at y -180. Index 4 is column 1 of row 1, at (0, -220), and
  // index 6 starts the third row at (-84, -260).
  for (size_t i = 0; i < std::size(operations); ++i) {
    const Vector2 at{(static_cast<float>(i % 3) - 1) * 84, -180 - static_cast<float>(i / 3) * 40};
    const Operation& op = operations[i];
    // The warning colour goes by index, and 4 is "btnDelete". Reordering the table without
    // changing this number would colour another button as the destructive one.
    L::OnClick(PanelButton(panel, op.name, at, {78, 34}, op.text, i == 4 ? kWarnButton : kButton), [self, act = op.act] {
      if (self) ((*self).*act)();
    });
  }
}

}  // namespace

// Registers the builder under the scene's name; the lambda fills in the root it is given.
// Components are added before the helpers that take them by reference, and the handler receives
// each part as it is made.
void RegisterEditSceneTemplate() {
  engine::Resources::RegisterTemplate(std::string(EditSceneHandler::kName), [](GameObject& root) {
    engine::ToolkitCamera* cam = AddScreenCamera(root, kBackdrop);
    GameObject::Create("curtain", &root)->AddComponent<engine::BoxCollider>();
    auto* handler = root.AddComponent<EditSceneHandler>();
    handler->cam = cam;

    auto* ctrl = GameObject::Create("EditCtrl", &root)->AddComponent<EditCtrl>();
    handler->editCtrl = ctrl;
    BuildBoard(root, *ctrl);

    // The panel's ground is drawn in the world, behind the palette's bubble (the canvas draws over both).
    GameObject* ground = Marker(root, "panelGround", {kPanelCentre.x / kPixelsPerUnit, 0, 1});
    auto* groundSprite = ground->AddComponent<engine::SpriteRenderer>("white");
    groundSprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
    groundSprite->SetDimensions(kPanelSize);
    groundSprite->SetColor(kPanel);

    // The palette's bubble, left of the line that names it; `btn` stands by the screen's shape.
    const Vector2 previewAt{kPanelCentre.x - 90, 420};
    // The anchor is 0.7 right of the wanted spot and `btn` 0.7 left of the anchor, so the bubble
    // lands on previewAt: (102, 420) / 48 = (2.125, 8.75) units. A change to one offset needs the
    // same change in the other.
    GameObject* anchor = Marker(root, "btnAnchor", {previewAt.x / kPixelsPerUnit + 0.7f, previewAt.y / kPixelsPerUnit, 0});
    GameObject* btn = Marker(*anchor, "btn", {-0.7f, 0, 0});
    handler->btn = btn;
    // The bubble's template must be registered before this runs. If nothing is created,
    // currentBubble is not assigned here and the rest of the screen is still built.
    if (GameObject* preview = GameObject::Instantiate(BubbleHandler::kTemplateName, btn)) {
      preview->SetName("currentBubble");
      preview->transform().SetLocalPosition({0, 0, 0});
      handler->currentBubble = preview->GetComponent<BubbleHandler>();
    }

    GameObject* canvasGo = GameObject::Create("canvas", &root);
    canvasGo->AddComponent<engine::RectTransform>();
    canvasGo->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto* scaler = canvasGo->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // With scaling on, the positions below are in reference pixels, whatever the window's size.
    scaler->SetReferenceResolution(L::kReference);
    // Where a test driver puts its finger to paint: the board's part of the screen, catching nothing.
    GameObject* area = L::Rect("BoardArea", canvasGo, {kPanelCentre.x - 320, 0}, {640 - kPanelSize.x, kPanelSize.y});
    // The area is 640 - 256 = 384 wide and centred at 192 - 320 = -128, so it ends at x 64, where
    // the panel begins.
    L::AddImage(area, "", {0, 0, 0, 0})->SetRaycastTarget(false);

    // Everything built into the panel is placed from its centre: x runs from -128 to 128 and y
    // from -480 to 480.
    GameObject* panel = L::Rect("panel", canvasGo, kPanelCentre, kPanelSize);
    L::Label("title", panel, {0, 458}, {240, 32}, "Level editor", 24, L::kTitle);
    handler->pickLabel = L::Label("pick", panel, {40, 420}, {160, 30}, "", 17, L::kTextLight, engine::TextAnchor::MiddleLeft);
    BuildPalette(panel, *handler);
    BuildControls(panel, *handler);
    auto* conditions = panel->AddComponent<EditLevelConditions>();
    handler->conditions = conditions;
    BuildConditions(panel, *conditions);
    L::Label("hint", panel, {0, -330}, {240, 90},
             "Left button paints, right button or Delete erases.\nUp and Down move the board, Left and Right "
             "scale it.",
             14, L::kTextDim);
  });
}
