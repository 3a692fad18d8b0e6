/*
 * Both setters go through Apply, which stops a running fade before switching sprite, glow and
 * turning; they differ in whether the hole's alpha jumps or is tweened. The instance ID tags the
 * tween so that Apply and OnDisable can find it.
 */
#include "puzzle/blackhole_handler.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "scene/renderer_color_tween.h"

namespace {

engine::Color Tint(bool isActive) { return engine::Color(1, 1, 1, isActive ? 1.0f : BlackholeHandler::kInactiveAlpha); }

}  // namespace

void BlackholeHandler::OnDisable() { engine::TweenManager::KillById(GetInstanceID()); }

void BlackholeHandler::Apply(std::string_view name, bool isActive) {
  engine::TweenManager::KillById(GetInstanceID());
  if (sprite) sprite->SetSprite(name);
  if (effect) effect->SetActive(isActive);
  if (rotate) rotate->SetEnabled(isActive);
}

void BlackholeHandler::SetSprite(std::string_view name, bool isActive) {
  Apply(name, isActive);
  if (sprite) sprite->SetColor(Tint(isActive));
}

void BlackholeHandler::SetEffect(std::string_view name, bool isActive) {
  Apply(name, isActive);
  if (!sprite) return;
  // Starts from the opposite state's alpha: switching on fades from 120/255 to 1.
  sprite->SetColor(Tint(!isActive));
  RendererColorTween(sprite.get(), Tint(isActive), kFadeSeconds).SetId(GetInstanceID()).Play();
}
