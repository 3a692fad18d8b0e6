#include "screens/placeholder_screen_handler.h"

#include "platform/hf_sound_helper.h"
#include "scene/scene.h"
#include "screens/setting_popup.h"

PlaceholderScreenHandler::PlaceholderScreenHandler() {
  RegisterHandlerMessages(this);
  RegisterMessage("OnClickStore", [this](const std::any&) { OnClickStore(); });
  RegisterMessage("OnClickSetting", [this](const std::any&) { OnClickSetting(); });
}

void PlaceholderScreenHandler::OnClickStore() {
  Hollyfen::HFSoundHelper::Play("common_button");
  Scene::ShowPopup("StorePopup");
}

void PlaceholderScreenHandler::OnClickSetting() {
  Hollyfen::HFSoundHelper::Play("common_button");
  Scene::QueuePopup(SettingPopupHandler::kName, std::string(SettingPopupHandler::kSetting));
}

void PlaceholderScreenHandler::OnEnterScene(const std::any& param) {
  // Without a describe function the line is emptied, so no text from an earlier entry remains. The
  // text is set before onEnter runs.
  if (engine::TextMesh* text = info.get()) text->SetText(describe ? describe(param) : std::string());
  if (onEnter) onEnter();
}

void PlaceholderScreenHandler::OnLeaveScene() {
  if (onLeave) onLeave();
}
