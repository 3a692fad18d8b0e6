/*
 * Puts a yes or no question in front of a purchase. Install hooks into the purchase service, which
 * hands over a product and a callback for the answer; Show keeps the callback, and the buttons and
 * the back key settle it through Answer. A held `answer_` is what marks the card as showing. One
 * card is kept in Current() and reused, inactive between purchases.
 */
#include "screens/demo_purchase_card.h"

#include <utility>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "platform/debugger.h"
#include "platform/hf_sound_helper.h"
#include "scene/indicator_with_message.h"

namespace {

engine::Ref<DemoPurchaseCard>& Current() {
  static engine::Ref<DemoPurchaseCard> card;
  return card;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { DemoPurchaseCard::ResetForTests(); }), true);

}  // namespace

DemoPurchaseCard::DemoPurchaseCard() {
  RegisterMessage("OnClickBuy", [this](const std::any&) {
    Hollyfen::HFSoundHelper::Play("common_button");
    OnClickBuy();
  });
  RegisterMessage("OnClickCancel", [this](const std::any&) {
    Hollyfen::HFSoundHelper::Play("common_button");
    OnClickCancel();
  });
}

void DemoPurchaseCard::Install() {
  (void)resetHooked;
  sdk::PurchaseService::SetConfirmHook([](const sdk::StoreProduct& shown, sdk::PurchaseService::Answer answer) {
    // With no card to ask on, the purchase is refused at once, so the service isn't left waiting.
    if (DemoPurchaseCard* card = Instance())
      card->Show(shown, std::move(answer));
    else
      answer(false);
  });
}

DemoPurchaseCard* DemoPurchaseCard::Instance() {
  if (DemoPurchaseCard* card = Current().get()) return card;
  engine::GameObject* go = engine::GameObject::Instantiate(kTemplateName);
  DemoPurchaseCard* card = go ? go->GetComponent<DemoPurchaseCard>() : nullptr;
  if (!card) {
    Hollyfen::Debugger::LogError("DemoPurchaseCard : the template \"" + std::string(kTemplateName) + "\" is missing");
    return nullptr;
  }
  go->SetActive(false);
  Current() = card;
  return card;
}

void DemoPurchaseCard::Show(const sdk::StoreProduct& shown, sdk::PurchaseService::Answer answer) {
  if (answer_) Answer(false);  // the service opens one purchase at a time; never leave one hanging
  answer_ = std::move(answer);
  if (engine::TextMesh* text = product.get()) text->SetText(shown.title);
  if (engine::TextMesh* text = price.get()) text->SetText(shown.isoCurrencyCode + " " + shown.price);
  IndicatorWithMessage* indicator = IndicatorWithMessage::instance();
  // Noted before hiding, so that Answer brings the indicator back, with its text, if it was
  // showing.
  indicatorShown_ = indicator && indicator->gameObject()->activeSelf();
  indicatorText_ = indicatorShown_ ? indicator->Text() : std::string();
  if (indicatorShown_) IndicatorWithMessage::Hide();
  gameObject()->SetActive(true);
}

void DemoPurchaseCard::Update() {
  if (answer_ && engine::Input::GetKeyUp(engine::KeyCode::Escape)) Answer(false);
}

void DemoPurchaseCard::Answer(bool confirmed) {
  // Taken out of the member first, so a second tap finds nothing to answer. The call comes last,
  // when the card is already hidden and free for a new Show made from inside the callback.
  sdk::PurchaseService::Answer answer = std::move(answer_);
  answer_ = nullptr;
  if (!answer) return;
  gameObject()->SetActive(false);
  if (indicatorShown_) IndicatorWithMessage::Show(indicatorText_);
  indicatorShown_ = false;
  answer(confirmed);
}

void DemoPurchaseCard::OnDestroy() {
  // Cancels without touching the views or the indicator, as the object is going away.
  if (sdk::PurchaseService::Answer answer = std::move(answer_)) answer(false);
  answer_ = nullptr;
}

void DemoPurchaseCard::ResetForTests() { Current() = nullptr; }
