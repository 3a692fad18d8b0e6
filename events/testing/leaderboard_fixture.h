#pragma once
// Tests only: the game's own leaderboard canvas (its template, as the main scene makes it) against a
// loopback leaderboard service, on a 640 x 960 screen, in English, on a reachable network, for the
// device "device-1" in Germany.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/test_support.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "events/data_ldb.h"
#include "events/leaderboard_controller.h"
#include "events/leaderboard_data.h"
#include "events/leaderboard_item.h"
#include "events/leaderboard_login_popup.h"
#include "events/leaderboard_popup.h"
#include "events/leaderboard_templates.h"
#include "events/popup_controller.h"
#include "sdk/device.h"
#include "sdk/leaderboard_client.h"
#include "sdk/system_language.h"
#include "sdk/testing/leaderboard_loopback_server.h"
#include "sdk/testing/pump_until.h"

namespace events_testing {

using Fault = sdk::testing::LeaderboardLoopbackServer::Fault;

class LeaderboardFixture : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Prepare();
  }

  // What a fresh world needs before the canvas is made.
  void Prepare() {
    engine::Screen::SetResolution(640, 960);
    sdk::SystemLanguage::SetCode("en");
    sdk::Device::SetRegionCode("DE");
    sdk::Device::SetUniqueIdentifier("device-1");
    sdk::Device::SetInternetReachable(true);
    sdk::LeaderboardClient::Configure(server.Settings());
    RegisterLeaderboardTemplates();
  }

  // The canvas as the main scene makes it, started.
  void Build() {
    canvas = engine::GameObject::Instantiate(kLeaderboardCanvasTemplate);
    Step();
    controller = LeaderboardController::Instance();
    popups = PopupController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(popups, nullptr);
    login = popups->Get<LeaderboardLoginPopup>();
    board = popups->Get<LeaderboardPopup>();
    ASSERT_NE(login, nullptr);
    ASSERT_NE(board, nullptr);
  }

  // Frames until nothing is on its way (no call, no tween) for a few frames in a row; the service
  // answers from other threads, so this waits a little between frames.
  void Settle() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int quiet = 0; quiet < 3 && std::chrono::steady_clock::now() < until;) {
      Step();
      const bool idle = sdk::LeaderboardClient::PendingCount() == 0 && engine::TweenManager::ActiveCount() == 0;
      quiet = idle ? quiet + 1 : 0;
      if (!idle) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  bool PumpUntil(const std::function<bool()>& done) {
    return sdk::testing::PumpUntil(done, [this] { Step(); });
  }

  // A tap in the middle of an element, as a finger gives it.
  void Tap(engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    engine::Rect r = go->GetComponent<engine::RectTransform>()->ScreenRect();
    engine::Input::PushTap(r.center());
    Step(2);
  }
  void Tap(engine::GameObject* root, const std::string& path) { Tap(root->FindDescendant(path)); }

  static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return Shown(go.get()); }
  static bool Shown(const engine::Ref<LeaderboardItem>& item) { return item && Shown(item->gameObject()); }
  static std::string TextOf(engine::GameObject* root, const std::string& name) {
    engine::GameObject* go = root->FindDescendant(name);
    auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  // The uploads the service received, "statistic=value", sorted: the two of one upload run side by side.
  std::vector<std::string> Uploads() {
    std::vector<std::string> out;
    for (const auto& r : server.Requests("UpdatePlayerStatistics"))
      for (const auto& s : r.body["Statistics"])
        out.push_back(s["StatisticName"].get<std::string>() + "=" + std::to_string(s["Value"].get<int>()));
    std::sort(out.begin(), out.end());
    return out;
  }
  std::vector<int> PageStarts() {
    std::vector<int> out;
    for (const auto& r : server.Requests("GetLeaderboard")) out.push_back(r.body["StartPosition"].get<int>());
    return out;
  }

  // Registers through the login popup with a typed name.
  void Register(const std::string& typed) {
    controller->Show();
    Settle();
    login->inputName->SetText(typed);
    Tap(login->gameObject(), "btnOK");
    Settle();
  }

  sdk::testing::LeaderboardLoopbackServer server;
  engine::GameObject* canvas = nullptr;
  LeaderboardController* controller = nullptr;
  PopupController* popups = nullptr;
  LeaderboardLoginPopup* login = nullptr;
  LeaderboardPopup* board = nullptr;
};

}  // namespace events_testing
