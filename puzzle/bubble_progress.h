#pragma once
// The score bar of the play area with its three star marks: the bar fills towards the last star
// threshold, and each threshold reached sends a big star from the middle of the board to its mark.
// Set up once per level by Init; it only grows.

#include <array>
#include <vector>

#include "engine/game_object.h"
#include "engine/math/rect.h"
#include "engine/ref.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/score_info.h"
#include "scene/sprite_progress_bar.h"

class BubbleProgress : public engine::Component {
 public:
  static constexpr int kStars = 3;
  static constexpr const char* kEmptyStarSprite = "img_star_s_empty";
  static constexpr engine::Vector3 kEffectRootStart{0, -8, -3};

  engine::Ref<SpriteProgressBar> scoreProgress;
  std::array<engine::Ref<engine::SpriteRenderer>, kStars> stars;        // the marks along the bar
  std::array<engine::Ref<engine::SpriteRenderer>, kStars> starEffects;  // the big stars
  std::array<engine::Ref<engine::GameObject>, kStars> starEffectRoots;  // carry each big star to its mark
  std::array<engine::Ref<engine::ParticleSystem>, kStars> starParticle;  // a burst at each mark
  std::vector<int> scores = std::vector<int>(kStars, 0);  // the star thresholds
  engine::Bounds bound;                                   // the bar's box

  // The level's thresholds; nothing for none. Finishes any running star, empties the bar and the
  // stars and places each mark at its threshold's share of the last one.
  void Init(const std::vector<int>& scores);
  // The bar at score ÷ last threshold; each star whose threshold the score has reached is animated
  // (once) and counted in scoreInfo.star. No score, and no threshold of the list, gives no star.
  void SetProgress(ScoreInfo& scoreInfo);
  void AnimationStar(int index);

 private:
  std::string TweenTag() const { return std::to_string(GetInstanceID()); }
  bool Reached(int score, size_t star) const;
};
