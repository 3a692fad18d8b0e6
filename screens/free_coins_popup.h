#pragma once
// The handler of "FreeCoinsPopup": 30 coins for a rewarded video watched to the end, offered by the
// screens whose coin store closed while the player's coins were still short. A video that is not
// watched, or no network, pays nothing and leaves the popup open; a paid reward flies the coins to the
// counter and closes the popup.

#include <any>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "scene/handler_roles.h"

class FreeCoinsPopupHandler : public engine::Component, public IPopupWnd {
 public:
  static constexpr const char* kName = "FreeCoinsPopup";
  static constexpr const char* kPlacement = "FreeCoins";
  static constexpr int kCoins = 30;

  FreeCoinsPopupHandler();

  engine::Ref<engine::GameObject> xmasDeco;
  engine::Ref<engine::TextMesh> coinText;
  engine::Ref<engine::GameObject> topCoinIcon;
  std::vector<engine::Ref<engine::GameObject>> coins;

  bool isCloseable = false;

  void Awake() override;
  void DoDataExchange() override {}
  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void OnEscape();
  void OnClickOK();
  void OnClickNo();

  engine::Routine CoRewardAnimation();
};
