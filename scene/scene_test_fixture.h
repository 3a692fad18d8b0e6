#pragma once
// Test fixture for the screen manager: a small built scene with two screens "A" and "B" (cameras at
// depths 0 and 1), one overlay "O" (depth 2) and four popups "P1".."P4", of which "P4" slides in and out
// (UP, over its child "content", 0.7 s and 0.3 s as authored). Every member's handler, the
// interstitial gate, the manager's events and the log all append to one journal, so most tests assert
// one exact sequence:
//   "A:OnEnterScene(A)"        a member heard a message (with its parameter)
//   "A:activated"              a member was activated / "A:deactivated"
//   "gate:IsPossible(A,IN)"    the gate was asked (it answers from `gateAnswers`)
//   "event:onSceneEntered"     an event of the manager (with "(saved)" when the store had been flushed)
//   "log:Scene.Lock"           a log line; "warning:", "error:" and "assert:" likewise
//   "[frame 3]"                written by StepLogged before the frame it names runs

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/test_support.h"
#include "platform/debugger.h"
#include "platform/invariant_text.h"
#include "platform/platform.h"
#include "scene/handler_roles.h"
#include "scene/interstitial_gate.h"
#include "scene/popup_animation.h"
#include "scene/scene.h"
#include "sdk/device.h"

namespace scene_testing {

using Journal = std::vector<std::string>;

inline std::string ParamText(const std::any& p) {
  if (!p.has_value()) return "";
  if (auto* go = std::any_cast<engine::GameObject*>(&p)) return *go ? (*go)->name() : "null";
  if (auto* s = std::any_cast<std::string>(&p)) return *s;
  if (auto* s = std::any_cast<const char*>(&p)) return *s;
  if (auto* b = std::any_cast<bool>(&p)) return *b ? "true" : "false";
  if (auto* i = std::any_cast<int>(&p)) return std::to_string(*i);
  if (auto* f = std::any_cast<float>(&p)) return Hollyfen::InvariantText::Float(*f);
  return "?";
}

// Records activation and every message of the manager a member can hear.
class RecordingHandler : public engine::Component {
 public:
  explicit RecordingHandler(Journal* journal) : journal_(journal) {
    for (const char* name : {"OnDidEnterScene", "OnWillLeaveScene", "OnDidEnterPopup", "OnWillLeavePopup",
                             "OnCurtainActive", "OnEscape", "Ping"})
      RegisterMessage(name, [this, name](const std::any& p) { Add(name, p); });
  }
  void OnEnable() override { journal_->push_back(name() + ":activated"); }
  void OnDisable() override { journal_->push_back(name() + ":deactivated"); }

  // Runs once inside the next enter message, for tests that act from a handler.
  std::function<void()> onEnter;

 protected:
  void Add(const std::string& message, const std::any& p = {}) {
    journal_->push_back(name() + ":" + message + (p.has_value() ? "(" + ParamText(p) + ")" : ""));
  }
  void Entered() {
    if (auto fn = std::exchange(onEnter, nullptr)) fn();
  }

 private:
  Journal* journal_;
};

class ScreenRecorder : public RecordingHandler, public IGameScene {
 public:
  explicit ScreenRecorder(Journal* j) : RecordingHandler(j) { RegisterHandlerMessages(this); }
  void DoDataExchange() override { Add("DoDataExchange"); }
  void OnEnterScene(const std::any& p) override {
    Add("OnEnterScene", p);
    Entered();
  }
  void OnLeaveScene() override { Add("OnLeaveScene"); }
};

class PopupRecorder : public RecordingHandler, public IPopupWnd {
 public:
  explicit PopupRecorder(Journal* j) : RecordingHandler(j) { RegisterHandlerMessages(this); }
  void DoDataExchange() override { Add("DoDataExchange"); }
  void OnEnterPopup(const std::any& p) override {
    Add("OnEnterPopup", p);
    Entered();
  }
  void OnLeavePopup() override { Add("OnLeavePopup"); }
};

class OverlayRecorder : public RecordingHandler, public IUIOverlay {
 public:
  explicit OverlayRecorder(Journal* j) : RecordingHandler(j) { RegisterHandlerMessages(this); }
  void DoDataExchange() override { Add("DoDataExchange"); }
  void OnEnterUIOveray(const std::any& p) override {
    Add("OnEnterUIOveray", p);
    Entered();
  }
  void OnLeaveUIOveray() override { Add("OnLeaveUIOveray"); }
};

// The gate answers yes for the zones listed ("A,IN"); each question and advert is journalled.
class ScriptedGate : public InterstitialGate {
 public:
  ScriptedGate(Journal* journal, std::set<std::string>* yes, std::set<std::string>* zones)
      : journal_(journal), yes_(yes), zones_(zones) {}
  bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) override {
    journal_->push_back("gate:IsPossible(" + Key(zone, isEnter) + ")");
    return yes_->count(Key(zone, isEnter)) > 0;
  }
  bool HasZone(const std::string& zone, bool isEnter) override { return zones_->count(Key(zone, isEnter)) > 0; }
  void ShowInterstitial(const std::string& zone, bool isEnter, std::function<void(bool)> onClose) override {
    journal_->push_back("gate:ShowInterstitial(" + Key(zone, isEnter) + ")");
    if (onClose) onClose(true);
  }
  static std::string Key(const std::string& zone, bool isEnter) { return zone + (isEnter ? ",IN" : ",OUT"); }

 private:
  Journal* journal_;
  std::set<std::string>* yes_;
  std::set<std::string>* zones_;
};

// Only the entries that mention one of the fragments.
inline Journal Only(const Journal& journal, std::initializer_list<std::string_view> fragments) {
  Journal out;
  for (const std::string& line : journal)
    for (std::string_view f : fragments)
      if (line.find(f) != std::string::npos) {
        out.push_back(line);
        break;
      }
  return out;
}

class SceneTest : public engine::testing::EngineTest {
 protected:
  static constexpr float kStep = 0.1f;  // a frame of the tests that count time

  void SetUp() override {
    EngineTest::SetUp();
    capture_ = std::make_unique<engine::LogCapture>();
    sdk::Device::SetRegionCode(std::string());  // outside the consent area: assertions are written
    Hollyfen::Platform::SetCheckAndFixedFirebase(true);
    Hollyfen::Debugger::SetEnableLocalLog(true);
    hook_ = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
      std::string first = message.substr(0, message.find('\n'));
      switch (type) {
        case engine::LogType::Log: journal.push_back("log:" + first); break;
        case engine::LogType::Warning: journal.push_back("warning:" + first); break;
        case engine::LogType::Exception: {
          constexpr std::string_view prefix = "[ASSERT]_";
          if (first.rfind(prefix, 0) == 0) first.erase(0, prefix.size());
          journal.push_back("assert:" + first);
          break;
        }
        default: journal.push_back("error:" + first); break;
      }
    });
    Scene::SetInterstitialGate(std::make_unique<ScriptedGate>(&journal, &gateAnswers, &gateZones));
    Scene::SetTransitionName("Delay");
    Scene::SetSceneChangeTime(0.6f);
    Scene::onSceneEntered.Add([this] {
      journal.push_back(std::string("event:onSceneEntered") +
                        (engine::PlayerPrefs::HasUnsavedChanges() ? "" : "(saved)"));
    });
    Scene::onSceneLeaved.Add([this] { journal.push_back("event:onSceneLeaved"); });
    Scene::onPopupOpened.Add([this] { journal.push_back("event:onPopupOpened"); });
    Scene::onPopupClosed.Add([this] { journal.push_back("event:onPopupClosed"); });
    Build();
    journal.clear();
  }

  void TearDown() override {
    if (hook_) engine::Log::RemoveHook(hook_);
    hook_ = 0;
    capture_.reset();
    EngineTest::TearDown();
  }
  // A fresh world and fixture inside one test, for tables whose rows each need one.
  void Restart() {
    TearDown();
    SetUp();
  }

  // The three roots and their members.
  void Build() {
    engine::GameObject* screens = engine::GameObject::Create("Screens");
    screens->SetTag("GameScene");
    engine::GameObject* popups = engine::GameObject::Create("Popups");
    popups->SetTag("_PopupRoot");
    engine::GameObject* overlays = engine::GameObject::Create("Overlays");
    overlays->SetTag("_OverlayRoot");
    AddMember<ScreenRecorder>(screens, "A", 0);
    AddMember<ScreenRecorder>(screens, "B", 1);
    AddMember<OverlayRecorder>(overlays, "O", 2);
    for (const char* name : {"P1", "P2", "P3", "P4"}) AddMember<PopupRecorder>(popups, name, 0);
    // The slide is set up before it wakes, as an authored popup's is.
    engine::GameObject* p4 = popups->FindChild("P4");
    engine::GameObject* content = engine::GameObject::Create("content", p4);
    p4->SetActive(false);
    auto* slide = p4->AddComponent<PopupAnimation>();
    slide->cam = p4->FindChild("cam")->GetComponent<engine::Camera>();
    slide->target = content;
    slide->showDirection = PopupAnimation::DIRECTION::UP;
    slide->closeDirection = PopupAnimation::DIRECTION::UP;
    p4->SetActive(true);
  }

  // A member with its handler, its camera under "cam" and its curtain (on, as authored) under "curtain".
  template <class Handler>
  engine::GameObject* AddMember(engine::GameObject* root, const std::string& name, float depth) {
    engine::GameObject* go = engine::GameObject::Create(name, root);
    handlers[name] = go->AddComponent<Handler>(&journal);
    auto* cam = engine::GameObject::Create("cam", go)->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(5);
    cam->SetAspect(0.5f);
    cam->SetDepth(depth);
    engine::GameObject::Create("curtain", go)->AddComponent<engine::BoxCollider>();
    return go;
  }

  static engine::GameObject* Member(const std::string& name) {
    if (engine::GameObject* go = Scene::FindScene(name)) return go;
    if (engine::GameObject* go = Scene::FindPopup(name)) return go;
    return Scene::FindOverlay(name);
  }
  static bool CurtainOn(const std::string& member) {
    engine::GameObject* curtain = Member(member)->FindChild("curtain");
    return curtain && curtain->activeSelf();
  }

  // An opener's callback that journals "cb:P1(result)".
  Scene::PopupCallback Callback(const std::string& name) {
    return [this, name](const std::any& result) {
      journal.push_back("cb:" + name + (result.has_value() ? "(" + ParamText(result) + ")" : ""));
    };
  }
  // Steps until no popup shows or closes (at most `frames` frames).
  void SettlePopups(int frames = 30) {
    for (int i = 0; i < frames && (Scene::IsPopupShowing() || Scene::IsPopupClosing()); ++i) Step(1, kStep);
  }

  // Frames of kStep seconds, each announced in the journal first.
  void StepLogged(int frames) {
    for (int i = 0; i < frames; ++i) {
      journal.push_back("[frame " + std::to_string(++frame_) + "]");
      Step(1, kStep);
    }
  }
  // Enters a first screen and lets the change finish, then starts the journal afresh.
  void EnterFirst(const std::string& name, std::any param = {}) {
    Scene::ChangeTo(name, std::move(param));
    Step(10, kStep);
    journal.clear();
    frame_ = 0;
  }

  Journal journal;
  std::set<std::string> gateAnswers;  // "zone,IN" or "zone,OUT" answered yes
  std::set<std::string> gateZones;    // zones the ads configuration holds
  std::map<std::string, RecordingHandler*> handlers;

 private:
  std::unique_ptr<engine::LogCapture> capture_;
  int hook_ = 0;
  int frame_ = 0;
};

}  // namespace scene_testing
