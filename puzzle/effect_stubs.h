/*
 * Lets a test check what the bubble view asked of its effects without running the real ones.
 * RegisterAll empties the shared log and registers one builder per template name, and each object
 * built that way carries an EffectStub. The stub's constructor binds the operations to Answer,
 * which turns the parameter into text, appends one line to the log and hands a black hole look on
 * to the sprite renderer. The stubs share that log, so its order is the order of the calls across
 * templates.
 */
#pragma once
// Stand-ins for the pooled effects and attachments, for tests and benchmarks of the bubble view: each
// template answers every operation the view sends (EffectMessages) and writes it into one log as
// "<template>.<operation>" or "<template>.<operation>(<parameter>)". The black hole also shows the
// sprite it is given, the beam carries an animator with "idle" and "play", the trail a trail renderer.

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/resources.h"
#include "platform/hf_recycler.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/effect_messages.h"

class EffectStub : public Hollyfen::HFRecycler {
 public:
  // The vector lives inside the function, so the header needs no separate definition; the returned
  // reference lets a caller read the log or clear it between steps.
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }

  // Every template the bubble view takes from the pool.
  static constexpr std::string_view kTemplates[] = {
      BubbleHandler::kBlackHole,     BubbleHandler::kReadyBomb,    BubbleHandler::kReadyShock,
      BubbleHandler::kReadyRainbow,  BubbleHandler::kMagicIdle,    BubbleHandler::kBubbleBeam,
      BubbleHandler::kIceShine,      BubbleHandler::kTail,         BubbleHandler::kIceCracker,
      BubbleHandler::kWoodCrash,     BubbleHandler::kIronCrash,    BubbleHandler::kBubbleScore,
      BubbleHandler::kPlusMinus,     BubbleHandler::kBurningSmall, BubbleHandler::kMatchAnimation,
      BubbleHandler::kMagicPang,     BubbleHandler::kBurningBig,   BubbleHandler::kLightningFull,
      BubbleHandler::kChainCracker,  BubbleHandler::kDropAnimation, BubbleHandler::kPaintChange,
  };

  // Clearing the log first keeps entries of an earlier test out of the next one. Each builder
  // holds its name by value, because it may run after the loop variable is gone.
  static void RegisterAll() {
    Log().clear();
    for (std::string_view name : kTemplates)
      engine::Resources::RegisterTemplate(std::string(name), [name](engine::GameObject& root) {
        root.AddComponent<EffectStub>(std::string(name));
        if (name == BubbleHandler::kBlackHole) root.AddComponent<engine::SpriteRenderer>();
        if (name == BubbleHandler::kBubbleBeam) {
          auto* a = root.AddComponent<engine::Animator>();
          a->AddState("idle", 1.0f, true);
          a->AddState("play", 0.5f);
        }
        if (name == BubbleHandler::kTail) root.AddComponent<engine::TrailRenderer>();
      });
  }

  explicit EffectStub(std::string templateName) : templateName_(std::move(templateName)) {
    for (std::string_view op : {EffectMessages::Play, EffectMessages::StartAnimation, EffectMessages::StartRainbowAnimation,
                                EffectMessages::SetData, EffectMessages::SetSprite, EffectMessages::SetEffect,
                                EffectMessages::Clear})
      RegisterMessage(std::string(op), [this, op](const std::any& p) { Answer(op, p); });
  }

  const std::string& templateName() const { return templateName_; }

 private:
  // any_cast matches the exact type: an int32_t 3 becomes 3, while a float or a const char* falls
  // through to the question mark. Strings are quoted, so an empty one still shows as a pair of
  // quotes and differs from no parameter, which gives no text at all.
  static std::string Text(const std::any& p) {
    if (!p.has_value()) return {};
    if (auto* i = std::any_cast<int32_t>(&p)) return std::to_string(*i);
    if (auto* b = std::any_cast<bool>(&p)) return *b ? "true" : "false";
    if (auto* s = std::any_cast<std::string>(&p)) return "\"" + *s + "\"";
    if (auto* look = std::any_cast<EffectMessages::BlackholeLook>(&p))
      return look->first + (look->second ? ",active" : ",inactive");
    return "?";
  }

  void Answer(std::string_view op, const std::any& p) {
    const std::string text = Text(p);
    Log().push_back(templateName_ + "." + std::string(op) + (text.empty() ? "" : "(" + text + ")"));
    // The pointer form of any_cast yields null for another type instead of throwing. A look sent
    // to a template without a renderer is still logged, just not drawn.
    if (auto* look = std::any_cast<EffectMessages::BlackholeLook>(&p))
      if (auto* s = GetComponent<engine::SpriteRenderer>()) {
        s->SetSprite(look->first);
        s->SetColor(engine::Color::white().WithAlpha(look->second ? 1.0f : BubbleHandler::kGhostDisableAlpha));
      }
  }

  std::string templateName_;
};
