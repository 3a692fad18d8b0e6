// The template "ChallengePopup": the level's card with its description, the five-step progress row
// of the challenge and one of the Play, Continue and Try-again buttons.
#include <string>

#include "engine/resources.h"
#include "events/challenge_popup.h"
#include "events/live_event_templates.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/map_sprites.h"
#include "screens/popup_layout.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 kPanelPixels{600, 620};
constexpr float kTop = 6.5f;
constexpr float kStepsY = 0.9f;
// Distance between the centres of neighbouring steps; the five run from -3.8 to 3.8.
constexpr float kStepGap = 1.9f;
constexpr engine::Vector2 kButtonPixels{300, 84};

}  // namespace

// Stores the builder under the same kName that the handler passes to its base class, so template
// and handler share one name. The builder captures nothing and can therefore run long after this
// function has returned.
void RegisterChallengePopupTemplate() {
  engine::Resources::RegisterTemplate(ChallengePopupHandler::kName, [](GameObject& root) {
    // The handler sits on the root because the buttons below send their messages there.
    auto* handler = root.AddComponent<ChallengePopupHandler>();
    const PopupParts parts = popup_layout::BuildFrame(root, Locale::GetString("challenge_title"), kPanelPixels, kTop);
    GameObject& content = *parts.content;
    handler->xmasDeco = parts.xmasDeco;
    HideFrameCounter(parts);

    GameObject* steps = GameObject::Create("steps", &content);
    steps->transform().SetLocalPosition({0, kStepsY, 0});
    for (int i = 0; i < 5; ++i) {
      // Subtracting 2 centres the row: step 0 lies at -3.8, step 2 at 0 and step 4 at 3.8.
      const float x = (static_cast<float>(i) - 2) * kStepGap;
      // Even steps are green and odd ones sky.
      const std::string ball = "obj_levelball_" + std::string(i % 2 ? "sky" : "green");
      GameObject* open = popup_layout::AddSprite(*steps, "levelUnlock" + std::to_string(i), ball, {x, 0, 0}, 0.7f);
      AddTextLabel(*open, "num", std::to_string(i + 1), {0, -0.03f, -0.1f}, 0.6f, {0.10f, 0.09f, 0.14f, 1});
      // The locked ball takes the same place as the open one; SetUI shows one of the two.
      GameObject* shut =
          popup_layout::AddSprite(*steps, "levelLock" + std::to_string(i), std::string(map_sprites::kLockedBall), {x, 0, 0}, 0.7f);
      popup_layout::AddSprite(*shut, "lock", std::string(map_sprites::kLock), {0, 0, -0.1f});
      // Both lists are filled in step order, since SetUI compares the position in the list with
      // levelIndex.
      handler->levelUnlock.emplace_back(open);
      handler->levelLock.emplace_back(shut);
    }
    // Left empty here because SetUI writes the text for the card's type.
    handler->description =
        AddTextLabel(content, "description", "", {0, -1.5f, 0}, 0.55f, popup_layout::kWhite);

    // The three buttons share one place and size, and SetUI shows the one that fits the type. Each
    // message name must match one registered in the ChallengePopupHandler constructor, or the tap
    // finds no receiver there.
    handler->btnPlay = ButtonObject(popup_layout::AddButton(content, "btn_play", Locale::GetString("challenge_play"), {0, -3.7f, -1},
                                               kButtonPixels, 0.6f, &root, "OnClickPlay"));
    handler->btnContinue = ButtonObject(popup_layout::AddButton(content, "btn_continue", Locale::GetString("challenge_continue"),
                                                   {0, -3.7f, -1}, kButtonPixels, 0.6f, &root, "OnClickContinue"));
    handler->btnRetry = ButtonObject(popup_layout::AddButton(content, "btn_retry", Locale::GetString("challenge_retry"),
                                                {0, -3.7f, -1}, kButtonPixels, 0.6f, &root, "OnClickRetry"));
  });
}
