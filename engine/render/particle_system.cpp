/*
 * Simulates short-lived particles and draws them as square quads. Play and activation go through
 * Begin, which only marks the burst as pending; Simulate or LateUpdate, whichever comes first,
 * sends it out from the system's current position. A simulation step then moves and ages the
 * particles, drops the dead ones and emits new ones by rate. In a one-shot, playing_ outlasts
 * emitting_ until the last particle is gone.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/time.h"

namespace engine {

ParticleSystem::ParticleSystem() : seed_(0x9E3779B9u ^ static_cast<uint32_t>(GetInstanceID() * 2654435761u)) {}

template <class Fn>
void ParticleSystem::ForChildren(Fn&& fn) {
  // This system is skipped because ForSelfAndChildren has already handled it.
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (ps != this) fn(*ps);
}

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
  fn(*this);
  if (withChildren) ForChildren(fn);
}

void ParticleSystem::OnRendererEnabled() {
  // Playing on awake means playing each time the object becomes active, as the engines do.
  if (main_.playOnAwake) {
    particles_.clear();
    Begin();
  }
}

void ParticleSystem::OnRendererDisabled() {
  // Everything in flight goes too, so a system that does not play on awake comes back stopped and
  // empty.
  playing_ = false;
  emitting_ = false;
  burstPending_ = false;
  particles_.clear();
}

void ParticleSystem::Begin() {
  playing_ = true;
  emitting_ = true;
  burstPending_ = true;
  time_ = 0;
  emitDebt_ = 0;
  // A negative maximum cast to size_t would ask for an enormous reservation, hence the floor at 0.
  particles_.reserve(static_cast<size_t>(std::max(0, main_.maxParticles)));
}

void ParticleSystem::EmitPendingBurst() {
  if (!burstPending_) return;
  burstPending_ = false;
  Emit(emission_.burst);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    // A one-shot that has finished emitting but still has particles gets past this check: it
    // begins again and keeps those particles.
    if (ps.playing_ && ps.emitting_) return;  // already running: play does not restart
    ps.Begin();
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
    ps.emitting_ = false;
    ps.playing_ = false;
    ps.burstPending_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (playing_ || !particles_.empty()) return true;
  if (!withChildren) return false;
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (ps != this && (ps->playing_ || !ps->particles_.empty())) return true;
  return false;
}

float ParticleSystem::NextRandom() {
  // The unsigned arithmetic wraps on purpose. The top 24 bits fit a float exactly, so the result
  // is at least 0 and stays below 1.
  seed_ = seed_ * 1664525u + 1013904223u;
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
  Vector3 origin = transform().position();
  // What does not fit under the maximum is dropped: with 60 alive and a maximum of 64, a burst of
  // 6 yields 4.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < main_.maxParticles; ++i) {
    float angle = NextRandom() * 2 * Mathf::PI;
    Particle p;
    p.position = origin;
    p.velocity = Vector3(std::cos(angle), std::sin(angle), 0) * main_.startSpeed;
    p.color = main_.startColor.Evaluate(NextRandom());
    p.age = 0;
    // The floor keeps the lifetime above zero, since Draw divides by it.
    p.lifetime = std::max(0.01f, main_.startLifetime);
    p.size = main_.startSize;
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

// The burst of a system played during this frame's updates or routines leaves before the frame is drawn.
void ParticleSystem::LateUpdate() { EmitPendingBurst(); }

void ParticleSystem::Simulate(float dt) {
  // Comes before the dt check, so a step of zero length still releases the burst. With a positive
  // dt the burst is also moved and aged by this step, unlike the particles emitted by rate at its
  // end.
  EmitPendingBurst();
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= main_.gravity * dt;
    p.position += p.velocity * dt;
  }
  // Removing the dead before emitting frees their places under the maximum.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) {
    if (playing_ && particles_.empty()) playing_ = false;
    return;
  }
  time_ += dt;
  float emitTime = dt;
  if (time_ >= main_.duration) {
    if (main_.loop && main_.duration > 0) {
      time_ = std::fmod(time_, main_.duration);
    } else {
      // Only the part of the step before the end emits: from 0.4 s with a duration of 0.5 and dt
      // 0.2, time_ reaches 0.6, so emitTime falls to 0.1.
      emitTime -= time_ - main_.duration;
      time_ = main_.duration;
      emitting_ = false;  // a one-shot stays playing until its last particle dies
    }
  }
  // Fractions carry over between steps. At 10 per second and dt 0.016 the debt grows by 0.16, so
  // the seventh step reaches 1.12, emits one particle and keeps 0.12. The floor at 0 matters when
  // the duration was lowered below the time already played.
  emitDebt_ += emission_.rateOverTime * std::max(0.0f, emitTime);
  int n = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(n);
  Emit(n);
  // Covers a one-shot that ends with nothing alive; otherwise the branch above ends it once the
  // last particle dies.
  if (!emitting_ && particles_.empty()) playing_ = false;
}

bool ParticleSystem::WorldBounds(const Matrix4x4&, Bounds& out) const {
  if (particles_.empty()) return false;
  // Starting from a particle keeps the world origin out of the box when all particles are
  // elsewhere.
  out = Bounds(particles_[0].position, Vector3::zero());
  for (const Particle& p : particles_) {
    Vector3 h(p.size / 2, p.size / 2, 0);
    out.Encapsulate(p.position - h);
    out.Encapsulate(p.position + h);
  }
  return true;
}

void ParticleSystem::Draw(const RenderContext& ctx) const {
  const SpriteDrawing& d = SpriteCatalogue::Resolve(spriteName_);
  float ppu = ctx.view.PixelsPerUnit();
  for (const Particle& p : particles_) {
    Vector2 c = ctx.ToWindow(p.position);
    float half = p.size * ppu / 2;
    DrawItem& item = ctx.Add(DrawKind::Quad);
    item.sprite = &d;
    Color col = p.color;
    col.a *= 1 - p.age / p.lifetime;  // fades out over its life
    item.color = col;
    // Window y grows downward, so c.y + half is the lower edge and pairs with v = 0.
    item.corners = {Vector2{c.x - half, c.y + half}, Vector2{c.x + half, c.y + half}, Vector2{c.x - half, c.y - half},
                    Vector2{c.x + half, c.y - half}};
    item.uvs = {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}};
  }
}

}  // namespace engine
