/*
 * Sends coins one by one along a bent path to a target, sounding each departure, then stops and
 * hides them. A separate routine makes a label count up alongside. Both hold engine references and
 * look them up again after waits, since an object may be gone by then.
 */
#include "screens/coin_flight.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "platform/hf_sound_helper.h"
#include "platform/wallet.h"
#include "scene/text_mesh_ex.h"

using engine::Vector3;

std::vector<Vector3> CoinFlight::Path(Vector3 from, Vector3 to, bool endAtCoinDepth) {
  // From (0,0,0) to (4,6,0) the midpoint (2,3,0) becomes the bend (0,3,0).
  Vector3 bend = (from + to) * 0.5f;
  bend.x -= kBend;
  bend.z = from.z;
  if (endAtCoinDepth) to.z = from.z;
  return {from, bend, to};
}

engine::Routine CoinFlight::Fly(std::vector<engine::Ref<engine::GameObject>> coins, engine::Ref<engine::GameObject> target,
                                Place place, bool endAtCoinDepth) {
  for (const engine::Ref<engine::GameObject>& ref : coins) {
    if (engine::GameObject* coin = ref.get()) {
      coin->SetActive(true);
      if (place) place(*coin);
      const Vector3 from = coin->transform().position();
      const engine::GameObject* goal = target.get();
      // Without a target the path ends where it began, so the coin only swings out and back.
      engine::Tween::Path(coin->transform(), Path(from, goal ? goal->transform().position() : from, endAtCoinDepth),
                          kFlightSeconds);
    }
    co_await engine::WaitForSeconds{kInterval};
    Hollyfen::HFSoundHelper::Play("common_getcoin");
  }
  // With five coins the last leaves at 0.4 s and lands at 1.4 s; hiding comes at 1.5 s, so no
  // flight is cut short.
  co_await engine::WaitForSeconds{kSettleSeconds};
  Hide(coins);
}

void CoinFlight::Hide(const std::vector<engine::Ref<engine::GameObject>>& coins) {
  for (const engine::Ref<engine::GameObject>& ref : coins) {
    if (engine::GameObject* coin = ref.get()) {
      engine::TweenManager::KillByTarget(&coin->transform());
      coin->SetActive(false);
    }
  }
}

engine::Routine CoinFlight::CountUp(engine::Ref<engine::TextMesh> label, std::string itemId) {
  co_await engine::WaitForSeconds{1};
  // The count is read after the wait, so wallet changes made during that second are included.
  TextMeshEx::IncreaseNumberWithAnimation(label.get(), Hollyfen::Wallet::GetItemCount(itemId), 0.5f);
}
