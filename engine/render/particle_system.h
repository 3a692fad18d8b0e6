#pragma once
// A stand-in particle emitter: it keeps the state the game reads (playing, alive, duration, start
// colour constant or random between two colours) and draws its particles as small camera-facing
// sprites. Particles live in world space; their randomness comes from the emitter's own generator,
// so effects never disturb the game's random sequence. As in the engines, playing (on activation or
// by Play) emits nothing at once: the start burst leaves at the next simulation step or late update,
// from where the system stands then, so a pooled effect that is shown before its taker places it
// still bursts from its place.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

// A colour that is either constant or drawn per particle between two colours.
struct MinMaxColor {
  enum class Mode { Color, TwoColors };
  Mode mode = Mode::Color;
  engine::Color colorMin = engine::Color::white();
  engine::Color colorMax = engine::Color::white();

  MinMaxColor() = default;
  MinMaxColor(engine::Color c) : mode(Mode::Color), colorMin(c), colorMax(c) {}  // NOLINT: as the engines allow
  MinMaxColor(engine::Color a, engine::Color b) : mode(Mode::TwoColors), colorMin(a), colorMax(b) {}
  engine::Color color() const { return colorMax; }
  // The colour at a draw t in 0..1.
  engine::Color Evaluate(float t) const {
    return mode == Mode::Color ? colorMax : engine::Color::Lerp(colorMin, colorMax, t);
  }
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Renderer {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    MinMaxColor startColor;
    float gravity = 0;           // world units per second squared, downward
    int maxParticles = 64;
  };
  struct EmissionModule {
    float rateOverTime = 10;     // particles per second while emitting
    int burst = 0;               // particles emitted together when playing starts
  };

  ParticleSystem();
  void Update() override;
  void LateUpdate() override;

  MainModule& main() { return main_; }
  const MainModule& main() const { return main_; }
  EmissionModule& emission() { return emission_; }
  const std::string& spriteName() const { return spriteName_; }
  void SetSpriteName(std::string name) { spriteName_ = std::move(name); }

  // Starts (or restarts after a stop) from time 0; children are played too unless told otherwise.
  // The start burst follows at the next simulation step or late update.
  void Play(bool withChildren = true);
  // Stops emitting; a start burst not yet out is dropped.
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  // Playing or with particles still alive, here or (when asked) in a child system.
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds since playing started, within the current cycle.
  float time() const { return time_; }
  // Advances the simulation by dt seconds (Update does this with the frame's scaled delta).
  void Simulate(float dt);

  Color color() const override { return main_.startColor.color(); }
  void SetColor(Color c) override { main_.startColor = MinMaxColor(c); }

  bool WorldBounds(const Matrix4x4& localToWorld, Bounds& out) const override;
  void Draw(const RenderContext& ctx) const override;

 protected:
  void OnRendererEnabled() override;
  void OnRendererDisabled() override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float age;
    float lifetime;
    float size;
  };
  void Begin();
  void EmitPendingBurst();
  void Emit(int count);
  float NextRandom();
  template <class Fn>
  void ForChildren(Fn&& fn);
  template <class Fn>
  void ForSelfAndChildren(bool withChildren, Fn&& fn);

  MainModule main_;
  EmissionModule emission_;
  std::string spriteName_ = "particle";
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool burstPending_ = false;  // played, start burst not out yet
  float time_ = 0;
  float emitDebt_ = 0;
  uint32_t seed_;
};

}  // namespace engine
