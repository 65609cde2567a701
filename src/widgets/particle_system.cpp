/*
 * Simulates and draws the particles of one effect. Each frame LateUpdate calls Advance, unless
 * Simulate has taken over the clock by setting _manual; Advance moves the living particles,
 * removes the dead and then lets Emit decide how many Spawn adds. Draw works out size, frame,
 * angle and sway from a particle's age, so it changes no state. Particles point at emitters inside
 * the effect, so they must not outlive a change of effect.
 */
#include "widgets/particle_system.h"

#include <numbers>

#include "engine/draw/draw_list.h"
#include "engine/engine_local.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "widgets/particle_effect.h"

namespace km {
namespace {

const auto kType = ComponentType<ParticleSystem>("ParticleSystem", "particles");

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kPrewarmStep = 0.1f;

/// Gives every system numbers of its own.
EngineLocal<RandomStream> seeds;

}  // namespace

void ParticleSystem::SetEffect(const std::string& name) {
  // The old particles point into the old effect's emitters, so they go before _effect changes.
  // Nothing is emitted until Restart is called.
  _particles.clear();
  _emitting = false;
  _effect = ParticleEffect::Load(name);
  _random = RandomStream(seeds->Next());
  if (!_effect) ReportAssetProblem(GetNode().Path() + ": unknown effect " + name);
}

float ParticleSystem::Duration() const { return _effect ? _effect->duration : 0; }

float ParticleSystem::StartLifetime() const { return _effect ? _effect->LongestLife() : 0; }

bool ParticleSystem::Loops() const { return _effect && _effect->loop; }

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
    system->_manual = false;
    // A system that is already emitting keeps its place in the cycle; only idle ones on active
    // nodes start again.
    if (!system->_emitting && system->GetNode().IsActive()) system->Restart();
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>())
    system->_emitting = system->_manual = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Simulate(float seconds, bool restart) {
  // Clearing comes before Restart, which skips the prewarm while particles are left.
  if (restart) Clear();
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
    system->_manual = true;
    if (restart) system->Restart();
    system->Advance(seconds);
  }
}

void ParticleSystem::Load(const Element& element) {
  UIWidget::Load(element);
  autoplay = element.Bool("autoplay", true);
  unscaled = element.Bool("unscaled");
  if (element.Has("effect")) SetEffect(element.Text("effect"));
}

void ParticleSystem::OnEnable() {
  if (autoplay) Restart();
}

void ParticleSystem::OnDisable() {
  _emitting = _manual = false;
  _particles.clear();
}

void ParticleSystem::LateUpdate() {
  if (!_manual) Advance(unscaled ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::Restart() {
  if (!_effect) return;
  _time = 0;
  _emitting = true;
  _particles.reserve(_effect->MostParticles());
  // Prewarming needs _emitting and _time set above, as it runs the ordinary Advance. A longest
  // life of 2.05 gives 20 steps of 0.1 seconds, enough to fill the air as in a running loop.
  if (!_effect->prewarm || !_effect->loop || !_particles.empty()) return;
  for (int steps = static_cast<int>(_effect->LongestLife() / kPrewarmStep); steps > 0; --steps) Advance(kPrewarmStep);
}

void ParticleSystem::Advance(float seconds) {
  if (seconds <= 0) return;
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity += particle.emitter->gravity * seconds;
    // The factor stops at 0, so a long step halts a particle instead of throwing it backwards:
    // drag 3 over 0.5 seconds would give -0.5.
    particle.velocity *= std::max(0.f, 1 - particle.emitter->drag * seconds);
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

  // A step that crosses the end of a cycle is split there. With a duration of 1, a time of 0.9 and
  // a step of 0.25, it emits for 0.9 to 1 and, if the effect loops, for 0 to 0.15. New particles
  // start at age 0, since the living ones were moved above.
  while (_emitting && seconds > 0) {
    const bool endsCycle = _time + seconds >= _effect->duration;
    const float until = endsCycle ? _effect->duration : _time + seconds;
    for (const ParticleEmitter& emitter : _effect->emitters) Emit(emitter, _time, until);
    seconds = endsCycle ? seconds - (until - _time) : 0;
    _time = endsCycle ? 0 : until;
    _emitting = !endsCycle || _effect->loop;
  }
}

/// What the emitter gives between two moments of a cycle.
void ParticleSystem::Emit(const ParticleEmitter& emitter, float from, float to) {
  if (to <= emitter.delay) return;
  // The burst fires in the one step with from <= delay < to, so once a cycle: for a delay of 0.5,
  // the step 0.4 to 0.5 returns above and 0.5 to 0.6 fires. All its particles share one scattered
  // centre.
  if (from <= emitter.delay && emitter.burst > 0) {
    const Vec2 place{_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)};
    for (int i = 0; i < emitter.burst; ++i) Spawn(emitter, emitter.at + emitter.scatter * place);
  }
  // Counts the particles due before a moment of the cycle. Taking the difference of two counts
  // loses no fractions between frames: at rate 10 without delay, 0.05 to 0.25 gives 3 - 1 = 2.
  const auto due = [&](float time) {
    return static_cast<int>(std::ceil(std::max(time - emitter.delay, 0.f) * emitter.rate));
  };
  for (int count = due(to) - due(from); count > 0; --count) Spawn(emitter, emitter.at);
}

void ParticleSystem::Spawn(const ParticleEmitter& emitter, Vec2 center) {
  const auto within = [this](Vec2 range) { return _random.Range(range.x, range.y); };
  const auto oneOf = [this](const auto& list) { return _random.Range(0, static_cast<int>(list.size())); };
  const float direction = glm::radians(within(emitter.direction));
  _particles.push_back({
      .emitter = &emitter,
      .position = center + emitter.area * Vec2{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})},
      .velocity = Vec2(std::cos(direction), std::sin(direction)) * within(emitter.speed),
      .age = 0,
      .life = within(emitter.life),
      .size = within(emitter.size),
      .rotation = glm::radians(within(emitter.rotation)),
      .spin = glm::radians(within(emitter.spin)),
      .phase = within({0, kTurn}),
      .color = emitter.colors[oneOf(emitter.colors)],
      .sprite = oneOf(emitter.sprites),
  });
}

void ParticleSystem::Draw(DrawList& list, const Affine& toView, Color tint) {
  for (const Particle& particle : _particles) {
    const ParticleEmitter& emitter = *particle.emitter;
    const float progress = particle.age / particle.life;
    // The random first sprite offsets the animation, which wraps round: sprite 3 of 4 at age 0.5
    // and 10 frames a second is frame 8, so sprite 0.
    const size_t frame = particle.sprite + static_cast<size_t>(particle.age * emitter.frameRate);
    const Sprite& sprite = *emitter.sprites[frame % emitter.sprites.size()];

    // The particle's size is its width, and the height follows the sprite's shape: size 16 makes a
    // 64 by 32 sprite 16 by 8.
    Vec2 size = sprite.size * (particle.size * emitter.sizeOverLife(progress) / sprite.size.x);
    if (emitter.flutter != 0) size.y *= std::abs(std::cos(particle.phase + particle.age * emitter.flutter * kTurn));
    float angle = particle.rotation + particle.spin * particle.age;
    if (emitter.align) angle += std::atan2(particle.velocity.y, particle.velocity.x);
    Vec2 position = particle.position;
    if (emitter.sway.z != 0) {
      const float swing = particle.phase + particle.age * emitter.sway.z * kTurn;
      // Two paces that never agree make a wander instead of a circle.
      position += Vec2(emitter.sway) * Vec2(std::sin(swing), std::cos(swing * 1.3f));
    }

    const Vec2 right(std::cos(angle), std::sin(angle));
    const Color color = particle.color * tint * Color().WithAlpha(emitter.alphaOverLife(progress));
    list.AddRect({emitter.atlas, color, emitter.additive}, toView * Affine{right, {-right.y, right.x}, position},
                 Rect::Around(Vec2(0), size), sprite.position, sprite.position + sprite.size);
  }
}

}  // namespace km
