// Bubble views on a small board running their pops, breaks, blasts and drops with the game's own
// effects, as the match phase starts them: every effect is placed at its bubble, bursts from there,
// goes back to its pool at its time, and nothing is left in use but the bubbles still standing. The
// picture of the board mid-pop is kept as "board_pop.png" beside the test for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/particle_system.h"
#include "engine/sdl/png_image.h"
#include "engine/sdl/screenshot.h"
#include "engine/test_support.h"
#include "engine/time.h"
#include "platform/hf_pool.h"
#include "puzzle/board_text.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_view_sounds.h"
#include "puzzle/coordinate.h"
#include "puzzle/pooled_effect.h"
#include "sdk/device.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Hollyfen::HFPool;

constexpr int kWidth = 640, kHeight = 960;
constexpr float kPixelsPerUnit = 48;  // a camera of orthographic size 10 over 960 pixels

// Row by row from the top: three reds, an ice, a wood that takes one more hit, a cloud; a chain, and
// a fire with a sky bubble in its blast; under them a blue and a red about to fall.
constexpr const char* kBoard = R"(
R R R B 2:0 10:1 9:0 G G B B
B G 13:2 B O O O 7:0 S S
B . R . . O
)";

// How long each effect lives, from its start to its return to the pool.
const std::map<std::string, float> kLifetimes = {
    {"MatchAnimation", 1.0f}, {"BubbleScore", 0.45f}, {"IceCracker", 2.0f}, {"WoodCrash", 1.2f},
    {"BurningBig", 2.0f},     {"BurningSmall", 2.0f}, {"ChainCracker", 1.2f}, {"DropAnimation", 1.0f},
};

class BoardEffectsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sdk::Device::SetRegionCode(std::string());  // outside the consent region, so assertions are written
    backend_ = engine::HeadlessRenderBackend::Install();
    BoardText::RegisterBubbleTemplate();
    RegisterBubbleViewSounds();
    Coordinate::SetCellSize(kWidth / 11.0f / kPixelsPerUnit);
    logs_ = std::make_unique<engine::LogCapture>();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -100});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10);
    camera->SetBackgroundColor({0.07f, 0.09f, 0.18f, 1});
    playArea_ = GameObject::Create("playArea");
    GameObject* board = GameObject::Create("board", playArea_);
    board->transform().SetLocalPosition({0, 6, 0});
    grid_ = board->AddComponent<BubbleGrid>();
    grid_->Init();
    const std::vector<int32_t> colours{0, 1, 2};
    for (const Data::Bubble& b : BoardText::Parse(kBoard)) grid_->Create(b, colours, false);
    caller_ = GameObject::Create("ctrl")->AddComponent<Caller>();
  }
  void TearDown() override {
    logs_.reset();
    sdk::Device::SetRegionCode(std::nullopt);
    Coordinate::ResetForTests();
    EngineTest::TearDown();
  }

  class Caller : public engine::Component {};

  BubbleHandler* At(int32_t x, int32_t y) {
    BubbleHandler* view = grid_->Get(x, y);
    EXPECT_NE(view, nullptr) << x << "," << y;
    return view;
  }

  // What the controller does when an animation ends a bubble's life: it counts the score, empties
  // the cell and gives the view back.
  BubbleHandler::ReturnPoint Done() {
    ++pending_;
    return [this](BubbleHandler* view, int32_t score) {
      --pending_;
      if (score > 0) ++scored_;
      grid_->Destroy({view->x(), view->y()});
      HFPool::Abandon(view->gameObject());
    };
  }

  // One match phase: pops staggered by ring, the ice and the wood hit first, a fire blast, a chain
  // breaking, a cloud bursting and the two unlinked bubbles falling.
  void StartPhase() {
    for (int32_t x = 0; x < 3; ++x)
      caller_->StartRoutine(
          At(x, 0)->CoAnimationMatch(BubbleType::Normal, 0.05f * x, x == 0, true, 0, Done(), 1));
    BubbleHandler* ice = At(4, 0);
    ice->SetData(ice->bubbleInfo, BubbleState::Ice);
    caller_->StartRoutine(ice->CoAnimationMatch(BubbleType::Normal, 0.2f, 0, true, 0, Done(), 1));
    BubbleHandler* wood = At(5, 0);
    wood->bubbleInfo->c = 0;  // one hit taken, one left
    wood->SetData(wood->bubbleInfo, BubbleState::Wood);
    caller_->StartRoutine(wood->CoAnimationWood(0.3f, {5, 0}, 1, true, Done()));
    caller_->StartRoutine(At(6, 0)->CoAnimationCloud(0.1f, {6, 0}, 1, true, Done()));
    caller_->StartRoutine(At(7, 1)->CoAnimationSpecialMatch(0, {7, 1}, true, Done()));
    BubbleHandler* burnt = At(8, 1);
    burnt->state = BubbleState::FireMatch;
    caller_->StartRoutine(burnt->CoAnimationMatch(BubbleType::Fire, 0.1f, 0, true, 5, Done(), 1));
    caller_->StartRoutine(At(2, 1)->CoAnimationChain(0.1f, {2, 1}, 1, true, Done()));
    for (int32_t x : {0, 2}) {
      BubbleHandler* falling = At(x, 2);
      const Vector3 from = falling->transform().position();
      caller_->StartRoutine(
          falling->CoAnimationDrop(0.15f, 0.4f, from, from - Vector3{0, 12, 0}, {x, 2}, Done(), 2));
    }
  }

  // One use of a pooled effect: its name and when it was taken and given back.
  struct Use {
    std::string name;
    double from, to = -1;
    bool burstSeen = false;
  };
  // Notes the effects taken and given back in the frame just run, and checks each burst against
  // where its effect stands.
  void Watch() {
    const double now = engine::Time::timeAsDouble();
    std::set<GameObject*> inUse;
    for (PooledEffect* effect : HFPool::GetUsingItems<PooledEffect>()) {
      GameObject* go = effect->gameObject();
      if (!HFPool::IsOccupied(go)) continue;  // given back this frame
      inUse.insert(go);
      if (!open_.count(go)) {
        open_[go] = uses_.size();
        uses_.push_back({go->name(), now});
      }
      Use& use = uses_[open_[go]];
      if (!use.burstSeen) use.burstSeen = CheckBursts(*go, use.name);
    }
    for (auto it = open_.begin(); it != open_.end();)
      if (!inUse.count(it->first)) {
        uses_[it->second].to = now;
        it = open_.erase(it);
      } else {
        ++it;
      }
    if (GameObject* puff = playArea_->FindChild("CloudDeath"); puff && !puffSeen_) puffSeen_ = CheckBursts(*puff, "CloudDeath");
  }
  // Checks the particle systems of an object that have particles out; whether there were any.
  bool CheckBursts(GameObject& go, const std::string& name) {
    bool any = false;
    for (engine::ParticleSystem* ps : go.GetComponentsInChildren<engine::ParticleSystem>()) {
      if (ps->particleCount() == 0) continue;
      const Vector3 centre = ps->bounds().center, at = ps->transform().position();
      EXPECT_NEAR(centre.x, at.x, 0.2f) << name << " bursts away from where it stands";
      EXPECT_NEAR(centre.y, at.y, 0.2f) << name << " bursts away from where it stands";
      ++bursts_[name];
      any = true;
    }
    return any;
  }

  std::vector<std::string> Asserts() const {
    std::vector<std::string> out;
    for (engine::LogType type : {engine::LogType::Exception, engine::LogType::Error})
      for (const std::string& m : logs_->Messages(type)) out.push_back(m.substr(0, m.find('\n')));
    return out;
  }

  engine::HeadlessRenderBackend* backend_ = nullptr;
  std::unique_ptr<engine::LogCapture> logs_;
  GameObject* playArea_ = nullptr;
  BubbleGrid* grid_ = nullptr;
  Caller* caller_ = nullptr;
  int pending_ = 0, scored_ = 0;
  std::map<GameObject*, size_t> open_;
  std::vector<Use> uses_;
  std::map<std::string, int> bursts_;  // particle systems seen bursting, by effect
  bool puffSeen_ = false;
};

TEST_F(BoardEffectsTest, EveryEffectOfAMatchPhaseBurstsAtItsBubbleAndIsBackInItsPoolAtItsTime) {
  std::vector<engine::Ref<BubbleHandler>> standing;
  for (BubbleHandler* view : HFPool::GetUsingItems<BubbleHandler>(BubbleHandler::kTemplateName)) standing.push_back(view);
  StartPhase();
  Watch();  // what the routines' first steps took
  for (int frame = 0; frame < 300 && (pending_ > 0 || !open_.empty()); ++frame) {
    Step();
    Watch();
  }
  ASSERT_EQ(pending_, 0) << "every animation called back";
  EXPECT_TRUE(open_.empty()) << "every effect went back to its pool";

  std::map<std::string, int> uses;
  for (const Use& u : uses_) {
    SCOPED_TRACE(u.name + " taken at " + std::to_string(u.from));
    ++uses[u.name];
    ASSERT_TRUE(kLifetimes.count(u.name)) << "an effect the phase should not start";
    const float lifetime = kLifetimes.at(u.name);
    // A floating score runs on a tween, and a tween made by a routine takes its first step in that
    // frame's tween pass: it ends one frame sooner than an effect that waits on its own routine.
    const double early = u.name == "BubbleScore" ? kDt : 0;
    EXPECT_GE(u.to - u.from, lifetime - early - 1e-4);
    EXPECT_LE(u.to - u.from, lifetime + 2 * kDt + 1e-4);
  }
  const std::map<std::string, int> expected = {
      {"MatchAnimation", 3}, {"IceCracker", 2},   {"WoodCrash", 2},     {"BurningBig", 1},
      {"BurningSmall", 1},   {"ChainCracker", 1}, {"DropAnimation", 2}, {"BubbleScore", scored_},
  };
  EXPECT_EQ(uses, expected);
  EXPECT_GE(scored_, 9) << "pops, breaks and falls score";
  // The bursts left from their effects' places: the coloured pops, the splinters, the cloud's puff.
  EXPECT_EQ(bursts_["MatchAnimation"], 3 * 2);
  EXPECT_EQ(bursts_["WoodCrash"], 2);
  EXPECT_EQ(bursts_["CloudDeath"], 1);

  // In use now: the bubbles still standing, and nothing they do not carry.
  std::set<GameObject*> left;
  for (GameObject* go : HFPool::GetUsingItems())
    if (HFPool::IsOccupied(go)) left.insert(go);
  std::set<GameObject*> expectedLeft;
  for (const engine::Ref<BubbleHandler>& view : standing)
    if (view && HFPool::IsOccupied(view->gameObject())) expectedLeft.insert(view->gameObject());
  EXPECT_EQ(left, expectedLeft);
  EXPECT_EQ(left.size(), standing.size() - 11);
  EXPECT_EQ(BoardText::Print(*grid_), ". . . B . . . G G B B\n B G . B O O O . . S\n. . . . . O . . . . .");
  EXPECT_TRUE(Asserts().empty()) << Asserts().front();
}

TEST_F(BoardEffectsTest, ThePictureMidPopShowsTheBurstsAtThePoppedBubblesAndLeavesTheOthersAlone) {
  Step(2);
  std::string error;
  auto before = engine::sdl::Screenshot::RenderOffscreen(backend_->lastFrame(), kWidth, kHeight, &error);
  ASSERT_TRUE(before) << error;
  const Vector3 red = At(0, 0)->transform().position(), fire = At(7, 1)->transform().position();
  const Vector3 still = At(10, 0)->transform().position();
  StartPhase();
  Step(10);  // 0.17 s: the first reds popped, the fire going off, the ice and wood cracking
  auto mid = engine::sdl::Screenshot::RenderOffscreen(backend_->lastFrame(), kWidth, kHeight, &error);
  ASSERT_TRUE(mid) << error;
  EXPECT_TRUE(mid->Save("board_pop.png", &error)) << error;

  // The mean change of colour over a cell around a world position.
  auto change = [&](Vector3 at) {
    const int cx = static_cast<int>(std::lround(kWidth / 2.0f + at.x * kPixelsPerUnit));
    const int cy = static_cast<int>(std::lround(kHeight / 2.0f - at.y * kPixelsPerUnit));
    const int half = static_cast<int>(Coordinate::sizeX * kPixelsPerUnit / 2);
    double sum = 0;
    int n = 0;
    for (int y = cy - half; y < cy + half; ++y)
      for (int x = cx - half; x < cx + half; ++x, ++n) {
        const engine::Color32 a = before->At(x, y), b = mid->At(x, y);
        sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      }
    return sum / (3.0 * n);
  };
  EXPECT_GT(change(red), 20) << "the popped red shows its burst";
  EXPECT_GT(change(fire), 20) << "the fire shows its blast";
  EXPECT_LT(change(still), 2) << "a bubble left standing looks as it did";
}

}  // namespace
