#pragma once
// "ContinuePopup": the level has run out of moves. It sells a continue for coins (the opener adds
// five moves and a beam) or, on the first continue of the level, gives one for a rewarded video (five
// moves), or reports that the player declined. Its parameter is the number of continues already
// taken in the level. The player's coins stay current while it shows.

#include <any>
#include <string_view>

#include "engine/ref.h"
#include "screens/coin_count_label.h"
#include "screens/game_popup_handler.h"

class ContinuePopupHandler : public GamePopupHandler {
 public:
  static constexpr std::string_view kName = "ContinuePopup";
  enum class CONTINUEPOPUP_RESULT { ADDFIVEMOVE = 0, ADDTHREEMOVE = 1, STOP = 2 };

  ContinuePopupHandler();

  int itemPrice;
  // Authored.
  CoinCountLabel coinCount;
  engine::Ref<engine::GameObject> watchAndPlay;

  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void OnClickOK();
  void OnClickWatchAndPlay();
  void OnClickStore();
  void OnClickNo();
  void OnEscape();
};
