#pragma once
// The player's coins on a popup's label: "0" for none, else the count with its thousands grouped
// ("1,250"). While a popup is shown it listens to the wallet, so coins bought or spent elsewhere (in
// the store opened over it) show at once; it stops listening when the popup leaves.

#include <string>

#include "engine/ref.h"
#include "engine/render/text_mesh.h"

class CoinCountLabel {
 public:
  CoinCountLabel() = default;
  CoinCountLabel(const CoinCountLabel&) = delete;
  CoinCountLabel& operator=(const CoinCountLabel&) = delete;
  ~CoinCountLabel() { Unsubscribe(); }

  engine::Ref<engine::TextMesh> label;

  static std::string Format(int coins);
  // Writes the wallet's coins now.
  void Refresh();
  // Refreshes, then again on every wallet change until Unsubscribe.
  void Subscribe();
  void Unsubscribe();
  bool IsSubscribed() const { return subscription_ != 0; }

 private:
  int subscription_ = 0;
};
