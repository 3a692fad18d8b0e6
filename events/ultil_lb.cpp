/*
 * Answers whether the leaderboard can be used, words the service line, and does two object chores
 * that accept a missing object.
 */
#include "events/ultil_lb.h"

#include "engine/game_object.h"
#include "scene/locale.h"
#include "sdk/device.h"
#include "sdk/leaderboard_client.h"

bool UltilLB::NotInternet() {
  return !sdk::Device::IsInternetReachable() || !sdk::LeaderboardClient::IsConfigured();
}

std::string UltilLB::ServiceNote() {
  if (!sdk::LeaderboardClient::IsConfigured()) return Locale::GetString("lb_no_server");
  std::string text = Locale::GetString("lb_server");
  std::string host = sdk::LeaderboardClient::Settings().host;
  // Drops the scheme: with "://" at position 5, 5 + 3 = 8 characters go; without it, none do.
  host.erase(0, host.find("://") == std::string::npos ? 0 : host.find("://") + 3);
  const auto at = text.find("{0}");
  return at == std::string::npos ? text + " " + host : text.replace(at, 3, host);
}

void UltilLB::SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

// Each destroy has to lower childCount at once, or the loop would not end.
void UltilLB::Clear(engine::GameObject* parent) {
  if (!parent) return;
  while (parent->childCount() > 0) engine::Object::DestroyImmediate(parent->GetChild(parent->childCount() - 1));
}
