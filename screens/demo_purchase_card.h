#pragma once
// The card of the demo store, where a phone would show its own purchase sheet: over everything, it
// names the product and its price, says plainly that this is a demo purchase and no money is taken,
// and asks Buy or Cancel (the back key cancels). Its answer goes back to the purchase service once;
// a card that goes away unanswered cancels. While it shows, the waiting indicator under it is hidden.

#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "sdk/purchase_service.h"

class DemoPurchaseCard : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "DemoPurchaseCard";
  static constexpr float kCameraDepth = 1000;  // over every screen, overlay and popup

  DemoPurchaseCard();

  engine::Ref<engine::TextMesh> product;
  engine::Ref<engine::TextMesh> price;

  // Makes the card the purchase service's confirmation step.
  static void Install();
  // The card, made from its template on first use; none when the template is missing.
  static DemoPurchaseCard* Instance();

  void Show(const sdk::StoreProduct& shown, sdk::PurchaseService::Answer answer);
  bool IsShowing() const { return static_cast<bool>(answer_); }
  void OnClickBuy() { Answer(true); }
  void OnClickCancel() { Answer(false); }

  void Update() override;
  void OnDestroy() override;

  static void ResetForTests();

 private:
  void Answer(bool confirmed);

  sdk::PurchaseService::Answer answer_;
  bool indicatorShown_ = false;
  std::string indicatorText_;
};
