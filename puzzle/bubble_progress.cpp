/*
 * Fills the score bar, places the star marks and flies a big star to each mark whose threshold is
 * reached. Init resets the bar and stores the thresholds; SetProgress then turns a score into a
 * percentage and a star count and starts AnimationStar for newly reached stars. An active big star
 * is the shared sign that its animation has already been started, and Init clears it.
 */
#include "puzzle/bubble_progress.h"

#include <string>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "platform/hf_sound_helper.h"
#include "scene/renderer_color_tween.h"

using engine::Vector3;

void BubbleProgress::Init(const std::vector<int>& thresholds) {
  if (thresholds.empty()) return;
  // Finished before the reset below, which then overwrites the end poses a running star leaves
  // behind.
  engine::TweenManager::CompleteById(TweenTag());
  if (scoreProgress) {
    bound = scoreProgress->bounds();
    scoreProgress->SetPercent(0);
  }
  scores = thresholds;
  // The marks sit on the bar's own frame, so its drawn width places them under any scale.
  const float width = scoreProgress ? scoreProgress->LocalSize().x : bound.size().x;
  const int last = scores.back();
  for (size_t i = 0; i < kStars; ++i) {
    if (stars[i]) stars[i]->SetSprite(kEmptyStarSprite);
    if (starEffectRoots[i]) starEffectRoots[i]->transform().SetLocalPosition(kEffectRootStart);
    if (starEffects[i]) starEffects[i]->gameObject()->SetActive(false);
    if (starParticle[i]) starParticle[i]->Stop();
    if (!stars[i]) continue;
    // A star without a threshold stands at the end of the bar.
    const float share = last <= 0 ? 0.0f : i < scores.size() ? static_cast<float>(scores[i]) / last : 1.0f;
    engine::Transform& mark = stars[i]->transform();
    const Vector3 at = mark.localPosition();
    // With width 5 and thresholds 1000, 2000, 3000 the first mark lands at -2.5 + 5/3, about
    // -0.83.
    mark.SetLocalPosition({-width / 2 + share * width, at.y, at.z});
  }
}

bool BubbleProgress::Reached(int score, size_t star) const {
  // The score > 0 test denies a star at score 0 for thresholds of 0 or below; the size test covers
  // lists shorter than the three marks.
  return score > 0 && star < scores.size() && score >= scores[star];
}

void BubbleProgress::SetProgress(ScoreInfo& scoreInfo) {
  const int score = scoreInfo.score;
  const int last = scores.empty() ? 0 : scores.back();
  // No thresholds (or none above 0) would divide by zero: the bar is then empty or full.
  const float percent = last > 0 ? static_cast<float>(score) / static_cast<float>(last) * 100.0f : (score > 0 ? 100.0f : 0.0f);
  if (scoreProgress) scoreProgress->SetPercent(percent);
  for (size_t i = 0; i < kStars; ++i) {
    if (!Reached(score, i)) continue;
    if (!starEffects[i] || !starEffects[i]->gameObject()->activeSelf()) AnimationStar(static_cast<int>(i));
    // Later stars overwrite earlier ones, so the highest reached index counts; with none reached
    // the caller's value stays.
    scoreInfo.star = static_cast<int32_t>(i + 1);
  }
}

void BubbleProgress::AnimationStar(int index) {
  if (index < 0 || index >= kStars) return;
  Hollyfen::HFSoundHelper::Play("play_star" + std::to_string(index + 1));
  engine::SpriteRenderer* big = starEffects[index].get();
  engine::GameObject* root = starEffectRoots[index].get();
  if (!big) return;
  big->gameObject()->SetActive(true);
  engine::Transform& bt = big->transform();
  bt.SetLocalScale(0.0f);
  bt.SetLocalEulerAngles(Vector3::zero());
  big->SetColor(engine::Color(1, 1, 1, 0));

  engine::Sequence seq = engine::Sequence::Create().SetId(TweenTag());
  seq.Insert(0, engine::Tween::Scale(bt, 1.0f, 0.5f).SetEase(engine::Ease::OutBounce));
  seq.Insert(0, RendererColorTween(big, engine::Color::white(), 0.5f));
  if (root && stars[index]) {
    const Vector3 from = bt.position();
    Vector3 to = stars[index]->transform().position();
    to.z -= 1;
    // The root carries the big star, which sits at its centre.
    const Vector3 offset = root->transform().position() - from;
    // The offset makes the star, not the root, reach the mark: a star 1 right of its root sends
    // the root to 1 left of the target.
    seq.Insert(0.5f, engine::Tween::Path(root->transform(), {from + Vector3{1, -0.5f, 0} + offset, to + offset}, 0.5f)
                         .SetEase(engine::Ease::Linear));
  }
  seq.Insert(0.5f, engine::Tween::Scale(bt, 0.45f, 0.5f));
  seq.Insert(0.5f, engine::Tween::RotateLocal(bt, {0, 0, -360}, 0.5f, engine::RotateMode::Beyond360));
  // Copied so that the callback needs neither this component nor the index.
  engine::Ref<engine::ParticleSystem> burst = starParticle[index];
  seq.OnComplete([burst] {
    Hollyfen::HFSoundHelper::Play("play_progress");
    if (burst) burst->Play();
  });
  seq.Play();
}
