/*
 * Gives two placeholder screens the buttons, messages and marks they need to open the settings,
 * pause and tutorial popups. On the play screen the button and the back key share one path to the
 * pause panel, whose result decides between staying, the level map and a restart. A restart runs
 * the handler's leave and enter steps, and the wrapped enter step asks for the tutorial again.
 * Callbacks that run later hold Refs and test them, since the object may be gone by then.
 */
#include "screens/stand_in_popups.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/render/camera.h"
#include "platform/hf_sound_helper.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "screens/pause_result.h"
#include "screens/placeholder_screen_handler.h"
#include "screens/setting_popup.h"
#include "screens/tutorial_info.h"
#include "screens/tutorial_popup.h"
#include "services/consent_layout.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 kButtonPixels{150, 64};
constexpr engine::Vector3 kCornerButton{5.0f, 9.0f, -1};

// Where the real play screen's objects will stand, for the tutorial's arrow and finger to point at.
struct Mark {
  const char* name;
  std::string_view arrowType;
  engine::Vector3 at;
};
constexpr Mark kMarks[] = {
    {"shooterMark", TutorialInfo::kShooter, {0, -6.6f, 0}},
    {"leftLine", TutorialInfo::kGuide2, {-5.5f, -5.0f, 0}},
    {"boxTutorialPosition", TutorialInfo::kSwitch, {1.6f, -7.2f, 0}},
};

GameObject* TargetFor(GameObject& screen, std::string_view arrowType) {
  // The guide type has no mark of its own and points at the launcher's. A type missing from the
  // table gives null, which is passed on to the popup.
  if (arrowType == TutorialInfo::kGuide) arrowType = TutorialInfo::kShooter;
  for (const Mark& mark : kMarks)
    if (mark.arrowType == arrowType) return screen.FindChild(mark.name);
  return nullptr;
}

void AddButton(GameObject& screen, const char* name, const char* key, const char* method) {
  ConsentLayout::AddButton(screen, name, key, kCornerButton, kButtonPixels, screen, method);
}

void ShowPausePopup(engine::Ref<PlaceholderScreenHandler> handler) {
  Scene::QueuePopup(SettingPopupHandler::kName, std::string(SettingPopupHandler::kPause), [handler](const std::any& result) {
    const auto* choice = std::any_cast<PAUSE_RESULT>(&result);
    // A result of another type counts as STAY.
    if (!choice || *choice == PAUSE_RESULT::STAY) return;
    if (*choice == PAUSE_RESULT::QUIT) {
      Scene::ChangeTo("LevelScene", LevelSceneParam{false, false});
      return;
    }
    if (PlaceholderScreenHandler* h = handler.get()) {
      // Leave comes before enter, so the level is closed before it starts again.
      if (h->onLeave) h->onLeave();
      if (h->onEnter) h->onEnter();
    }
  });
}

}  // namespace

void StandInPopups::AddToPlayScreen(GameObject& screen, PlaceholderScreenHandler& handler) {
  for (const Mark& mark : kMarks) GameObject::Create(mark.name, &screen)->transform().SetLocalPosition(mark.at);
  AddButton(screen, "btnPause", "setting_pause", "OnClickPause");
  engine::Ref<GameObject> self(&screen);
  auto pause = [h = engine::Ref<PlaceholderScreenHandler>(&handler)](const std::any&) {
    // With a popup already open, the button and the back key queue nothing, so pause panels don't
    // pile up.
    if (!Scene::IsPopupOpen()) ShowPausePopup(h);
  };
  handler.RegisterMessage("OnClickPause", [pause](const std::any& p) {
    Hollyfen::HFSoundHelper::Play("common_button");
    pause(p);
  });
  handler.RegisterMessage("OnEscape", pause);
  // The earlier step is moved into the new one and runs first. Set onEnter before this call, since
  // a later assignment would drop the tutorial.
  handler.onEnter = [self, enter = std::move(handler.onEnter)] {
    if (enter) enter();
    if (GameObject* s = self.get()) ShowTutorial(*s, 0);
  };
}

void StandInPopups::AddToMapScreen(GameObject& screen, PlaceholderScreenHandler& handler) {
  AddButton(screen, "btnSetting", "setting_title", "OnClickSetting");
  handler.RegisterMessage("OnClickSetting", [](const std::any&) {
    Hollyfen::HFSoundHelper::Play("common_button");
    Scene::QueuePopup(SettingPopupHandler::kName, std::string(SettingPopupHandler::kSetting));
  });
}

bool StandInPopups::ShowTutorial(GameObject& screen, int step) {
  const Data::Root* data = Data::DataContainer<Data::Root>::instance();
  const Data::Level* level = data ? data->currentLevel : nullptr;
  // The table is asked for one more than levelNumber: 0 looks up level 1. No data or no current
  // level means no tutorial.
  const TutorialInfo::Tutorial* tutorial = level ? TutorialInfo::GetTutorial(level->levelNumber + 1, step) : nullptr;
  if (!tutorial) return false;
  engine::Camera* cam = Scene::GetCamera(&screen);
  // The list is positional: step, camera, target.
  Scene::QueuePopup(TutorialPopupHandler::kName,
                    std::vector<std::any>{tutorial, cam, TargetFor(screen, tutorial->arrowType)});
  return true;
}
