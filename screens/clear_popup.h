#pragma once
// "ClearPopup": queued by the play screen once a cleared level's record is saved. It shows the level,
// the score with its stars and best badge, and the level-clear box, a bar that fills as levels are
// cleared for the first time and pays a chest of coins each time it is full. It can offer rewarded
// videos (the box tripled; 25 extra coins) and shows the weekend quest's progress. It closes with the
// ClearType the play screen turns into the next level, a replay or the way back to the map.
//
// Parameter: [Level*, shared_ptr<ScoreInfo>, bool isFirstClear, bool isEdit].

#include <any>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "screens/clear_type.h"
#include "screens/game_popup_handler.h"

class ScoreInfo;
class SpriteProgressBar;
namespace Data {
class Level;
struct Root;
}  // namespace Data

class ClearPopupHandler : public GamePopupHandler {
 public:
  static constexpr const char* kName = "ClearPopup";
  static constexpr const char* kBoxPlacement = "LevelClearBox";
  static constexpr const char* kVideoPlacement = "ClearPopup";
  static constexpr const char* kHavingFunPopup = "HavingFunPopup";
  static constexpr int kVideoCoins = 25;
  // 0-based level numbers: the one whose first clear starts the video offers, the last one whose box
  // offers no doubling, and the ones after whose box payout the having-fun question comes.
  static constexpr int kFirstVideoOfferLevel = 12;
  static constexpr int kLastPlainBoxLevel = 18;
  static constexpr std::array<int, 2> kHavingFunLevels{11, 27};
  // The 13th level of the first package must be cleared before any video is offered.
  static constexpr size_t kVideoGateLevelIndex = 12;
  // Where the quest note stands, below the single Next button or below the video offer's buttons.
  static constexpr engine::Vector3 kQuestNotePlace{0, -5.8f, -0.1f};
  static constexpr engine::Vector3 kQuestNotePlaceWithVideo{0, -6.9f, -0.1f};

  ClearPopupHandler();

  // Cleared-level count n: packages in data order up to the first locked one; a cleared package
  // counts all its levels, any other its cleared ones.
  static int GetClearLevelCount(const Data::Root& root);
  // The box's fill in percent after n cleared levels: a box of 4 levels first, of 8 from then on.
  static float BoxProgress(int n);
  // The coins of the box that n cleared levels filled.
  static int BoxCoins(int n);

  // Authored.
  std::vector<engine::Ref<engine::GameObject>> stars;
  std::vector<engine::Ref<engine::ParticleSystem>> particle;
  engine::Ref<engine::TextMesh> score;
  engine::Ref<engine::TextMesh> levelNumber;
  engine::Ref<engine::TextMesh> coinText;
  engine::Ref<engine::TextMesh> rewardCoinText;
  engine::Ref<engine::TextMesh> collectText;
  engine::Ref<engine::GameObject> best;
  engine::Ref<SpriteProgressBar> progress;
  engine::Ref<engine::GameObject> top;
  engine::Ref<engine::GameObject> topCoinIcon;
  engine::Ref<engine::GameObject> coinsRoot;
  std::vector<engine::Ref<engine::GameObject>> coins;
  engine::Ref<engine::GameObject> rewardbox;
  engine::Ref<engine::GameObject> rewardCoinRoot;
  engine::Ref<engine::GameObject> btnNext;
  engine::Ref<engine::GameObject> btnNext2;
  engine::Ref<engine::GameObject> btnReward;
  engine::Ref<engine::GameObject> btnClaim;
  engine::Ref<engine::GameObject> btnClaim2;
  engine::Ref<engine::GameObject> btnDoubleReward;
  engine::Ref<engine::GameObject> questNoti;
  engine::Ref<engine::GameObject> collectIcon;
  // Where the coins leave from: the chest, and the 25-coin button.
  engine::Vector3 chestCoinsPlace{};
  engine::Vector3 videoCoinsPlace{};

  // State of one showing.
  Data::Level* level = nullptr;
  std::shared_ptr<ScoreInfo> scoreInfo;
  bool isFirstClear = false;
  bool isEdit = false;
  bool isCloseable = false;
  bool isClaim = false;
  // A first clear filled the box and it was paid on entry: the chest opens and waits for the claim.
  bool isBoxFull = false;
  float progressPercent = 0;
  int clearLevelCount = 0;
  int rewardCoin = 0;
  int coinCount = 0;
  static constexpr std::array<int, 5> levelClearCoin{5, 7, 10, 12, 15};

  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void OnClickNext();
  void OnClickReplay();
  void OnClickClose();
  void OnEscape();
  void OnClickClaim();
  void OnClickDoubleReward();
  void OnClickReward();

 private:
  void ReadParam(const std::any& param);
  // Pays box coins with the level's mark that its box was paid, both saved in the same step.
  void PayBox(int coins);
  void SetNextButton();
  void SetQuestNoti();
  void CloseWith(ClearType type);

  engine::Routine CoStarAnimation();
  engine::Routine CoRewardAnimation();
  engine::Routine CoTresureAnimation();
  engine::Routine CoCoinAnimation();
  engine::Routine CoCoinAnimation2();
  // The five coins from `from` to the coin bar, with the coin label counting up.
  engine::Routine CoCoinFlight(engine::Vector3 from);
};
