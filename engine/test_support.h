#pragma once
// Shared test helpers for the engine and the layers above it: a fresh world per test and a component
// that records its lifecycle into one log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace engine::testing {

// Every test starts with a fresh world, a fixed 60 fps delta and an in-memory store.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;
  void SetUp() override { Engine::Reset(); }
  void TearDown() override { Engine::Reset(); }
  void Step(int frames = 1, float dt = kDt) {
    for (int i = 0; i < frames; ++i) Engine::Get().Step(dt);
  }
};

// Appends "<object>:<callback>" for every lifecycle callback.
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>* log, bool updates = false) : log_(log), updates_(updates) {}
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override {
    if (updates_) Add("Update");
  }
  void LateUpdate() override {
    if (updates_) Add("LateUpdate");
  }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }
  void OnApplicationQuit() override { Add("OnApplicationQuit"); }
  void OnApplicationPause(bool paused) override { Add(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)"); }

 private:
  void Add(const std::string& what) { log_->push_back(gameObject()->name() + ":" + what); }
  std::vector<std::string>* log_;
  bool updates_;
};

}  // namespace engine::testing
