// The template "FailPopup": the level's number, what happened, an empty star, and in one place either
// the plain retry or the retry with a beam after a video; the close button leaves the level.

#include "engine/resources.h"
#include "scene/locale.h"
#include "screens/fail_popup_handler.h"
#include "screens/game_popup_layout.h"
#include "screens/screens_templates.h"

using engine::GameObject;
using namespace GamePopupLayout;

namespace {
constexpr engine::Vector3 kPlace{300, -3000, 0};
}  // namespace

void RegisterFailPopupTemplate() {
  engine::Resources::RegisterTemplate(std::string(FailPopupHandler::kName), [](GameObject& root) {
    auto* handler = root.AddComponent<FailPopupHandler>();
    GameObject* content = BuildPanelPopup(root, *handler, kPlace, {560, 600}, 0.4f, "OnClickClose");
    handler->title = AddText(*content, "title", {}, {0, 5.0f, 0}, 1.2f, kGold);
    AddText(*content, "failed", "fail_text", {0, 3.3f, 0}, 0.8f, kWhite);
    AddImage(*content, "star", kStarOff, {150, 150}, {0, 1.0f, 0});
    if (TextButtonHandler* retry =
            AddButton(*content, "btnRetry", "fail_retry", {0, -2.2f, 0}, {340, 104}, root, "OnClickRetry"))
      handler->btnRetry = retry->gameObject();
    if (TextButtonHandler* retry2 = AddIconButton(*content, "btnRetry2", Locale::GetString("fail_retry_video"),
                                                  kVideoIcon, {0, -2.2f, 0}, {420, 110}, root, "OnClickRetry2",
                                                  kBlueButton))
      handler->btnRetry2 = retry2->gameObject();
    AddText(*content, "hint", "fail_hint", {0, -4.3f, 0}, 0.5f, kSoft);
  });
}
