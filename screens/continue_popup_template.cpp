// The template "ContinuePopup": the title, the player's coins with the store's "+", the offer, the
// continue bought for coins, the continue for a video and the way to decline.

#include "engine/resources.h"
#include "scene/locale.h"
#include "screens/continue_popup_handler.h"
#include "screens/game_popup_layout.h"
#include "screens/screens_templates.h"

using engine::GameObject;
using namespace GamePopupLayout;

namespace {
constexpr engine::Vector3 kPlace{200, -3000, 0};
}  // namespace

void RegisterContinuePopupTemplate() {
  engine::Resources::RegisterTemplate(std::string(ContinuePopupHandler::kName), [](GameObject& root) {
    auto* handler = root.AddComponent<ContinuePopupHandler>();
    GameObject* content = BuildPanelPopup(root, *handler, kPlace, {560, 720}, 0.2f);
    AddText(*content, "title", "continue_title", {0, 6.1f, 0}, 1.1f, kGold);
    handler->coinCount.label = AddCoinBalance(*content, {0, 4.5f, 0}, root, "OnClickStore");
    AddMovesBall(*content, 5, 112, {0, 2.45f, 0});
    AddText(*content, "offer", "continue_text", {0, 0.3f, 0}, 0.62f, kWhite);
    AddPriceButton(*content, "btnOK", handler->itemPrice, {0, -1.65f, 0}, {340, 100}, root, "OnClickOK");
    if (TextButtonHandler* video = AddIconButton(*content, "watchAndPlay", Locale::GetString("continue_video"),
                                                 kVideoIcon, {0, -3.95f, 0}, {340, 100}, root, "OnClickWatchAndPlay",
                                                 kBlueButton))
      handler->watchAndPlay = video->gameObject();
    AddButton(*content, "btnNo", "continue_no", {0, -5.95f, 0}, {240, 72}, root, "OnClickNo", kGreyButton);
  });
}
